#pragma once
// The four pictures of the detail view and where each comes from: the entry of the picture archive,
// the address on the maker's site, the name of the on-disk cache entry and the file format.
//
// Media identifiers come from catalogue rows (SIG_ and PIC_: hexadecimal, SYM_: digits) or, for
// additional products, from customer files. An identifier is used in an address or a file name
// only when it consists of letters, digits, "_" and "-" (MediaIdUsable), so no identifier can
// add a path step or a query to an address or leave the cache folder.

#include <QString>
#include <QStringView>

#include <optional>

namespace pardex {

enum class MediaKind {
    SmallPicture, // SIG_: "SI1" folder, PNG
    Symbol, // SYM_: "SYM" folder (archive "sym"), PNG
    HiResSymbol, // SYM_: "SY1" folder (archive "Sy1"), PNG
    Photo, // PIC_: "PIC" folder (archive "pic"), JPEG
};

// Where a picture was had.
enum class MediaSource { None, Archive, Cache, Site, Customer };

// "small", "symbol", "hires-symbol", "photo"; and back (nullopt for another text).
QString MediaKindName(MediaKind kind);
std::optional<MediaKind> ParseMediaKind(QStringView name);
// "archive", "cache", "site", "customer"; "none" for None.
QString MediaSourceName(MediaSource source);

// Letters, digits, "_" and "-" only, 1 to 64 characters.
bool MediaIdUsable(QStringView id);

// "cat/xktl/data/SI1/" + id + ".png" and the others: the address below SiteBase. Empty when the
// identifier is not usable.
QString MediaSitePath(MediaKind kind, const QString& id);
// SiteBase + MediaSitePath; empty when either part is.
QString MediaAddress(const QString& siteBase, MediaKind kind, const QString& id);
// The entry of the picture archive, written with "\" as the archive lists it ("SI1\" + id + ".png").
QString MediaArchiveEntry(MediaKind kind, const QString& id);
// The name of the cache entry: "SI1-" + id + ".png" and so on; empty when the identifier is not usable.
QString MediaCacheName(MediaKind kind, const QString& id);
// "PNG" or "JPEG".
const char* MediaFormat(MediaKind kind);
// The symbol as DXF on the public file server:
// fileServerBase + "Public/PNEUMATIC/SOFTWARE_SERVICE/Pictures/DXF/" + id + ".dxf".
QString SymbolDxfAddress(const QString& fileServerBase, const QString& symId);
// The address of the picture-archive download on the public file server:
// fileServerBase + "Public/PNEUMATIC/SOFTWARE_SERVICE/Pardex/" + archiveName.
QString PictureArchiveAddress(const QString& fileServerBase, const QString& archiveName);

} // namespace pardex
