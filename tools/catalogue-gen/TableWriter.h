#pragma once

#include <QString>
#include <QStringList>

namespace catgen {

enum class TableEncoding { Utf8Bom, Utf16LeBom, Ansi };

// Writes tables as the program stores them: chosen encoding and byte-order mark,
// lines terminated by CR LF, and remembers every table for the resource collection file.
class TableWriter {
public:
    explicit TableWriter(QString folder);

    void write(const QString& name, TableEncoding encoding, const QStringList& lines);
    bool writeQrc(const QString& qrcPath);

    bool ok() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; }

private:
    void removeStaleFiles(const QString& keep);

    QString m_folder;
    QStringList m_names;
    QString m_error;
};

// Writes every table of the demo catalogue; with scale > 1 every series has scale - 1 copies
// (ScaleCatalogue in Stages.h). A customerFolder that is not empty receives customer data files
// sized by the catalogue (WriteCustomerData).
void GenerateCatalogue(TableWriter& writer, int scale = 1, const QString& customerFolder = {});

// Writes the table ProgramStrings (its own source file: the texts of every language).
void WriteProgramStrings(TableWriter& writer);

} // namespace catgen
