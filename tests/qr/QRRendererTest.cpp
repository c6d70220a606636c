// Pictures from a module matrix: sizes, pixel-exact squares, dots, blur, overlay and border.

#include "qr/QRRenderer.h"
#include "qr/QREncoder.h"

#include <gtest/gtest.h>

namespace pardex::qr {
namespace {

const QRMatrix& UrlSymbol()
{
    static const QRMatrix symbol = EncodeText("https://www.orvex.example/de/de/a/163489/").modules;
    return symbol;
}

int Grey(QRgb pixel)
{
    return qGray(pixel);
}

TEST(QRRenderer, SquareModulesPixelForPixel)
{
    const QRMatrix& m = UrlSymbol();
    const int n = m.Size();
    for (const auto& [zoom, quiet] : {std::pair {1, 4}, std::pair {2, 4}, std::pair {3, 0}, std::pair {5, 10}}) {
        SCOPED_TRACE(zoom);
        RenderOptions options;
        options.zoom = zoom;
        options.quietZone = quiet;
        options.color0 = QColor("#FFFFE0");
        options.color1 = QColor("#102030");
        const QImage picture = RenderSquare(m, options);
        ASSERT_EQ(picture.width(), (n + 2 * quiet) * zoom);
        ASSERT_EQ(picture.height(), picture.width());
        for (int py = 0; py < picture.height(); ++py) {
            for (int px = 0; px < picture.width(); ++px) {
                const int x = px / zoom - quiet;
                const int y = py / zoom - quiet;
                const bool dark = x >= 0 && y >= 0 && x < n && y < n && m.Dark(x, y);
                ASSERT_EQ(picture.pixel(px, py), (dark ? options.color1 : options.color0).rgb()) << px << "," << py;
            }
        }
    }
}

TEST(QRRenderer, DotsHaveTheSquarePictureSize)
{
    const QRMatrix& m = UrlSymbol();
    const int n = m.Size();
    for (const int zoom : {1, 2, 6}) {
        SCOPED_TRACE(zoom);
        RenderOptions options;
        options.zoom = zoom;
        const QImage dots = RenderDots(m, options);
        ASSERT_EQ(dots.size(), RenderSquare(m, options).size());
        // Every module's cell is clearly dark or clearly light on average.
        int lightestDark = 0, darkestLight = 255;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                int sum = 0;
                for (int py = 0; py < zoom; ++py) {
                    for (int px = 0; px < zoom; ++px)
                        sum += Grey(
                            dots.pixel((options.quietZone + x) * zoom + px, (options.quietZone + y) * zoom + py));
                }
                const int grey = sum / (zoom * zoom);
                if (m.Dark(x, y))
                    lightestDark = std::max(lightestDark, grey);
                else
                    darkestLight = std::min(darkestLight, grey);
            }
        }
        EXPECT_LT(lightestDark, 80);
        EXPECT_GT(darkestLight, 190);
    }
    EXPECT_TRUE(RenderDots(QRMatrix(), RenderOptions()).isNull());
    EXPECT_TRUE(RenderSquare(QRMatrix(), RenderOptions()).isNull());
}

// One bright pixel in the middle of a dark 5 x 5 picture, per channel (255, 90, 9).
TEST(QRRenderer, BlurTakesTheIntegerMeanOfInnerPixels)
{
    QImage picture(5, 5, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 0));
    picture.setPixel(2, 2, qRgb(255, 90, 9));

    QImage once = picture;
    ApplyBlur(once, 1);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            const bool inner = x >= 1 && x <= 3 && y >= 1 && y <= 3;
            EXPECT_EQ(once.pixel(x, y), inner ? qRgb(28, 10, 1) : qRgb(0, 0, 0)) << x << "," << y;
        }
    }
    // Second pass: the centre sees nine 28s, a corner of the inner square four, an edge six.
    QImage twice = picture;
    ApplyBlur(twice, 2);
    EXPECT_EQ(twice.pixel(2, 2), qRgb(28, 10, 1));
    EXPECT_EQ(twice.pixel(1, 1), qRgb(12, 4, 0));
    EXPECT_EQ(twice.pixel(2, 1), qRgb(18, 6, 0));
    EXPECT_EQ(twice.pixel(0, 0), qRgb(0, 0, 0));

    QImage none = picture;
    ApplyBlur(none, 0);
    EXPECT_EQ(none, picture);
    QImage tiny(2, 2, QImage::Format_RGB32); // no inner pixels
    tiny.fill(Qt::red);
    const QImage tinyBefore = tiny;
    ApplyBlur(tiny, 3);
    EXPECT_EQ(tiny, tinyBefore);
}

