#pragma once
// Pictures of the local picture archive ("202302.PIC"). Entry names are written with "\" as the
// folder separator ("Si0\" + SIG_ + ".png"); the lookup uses "/". An entry is decoded by its
// extension: ".jpg" and ".jpeg" as JPEG, ".png" as PNG, ".bmp" as bitmap.

#include <QCache>
#include <QImage>
#include <QString>

#include <optional>

namespace pardex {

class OfflineArchive;

// The name as the archive is searched for it: every "\" becomes "/".
QString ArchiveEntryName(const QString& name);

// Entry names of the picture kinds of a product.
QString LineDrawingEntry(const QString& sigId); // "Si0\" + SIG_ + ".png": accessory pictures, list column 14
QString SmallPictureEntry(const QString& sigId); // "SI1\" + SIG_ + ".png"
QString PhotoEntry(const QString& picId); // "pic\" + PIC_ + ".jpg"
QString SymbolEntry(const QString& symId); // "sym\" + SYM_ + ".png"
QString HiResSymbolEntry(const QString& symId); // "Sy1\" + SYM_ + ".png"

// Reads and decodes one picture; nullopt when there is no archive, the entry is missing or
// cannot be read, or its content does not decode as its extension says.
std::optional<QImage> ReadArchivePicture(const OfflineArchive* archive, const QString& entryName);

// The line drawings of the list's picture column, decoded once and kept for repainting. A
// missing drawing is remembered as a null image, so it is not looked up again.
class LineDrawingCache {
public:
    explicit LineDrawingCache(int maxPictures = 600)
        : m_cache(maxPictures)
    {
    }
    // The line drawing of a SIG_ identifier; a null image when there is none.
    QImage Get(const OfflineArchive* archive, const QString& sigId);
    void Clear() { m_cache.clear(); }

private:
    QCache<QString, QImage> m_cache;
};

} // namespace pardex
