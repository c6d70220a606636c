// What we draw, read back by a real reader (zbarimg): every version 1..40, both renderings, small
// and large zoom, fixed versions, every mask, the finishing touches and texts beyond ASCII.

#include "ZbarReader.h"

#include "qr/QRBarcode.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace pardex::test {
namespace {

const QString Url = QStringLiteral("https://www.orvex.example/de/de/a/163489/");

// A link-like text of exactly length characters, different for every seed.
QString LinkText(int length, unsigned seed)
{
    static const QString alphabet
        = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~:/?#[]@!$&'()*+,;=% ");
    std::mt19937 random(seed);
    QString text = QStringLiteral("https://www.orvex.example/%1/").arg(seed);
    while (text.size() < length)
        text += alphabet[qsizetype(random() % unsigned(alphabet.size() - 1))]; // no blank at the end
    text.truncate(length);
    return text;
}

class QRRoundTrip : public ::testing::Test {
protected:
    QString Save(const QImage& picture, const QString& name)
    {
        const QString path = m_dir.filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(picture.save(path)) << name.toStdString();
        return path;
    }

    QTemporaryDir m_dir;
};

// The largest text each version holds, so that every version is chosen once and filled to the
// last data codeword; square and dotted, at zoom 2 and 3.
TEST_F(QRRoundTrip, EveryVersionBothRenderings)
{
    std::vector<Decodable> pictures;
    QRBarcode qr;
    for (int v = qr::MinVersion; v <= qr::MaxVersion; ++v) {
        const QString text = LinkText(qr::ByteCapacity(v), unsigned(v));
        qr.SetZoom(v % 2 == 0 ? 2 : 3);
        qr.SetQRText(text);
        ASSERT_EQ(qr.SymbolVersion(), v);
        pictures.push_back({Save(qr.SquarePicture(), QStringLiteral("square-v%1").arg(v)), text});
        pictures.push_back({Save(qr.DottedPicture(), QStringLiteral("dots-v%1").arg(v)), text});
    }
    EXPECT_TRUE(AllDecode(pictures));
}

// One pixel per module is below what zbarimg resolves, so the zoom-1 pictures are enlarged three
// times without smoothing, which copies every pixel exactly, before they are read.
TEST_F(QRRoundTrip, ZoomOneAndLargeZoom)
{
    std::vector<Decodable> pictures;
    QRBarcode qr;
    for (const int v : {1, 7, 22, 40}) {
        const QString text = LinkText(qr::ByteCapacity(v) - 3, unsigned(100 + v));
        qr.SetQRText(text);
        qr.SetZoom(1);
        ASSERT_EQ(qr.SymbolVersion(), v);
        const int side = 4 * v + 17 + 8;
        ASSERT_EQ(qr.SquarePicture().width(), side);
        ASSERT_EQ(qr.DottedPicture().width(), side);
        const auto enlarged = [side](const QImage& image) { return image.scaled(3 * side, 3 * side); };
        pictures.push_back({Save(enlarged(qr.SquarePicture()), QStringLiteral("zoom1-square-v%1").arg(v)), text});
        pictures.push_back({Save(enlarged(qr.DottedPicture()), QStringLiteral("zoom1-dots-v%1").arg(v)), text});
        if (v <= 7) {
            qr.SetZoom(12);
            pictures.push_back({Save(qr.SquarePicture(), QStringLiteral("zoom12-square-v%1").arg(v)), text});
            pictures.push_back({Save(qr.DottedPicture(), QStringLiteral("zoom12-dots-v%1").arg(v)), text});
        }
    }
    EXPECT_TRUE(AllDecode(pictures));
}

TEST_F(QRRoundTrip, FixedVersionLargerThanNeeded)
{
    std::vector<Decodable> pictures;
    QRBarcode qr;
    qr.SetQRText(Url);
    qr.SetAutoVersion(false);
    for (const int v : {10, 27, 40}) {
        qr.SetVersion(v);
        ASSERT_EQ(qr.SymbolVersion(), v);
        pictures.push_back({Save(qr.SquarePicture(), QStringLiteral("fixed-v%1").arg(v)), Url});
    }
    qr.SetDottedQR(true);
    pictures.push_back({Save(qr.Picture(), QStringLiteral("fixed-dots-v40")), Url});
    EXPECT_TRUE(AllDecode(pictures));
}

// Each mask pattern, forced, in a symbol without and one with version information.
TEST_F(QRRoundTrip, EveryMask)
{
    std::vector<Decodable> pictures;
    for (const int v : {5, 8}) {
        for (int mask = 0; mask < qr::MaskCount; ++mask) {
            const qr::QRSymbol symbol = qr::EncodeBytes(Url.toLatin1(), v, mask);
            ASSERT_EQ(symbol.mask, mask);
            pictures.push_back(
                {Save(qr::RenderSquare(symbol.modules, {}), QStringLiteral("mask%1-v%2").arg(mask).arg(v)), Url});
        }
    }
    EXPECT_TRUE(AllDecode(pictures));
}

TEST_F(QRRoundTrip, BlurOverlayBorderAndColours)
{
    std::vector<Decodable> pictures;
    QRBarcode qr;
    qr.SetQRText(Url);
    qr.SetAutoVersion(false);
    qr.SetVersion(10);
    qr.SetZoom(4);
    qr.SetBlur(1);
    pictures.push_back({Save(qr.Picture(), QStringLiteral("blur")), Url});
    qr.SetShowBorder(true);
    pictures.push_back({Save(qr.Picture(), QStringLiteral("border")), Url});
    QImage logo(48, 48, QImage::Format_RGB32); // 12 x 12 of the 57 x 57 modules
    logo.fill(QColor("#E2001A"));
    qr.SetOverlay(logo);
    qr.SetShowOverlay(true);
    qr.SetShowOverlayBorder(true);
    pictures.push_back({Save(qr.Picture(), QStringLiteral("overlay")), Url});
    qr.SetDottedQR(true);
    pictures.push_back({Save(qr.Picture(), QStringLiteral("overlay-dots")), Url});
    qr.SetColor0(QColor("#FFFFE0"));
    qr.SetColor1(QColor("#000060"));
    pictures.push_back({Save(qr.Picture(), QStringLiteral("colours-dots")), Url});
    EXPECT_TRUE(AllDecode(pictures));
}

// Texts are read back as prepared (CR LF as LF, no outer blanks); Latin-1 texts travel as one byte
// per character, other texts as UTF-8. Byte mode does not say which of the two it holds, so the
// reader guesses: zbarimg takes some Latin-1 texts for Shift JIS ("Industriestraße 1" comes back
// as "Industriestra絽 1"), so the Latin-1 case here is one it recognises.
TEST_F(QRRoundTrip, TextsBeyondAscii)
{
    const struct {
        QString text, read;
    } cases[] = {
        {"  Orvex\r\nIndustriestrasse 1\r\n", "Orvex\nIndustriestrasse 1"},
        {"Gr\u00FC\u00DFe aus K\u00F6ln, \u00D8 4 mm, 12 \u00B0C",
            "Gr\u00FC\u00DFe aus K\u00F6ln, \u00D8 4 mm, 12 \u00B0C"},
        {"Ventil \u6771\u4EAC \u041F\u0440\u0438\u0432\u0435\u0442 \u20AC 12,50",
            "Ventil \u6771\u4EAC \u041F\u0440\u0438\u0432\u0435\u0442 \u20AC 12,50"},
        {QString::fromUtf8("\xF0\x9F\x94\xA7 Orvex"), QString::fromUtf8("\xF0\x9F\x94\xA7 Orvex")},
    };
    std::vector<Decodable> pictures;
    QRBarcode qr;
    int i = 0;
    for (const auto& c : cases) {
        qr.SetQRText(c.text);
        pictures.push_back({Save(qr.Picture(), QStringLiteral("text%1").arg(i++)), c.read});
    }
    EXPECT_TRUE(AllDecode(pictures));
}

} // namespace
} // namespace pardex::test
