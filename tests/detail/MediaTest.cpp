/*
 * Checks the media address helpers against a table of expected strings. For each media kind it
 * compares the site path, the full address on a site base, the archive entry, the cache file name,
 * the image format and the kind's name, which must also parse back to the same kind. A second test
 * feeds identifiers that could leave their folder or change the query and expects every helper to
 * give an empty string. A third pins the DXF and picture-archive addresses on the file server.
 */
#include "detail/Media.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

TEST(Media, AddressesEntriesAndCacheNamesOfEachKind)
{
    const QString sig = QStringLiteral("0A1B2C3D4E5F60718293A4B5C6D7E8F9");
    // Each row holds one kind's expected strings. The archive entries use backslashes and can
    // differ in letter case from the site folders ("sym" against "SYM"), so every comparison is
    // exact.
    const struct {
        MediaKind kind;
        QString id;
        const char* site;
        const char* entry;
        const char* cache;
        const char* format;
        const char* name;
    } cases[] = {
        {MediaKind::SmallPicture, sig, "cat/xktl/data/SI1/0A1B2C3D4E5F60718293A4B5C6D7E8F9.png",
            "SI1\\0A1B2C3D4E5F60718293A4B5C6D7E8F9.png", "SI1-0A1B2C3D4E5F60718293A4B5C6D7E8F9.png", "PNG", "small"},
        {MediaKind::Symbol, QStringLiteral("00012345"), "cat/xktl/data/SYM/00012345.png", "sym\\00012345.png",
            "SYM-00012345.png", "PNG", "symbol"},
        {MediaKind::HiResSymbol, QStringLiteral("00012345"), "cat/xktl/data/SY1/00012345.png", "Sy1\\00012345.png",
            "SY1-00012345.png", "PNG", "hires-symbol"},
        {MediaKind::Photo, sig, "cat/xktl/data/PIC/0A1B2C3D4E5F60718293A4B5C6D7E8F9.jpg",
            "pic\\0A1B2C3D4E5F60718293A4B5C6D7E8F9.jpg", "PIC-0A1B2C3D4E5F60718293A4B5C6D7E8F9.jpg", "JPEG", "photo"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MediaSitePath(c.kind, c.id), QLatin1String(c.site));
        EXPECT_EQ(MediaAddress(QStringLiteral("https://www.orvex.example/"), c.kind, c.id),
            QStringLiteral("https://www.orvex.example/") + QLatin1String(c.site));
        EXPECT_EQ(MediaArchiveEntry(c.kind, c.id), QLatin1String(c.entry));
        EXPECT_EQ(MediaCacheName(c.kind, c.id), QLatin1String(c.cache));
        EXPECT_STREQ(MediaFormat(c.kind), c.format);
        EXPECT_EQ(MediaKindName(c.kind), QLatin1String(c.name));
        // The kind name must round-trip through ParseMediaKind to the same kind.
        EXPECT_EQ(ParseMediaKind(QString::fromLatin1(c.name)), c.kind);
    }
    // A folder tag is not a kind name: "SYM" gives an empty result, while "symbol" parses.
    EXPECT_FALSE(ParseMediaKind(u"SYM"));
}

TEST(Media, IdentifiersThatCouldLeaveTheirPlaceGiveNoAddress)
{
    // Each identifier would escape or reshape the address: "a/b" adds a path segment, "x?y=1"
    // starts a query, "x#y" a fragment, and ".." climbs a folder. The empty and non-ASCII
    // identifiers are refused as well.
    for (const char* id : {"", "../../etc/passwd", "a/b", "a\\b", "x?y=1", "x#y", "a b", "..", "ü"}) {
        const QString text = QString::fromUtf8(id);
        EXPECT_FALSE(MediaIdUsable(text)) << id;
        EXPECT_TRUE(MediaSitePath(MediaKind::Photo, text).isEmpty()) << id;
        EXPECT_TRUE(MediaCacheName(MediaKind::Photo, text).isEmpty()) << id;
        EXPECT_TRUE(SymbolDxfAddress(QStringLiteral("https://files/"), text).isEmpty()) << id;
    }
    // An empty site base gives an empty address even for a usable identifier.
    EXPECT_TRUE(MediaAddress(QString(), MediaKind::Photo, QStringLiteral("AB")).isEmpty());
}

TEST(Media, DxfAndPictureArchiveAddressesOnTheFileServer)
{
    EXPECT_EQ(SymbolDxfAddress(QStringLiteral("https://files.orvex.example/"), QStringLiteral("00012345")),
        QStringLiteral("https://files.orvex.example/Public/PNEUMATIC/SOFTWARE_SERVICE/Pictures/DXF/00012345.dxf"));
    EXPECT_EQ(PictureArchiveAddress(QStringLiteral("https://files.orvex.example/"), QStringLiteral("202302.PIC")),
        QStringLiteral("https://files.orvex.example/Public/PNEUMATIC/SOFTWARE_SERVICE/Pardex/202302.PIC"));
}

} // namespace
} // namespace pardex
