/*
 * Turns a picture kind and an identifier into the names used to find the picture: the site path
 * and full address, the cache file name, the archive entry and the image format. Each kind's
 * folder, extension and format come from the one table in Info, so a kind's site path and cache
 * name always agree. Site paths, cache names and DXF addresses are built only from identifiers
 * that pass MediaIdUsable, and are empty otherwise.
 */
#include "detail/Media.h"

#include "detail/ArchivePictures.h"

namespace pardex {

namespace {
struct KindInfo {
    const char* Name;
    const char* SiteFolder;
    const char* Extension;
    const char* Format;
};

// Photo is also what any value outside the four enumerators gets, because such a value leaves the
// switch and reaches the final return.
const KindInfo& Info(MediaKind kind)
{
    static const KindInfo small {"small", "SI1", ".png", "PNG"};
    static const KindInfo symbol {"symbol", "SYM", ".png", "PNG"};
    static const KindInfo hires {"hires-symbol", "SY1", ".png", "PNG"};
    static const KindInfo photo {"photo", "PIC", ".jpg", "JPEG"};
    switch (kind) {
    case MediaKind::SmallPicture:
        return small;
    case MediaKind::Symbol:
        return symbol;
    case MediaKind::HiResSymbol:
        return hires;
    case MediaKind::Photo:
        break;
    }
    return photo;
}
} // namespace

QString MediaKindName(MediaKind kind)
{
    return QString::fromLatin1(Info(kind).Name);
}

// The comparison is exact and case-sensitive: "hires-symbol" gives HiResSymbol, while "Photo"
// gives nullopt.
std::optional<MediaKind> ParseMediaKind(QStringView name)
{
    for (MediaKind kind : {MediaKind::SmallPicture, MediaKind::Symbol, MediaKind::HiResSymbol, MediaKind::Photo})
        if (name == QLatin1String(Info(kind).Name))
            return kind;
    return std::nullopt;
}

QString MediaSourceName(MediaSource source)
{
    switch (source) {
    case MediaSource::Archive:
        return QStringLiteral("archive");
    case MediaSource::Cache:
        return QStringLiteral("cache");
    case MediaSource::Site:
        return QStringLiteral("site");
    case MediaSource::Customer:
        return QStringLiteral("customer");
    case MediaSource::None:
        break;
    }
    return QStringLiteral("none");
}

bool MediaIdUsable(QStringView id)
{
    if (id.isEmpty() || id.size() > 64)
        return false;
    for (QChar c : id) {
        // Each UTF-16 code unit is checked against ASCII ranges, so non-ASCII letters such as "ä"
        // are refused, as are "/" and "."; "ab/.." fails at "/".
        const char16_t u = c.unicode();
        const bool ok
            = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '-';
        if (!ok)
            return false;
    }
    return true;
}

QString MediaSitePath(MediaKind kind, const QString& id)
{
    if (!MediaIdUsable(id))
        return {};
    const KindInfo& info = Info(kind);
    // Example: SmallPicture and "3F2A" give "cat/xktl/data/SI1/3F2A.png".
    return QStringLiteral("cat/xktl/data/") + QLatin1String(info.SiteFolder) + u'/' + id
        + QLatin1String(info.Extension);
}

QString MediaAddress(const QString& siteBase, MediaKind kind, const QString& id)
{
    const QString path = MediaSitePath(kind, id);
    if (siteBase.isEmpty() || path.isEmpty())
        return {};
    return siteBase + path;
}

QString MediaArchiveEntry(MediaKind kind, const QString& id)
{
    // Only an empty identifier is refused here; the per-kind archive functions build the entry
    // text, and Photo again serves as the default.
    if (id.isEmpty())
        return {};
    switch (kind) {
    case MediaKind::SmallPicture:
        return SmallPictureEntry(id);
    case MediaKind::Symbol:
        return SymbolEntry(id);
    case MediaKind::HiResSymbol:
        return HiResSymbolEntry(id);
    case MediaKind::Photo:
        break;
    }
    return PhotoEntry(id);
}

QString MediaCacheName(MediaKind kind, const QString& id)
{
    if (!MediaIdUsable(id))
        return {};
    const KindInfo& info = Info(kind);
    // Example: Symbol and "4711" give "SYM-4711.png". Such a name is at most 3 + 1 + 64 + 4 = 72
    // characters long, uses only letters, digits, "_", "-" and ".", and starts with a letter, so
    // it also passes MediaCache::ValidName.
    return QLatin1String(info.SiteFolder) + u'-' + id + QLatin1String(info.Extension);
}

const char* MediaFormat(MediaKind kind)
{
    return Info(kind).Format;
}

QString SymbolDxfAddress(const QString& fileServerBase, const QString& symId)
{
    if (fileServerBase.isEmpty() || !MediaIdUsable(symId))
        return {};
    return fileServerBase + QStringLiteral("Public/PNEUMATIC/SOFTWARE_SERVICE/Pictures/DXF/") + symId
        + QStringLiteral(".dxf");
}

QString PictureArchiveAddress(const QString& fileServerBase, const QString& archiveName)
{
    if (fileServerBase.isEmpty())
        return {};
    return fileServerBase + QStringLiteral("Public/PNEUMATIC/SOFTWARE_SERVICE/Pardex/") + archiveName;
}

} // namespace pardex
