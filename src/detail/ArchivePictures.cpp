/*
 * Builds the entry names of the picture kinds, reads and decodes pictures from an OfflineArchive,
 * and keeps decoded line drawings in a bounded cache. Entry names are built with "\" and converted
 * to "/" before each lookup. ReadArchivePicture takes the expected format from the extension,
 * compares it with the sniffed content, and decodes only when the two agree. The cache key is the
 * SIG_ identifier alone, so drawings cached from one archive are returned for another until Clear
 * is called.
 */
#include "detail/ArchivePictures.h"

#include "catalogue/OfflineArchive.h"
#include "detail/PictureDecoder.h"

namespace pardex {

QString ArchiveEntryName(const QString& name)
{
    QString entry = name;
    entry.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return entry;
}

QString LineDrawingEntry(const QString& sigId)
{
    return QStringLiteral("Si0\\") + sigId + QStringLiteral(".png");
}

QString SmallPictureEntry(const QString& sigId)
{
    return QStringLiteral("SI1\\") + sigId + QStringLiteral(".png");
}

QString PhotoEntry(const QString& picId)
{
    return QStringLiteral("pic\\") + picId + QStringLiteral(".jpg");
}

QString SymbolEntry(const QString& symId)
{
    return QStringLiteral("sym\\") + symId + QStringLiteral(".png");
}

QString HiResSymbolEntry(const QString& symId)
{
    return QStringLiteral("Sy1\\") + symId + QStringLiteral(".png");
}

std::optional<QImage> ReadArchivePicture(const OfflineArchive* archive, const QString& entryName)
{
    if (!archive || entryName.isEmpty())
        return std::nullopt;
    const QString name = ArchiveEntryName(entryName);
    const QString lower = name.toLower();
    const char* format = nullptr;
    // The lowered copy makes the extension check case-insensitive, so "X.JPG" expects JPEG. Any
    // other extension fails before the archive is read.
    if (lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg")))
        format = "JPEG";
    else if (lower.endsWith(QLatin1String(".png")))
        format = "PNG";
    else if (lower.endsWith(QLatin1String(".bmp")))
        format = "BMP";
    else
        return std::nullopt;
    const std::optional<QByteArray> bytes = archive->Read(name);
    if (!bytes)
        return std::nullopt;
    // The content must be what the name says, and decodes within the picture limits.
    const char* content = SniffPictureFormat(*bytes);
    // A PNG stored under a ".jpg" name fails here, even though DecodePicture could decode it.
    if (!content || qstrcmp(content, format) != 0)
        return std::nullopt;
    return DecodePicture(*bytes);
}

QImage LineDrawingCache::Get(const OfflineArchive* archive, const QString& sigId)
{
    if (!archive || sigId.isEmpty())
        return {};
    if (const QImage* cached = m_cache.object(sigId))
        return *cached;
    const std::optional<QImage> image = ReadArchivePicture(archive, LineDrawingEntry(sigId));
    // A miss is stored as a null image, so later calls answer from the cache without reading the
    // archive. QCache owns stored once it is inserted and may delete it at that point, which is
    // why result is copied first.
    auto* stored = new QImage(image ? *image : QImage());
    const QImage result = *stored;
    m_cache.insert(sigId, stored);
    return result;
}

} // namespace pardex
