/*
 * Checks where each product picture comes from. For every media kind, ProductMediaRequest gives
 * either a catalogue identifier or a customer file. Ordinary rows use their SigId, SymId or PicId.
 * Additional rows (kind "A") use files named after the part number in the customer folder, and a
 * search key's files replace catalogue pictures when they exist. A second test checks the site and
 * file-server addresses remembered for a row.
 */
#include "detail/ProductMedia.h"

#include "MediaTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace pardex {
namespace {

// Each picture field has a distinct value, so the expected Id shows which field was chosen: 5161
// for the small picture, 7161 for the photo, and 00012345 for both symbol kinds.
ProductRecord Row(const char* kind)
{
    ProductRecord r;
    r.PartNo = QStringLiteral("163489");
    r.OrderKind = QString::fromLatin1(kind);
    r.SigId = QStringLiteral("5161");
    r.PicId = QStringLiteral("7161");
    r.SymId = QStringLiteral("00012345");
    return r;
}

// Writes a small real PNG at the path, creating its folders first. The cases depend only on the
// file existing there.
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(test::EncodedPicture("PNG"));
}

TEST(ProductMedia, EachPictureComesFromTheCatalogueACustomerFileOrTheSelectedKey)
{
    QTemporaryDir dir;
    const QString customer = dir.filePath(QStringLiteral("customer"));
    const QString program = dir.filePath(QStringLiteral("program"));
    // Customer files for part 163489: the plain name is expected as small picture and photo, and
    // the _SYM name as both symbol kinds.
    Touch(customer + QStringLiteral("/AdditionalPictures/163489.png"));
    Touch(customer + QStringLiteral("/AdditionalPictures/163489_SYM.jpg"));
    Touch(program + QStringLiteral("/keys/photo.png"));
    AddSearchKey key;
    // The %exedir% prefix with backslashes is expected to resolve into the program folder, giving
    // keyPhoto.
    key.PhotoPath = QStringLiteral("%exedir%\\keys\\photo.png");
    key.SymbolPath = QStringLiteral("keys/missing.png"); // relative to the customer folder; not there
    AddSearchKey noFiles;

    const QString photoFile = customer + QStringLiteral("/AdditionalPictures/163489.png");
    const QString symbolFile = customer + QStringLiteral("/AdditionalPictures/163489_SYM.jpg");
    const QString keyPhoto = program + QStringLiteral("/keys/photo.png");
    const struct {
        const char* what;
        const char* kind;
        const AddSearchKey* key;
        MediaKind media;
        QString id;
        QString file;
    } cases[] = {
        {"ordinary small picture", "", nullptr, MediaKind::SmallPicture, QStringLiteral("5161"), {}},
        {"ordinary symbol", "HGO", nullptr, MediaKind::Symbol, QStringLiteral("00012345"), {}},
        {"ordinary hi-res symbol", "X", nullptr, MediaKind::HiResSymbol, QStringLiteral("00012345"), {}},
        {"ordinary photo", "", nullptr, MediaKind::Photo, QStringLiteral("7161"), {}},
        {"additional small picture", "A", nullptr, MediaKind::SmallPicture, {}, photoFile},
        {"additional symbol", "A", nullptr, MediaKind::Symbol, {}, symbolFile},
        {"additional hi-res symbol", "A", nullptr, MediaKind::HiResSymbol, {}, symbolFile},
        {"additional photo", "A", nullptr, MediaKind::Photo, {}, photoFile},
        {"key photo as small picture", "", &key, MediaKind::SmallPicture, {}, keyPhoto},
        {"key photo not for kind F", "F", &key, MediaKind::SmallPicture, QStringLiteral("5161"), {}},
        {"key photo as photo, kind F too", "F", &key, MediaKind::Photo, {}, keyPhoto},
        {"key symbol file missing", "", &key, MediaKind::Symbol, QStringLiteral("00012345"), {}},
        {"key without files", "T", &noFiles, MediaKind::Photo, QStringLiteral("7161"), {}},
    };
    // A key photo does not replace the small picture of kind F, but it still serves as that kind's
    // photo. A key file that does not exist falls back to the catalogue identifier.
    for (const auto& c : cases) {
        ProductMediaContext context {customer, program, c.key};
        const MediaRequest request = ProductMediaRequest(c.media, Row(c.kind), context);
        EXPECT_EQ(request.Kind, c.media) << c.what;
        EXPECT_EQ(request.Id, c.id) << c.what;
        EXPECT_EQ(request.CustomerFile, c.file) << c.what;
    }
    // An additional product without picture files asks for nothing.
    ProductRecord other = Row("A");
    // No files are named after part number "-7", so this additional row gets neither an identifier
    // nor a file.
    other.PartNo = QStringLiteral("-7");
    const MediaRequest none = PhotoRequest(other, {customer, program, nullptr});
    EXPECT_TRUE(none.Id.isEmpty() && none.CustomerFile.isEmpty());
    // Both folders are listed, the customer folder first.
    EXPECT_EQ(CustomerPictureFolders({customer, program, nullptr}), (QStringList {customer, program}));
}

TEST(ProductMedia, RememberedAddresses)
{
    const QString site = QStringLiteral("https://www.orvex.example/");
    const QString files = QStringLiteral("https://files.orvex.example/");
    // An ordinary row's site addresses take SigId, SymId and PicId in the folders of the media
    // table, and its DXF address takes SymId.
    const RememberedMediaAddresses ordinary = RememberedAddressesFor(Row(""), site, files);
    EXPECT_EQ(ordinary.SmallPicture, site + QStringLiteral("cat/xktl/data/SI1/5161.png"));
    EXPECT_EQ(ordinary.HiResSymbol, site + QStringLiteral("cat/xktl/data/SY1/00012345.png"));
    EXPECT_EQ(ordinary.Photo, site + QStringLiteral("cat/xktl/data/PIC/7161.jpg"));
    EXPECT_EQ(ordinary.Dxf, files + QStringLiteral("Public/PNEUMATIC/SOFTWARE_SERVICE/Pictures/DXF/00012345.dxf"));
    // Additional products: the DXF address takes the part number; nothing else is on the site.
    const RememberedMediaAddresses additional = RememberedAddressesFor(Row("A"), site, files);
    EXPECT_EQ(additional.Dxf, files + QStringLiteral("Public/PNEUMATIC/SOFTWARE_SERVICE/Pictures/DXF/163489.dxf"));
    EXPECT_TRUE(additional.SmallPicture.isEmpty() && additional.HiResSymbol.isEmpty() && additional.Photo.isEmpty());
    // A product without a symbol remembers no symbol addresses.
    ProductRecord noSymbol = Row("");
    // Clearing SymId empties both addresses built from it: the hi-res symbol and the DXF.
    noSymbol.SymId.clear();
    const RememberedMediaAddresses empty = RememberedAddressesFor(noSymbol, site, files);
    EXPECT_TRUE(empty.HiResSymbol.isEmpty() && empty.Dxf.isEmpty());
}

} // namespace
} // namespace pardex