// Every inner pixel of a noisy picture, pass after pass, against the 3 x 3 mean taken from a copy
// of the picture before the pass: the blur keeps only three rows of sums, and a row it has
// already written must never feed the row below.
TEST(QRRenderer, BlurMatchesTheMeanOfThePictureBeforeEachPass)
{
    QImage picture(23, 17, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            picture.setPixel(x, y, qRgb(int(seed >> 24), int(seed >> 16) & 0xFF, int(seed >> 8) & 0xFF));
        }
    QImage expected = picture;
    for (int pass = 0; pass < 3; ++pass) {
        const QImage before = expected;
        for (int y = 1; y + 1 < before.height(); ++y)
            for (int x = 1; x + 1 < before.width(); ++x) {
                int r = 0, g = 0, b = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QRgb p = before.pixel(x + dx, y + dy);
                        r += qRed(p);
                        g += qGreen(p);
                        b += qBlue(p);
                    }
                expected.setPixel(x, y, qRgb(r / 9, g / 9, b / 9));
            }
    }
    ApplyBlur(picture, 3);
    EXPECT_EQ(picture, expected);
}

TEST(QRRenderer, PicturesLargerThanTheLimitAreNotDrawn)
{
    // Version 40 with the widest quiet zone: 197 modules a side; zoom 42 makes 8,274 pixels.
    const QRMatrix largest(177);
    RenderOptions options;
    options.quietZone = 10;
    options.zoom = 42;
    options.blur = 10;
    EXPECT_TRUE(RenderSquare(largest, options).isNull());
    EXPECT_TRUE(RenderDots(largest, options).isNull());
    options.zoom = 10;
    options.blur = 0;
    EXPECT_EQ(RenderSquare(largest, options).width(), 1970);
}

TEST(QRRenderer, OverlayCentredWithFrame)
{
    QImage picture(21, 20, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QImage overlay(4, 6, QImage::Format_RGB32);
    overlay.fill(Qt::red);

    QImage plain = picture;
    DrawOverlay(plain, overlay, false, Qt::white);
    // (21 - 4) / 2 = 8 columns, (20 - 6) / 2 = 7 rows to the left and above.
    EXPECT_EQ(plain.pixel(8, 7), qRgb(255, 0, 0));
    EXPECT_EQ(plain.pixel(11, 12), qRgb(255, 0, 0));
    EXPECT_EQ(plain.pixel(7, 7), qRgb(0, 0, 0));
    EXPECT_EQ(plain.pixel(12, 12), qRgb(0, 0, 0));
    EXPECT_EQ(plain.pixel(8, 13), qRgb(0, 0, 0));

    QImage framed = picture;
    DrawOverlay(framed, overlay, true, Qt::white);
    for (int x = 7; x <= 12; ++x) {
        EXPECT_EQ(framed.pixel(x, 6), qRgb(255, 255, 255)) << x;
        EXPECT_EQ(framed.pixel(x, 13), qRgb(255, 255, 255)) << x;
    }
    for (int y = 6; y <= 13; ++y) {
        EXPECT_EQ(framed.pixel(7, y), qRgb(255, 255, 255)) << y;
        EXPECT_EQ(framed.pixel(12, y), qRgb(255, 255, 255)) << y;
    }
    EXPECT_EQ(framed.pixel(6, 6), qRgb(0, 0, 0));
    EXPECT_EQ(framed.pixel(8, 7), qRgb(255, 0, 0));

    // An overlay larger than the picture is clipped, not a crash.
    QImage small(3, 3, QImage::Format_RGB32);
    small.fill(Qt::black);
    DrawOverlay(small, overlay, true, Qt::white);
    EXPECT_EQ(small.pixel(1, 1), qRgb(255, 0, 0));
}

TEST(QRRenderer, BorderFramesTheWholePicture)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(0, 0, qRgb(1, 2, 3));
    const QImage framed = AddBorder(picture, QColor("#123456"));
    ASSERT_EQ(framed.size(), QSize(5, 4));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            const bool edge = x == 0 || y == 0 || x == 4 || y == 3;
            EXPECT_EQ(framed.pixel(x, y), edge ? qRgb(0x12, 0x34, 0x56) : picture.pixel(x - 1, y - 1)) << x << "," << y;
        }
    }
}

// Blur, then overlay, then border: the frame stays crisp and the overlay unblurred.
TEST(QRRenderer, FinishingOrder)
{
    RenderOptions options;
    options.blur = 2;
    options.showBorder = true;
    options.showOverlay = true;
    QImage overlay(6, 6, QImage::Format_RGB32);
    overlay.fill(Qt::blue);
    options.overlay = overlay;
    const QRMatrix& m = UrlSymbol();
    const QImage picture = RenderSquare(m, options);
    const int side = (m.Size() + 8) * 2 + 2;
    ASSERT_EQ(picture.size(), QSize(side, side));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(side - 1, side / 2), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(1, 1), qRgb(255, 255, 255)); // the quiet zone's corner, blur leaves edges alone
    EXPECT_EQ(picture.pixel(side / 2, side / 2), qRgb(0, 0, 255));
    // Blurred modules: somewhere a grey between the two colours.
    bool grey = false;
    for (int x = 1; x < side - 1 && !grey; ++x) {
        const int g = Grey(picture.pixel(x, 8 * 2 + 3));
        grey = g > 0 && g < 255;
    }
    EXPECT_TRUE(grey);
    // Without ShowOverlay the overlay is not drawn.
    options.showOverlay = false;
    EXPECT_NE(RenderSquare(m, options).pixel(side / 2, side / 2), qRgb(0, 0, 255));
}

} // namespace
} // namespace pardex::qr
