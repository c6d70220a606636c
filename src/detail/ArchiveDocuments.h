#pragma once
// Documents of the offline archives: data sheets ("202302.DAT", one entry per part number +
// ".pdf") and catalogue documents ("202302.CAT", entries named in its index "PDF.TXT"), extracted
// into files for the PDF reader, and the file names the data-sheet downloads propose.

#include <QString>

#include <optional>

namespace pardex {

class Catalogue;
class OfflineArchive;

enum class DocumentArchive { DataSheets, Catalogue }; // "DAT", "CAT"

// "DAT" and "CAT" (any case); nullopt otherwise.
std::optional<DocumentArchive> ParseDocumentArchive(const QString& name);

// The program's own folder for extracted documents: a folder of the current user inside the
// temporary folder, created with access for the user only. Empty when it cannot be made (or a
// folder of that name exists that is not the user's own, or is a link).
QString DocumentTempFolder();

// Writes the entry of the archive into folder (DocumentTempFolder() when empty) under its own file
// name, whole or not at all, and returns the file's path; empty when the archive is missing, the
// entry is missing or damaged, its name has no usable file name, or the file cannot be written.
// Only the last part of the entry name is used as the file name.
QString ExtractArchiveDocument(
    const Catalogue& catalogue, DocumentArchive which, const QString& entryName, const QString& folder = QString());
QString ExtractArchiveDocument(const OfflineArchive* archive, const QString& entryName, const QString& folder);

// The data-sheet entry of a part number: part number + ".pdf".
QString DataSheetEntry(const QString& partNo);
// The catalogue documents of a product: its "PDF.TXT" value split at ";", each + ".pdf".
QStringList CatalogueDocumentEntries(const QString& indexValue);

// Removes the characters a file name may not hold or the proposed names leave out:
// \ / : * ? " < > | & # $ [ ] and every control character.
QString CleanDocumentFileName(const QString& name);
// part number + " " + EditID1 + " " + description + " " + language code in upper case + ".pdf",
// cleaned.
QString DataSheetFileName(
    const QString& partNo, const QString& editId1, const QString& description, const QString& languageCode);
// part number + " " + type code + " " + description + " " + language code in upper case + ".pdf",
// cleaned.
QString ReliabilityDataSheetFileName(
    const QString& partNo, const QString& typeCode, const QString& description, const QString& languageCode);

} // namespace pardex
