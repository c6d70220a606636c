// The QR-code component as the windows use it: defaults, clamping setters that regenerate, the
// pictures and the image control that receives them.

#include "qr/QRBarcode.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace pardex {
namespace {

// An image control that remembers what it was shown.
class RecordingTarget : public QRImageTarget {
public:
    // Counts each delivery and keeps a copy of the last picture, so the tests can count
    // regenerations by comparing `shown` before and after a call, and can see a cleared control as
    // a null `last`.
    void ShowQRPicture(const QImage& picture) override
    {
        ++shown;
        last = picture;
    }
    // Starts at zero; attaching the control with SetQRImage delivers one picture at once, so the
    // first real change makes this 2.
    int shown = 0;
    QImage last;
};

// 41 bytes: more than version 4 holds (34) and no more than version 5 holds (44), so the automatic
// choice is version 5.
const QString Url = QStringLiteral("https://www.orvex.example/de/de/a/163489/");

TEST(QRBarcode, Defaults)
{
    const QRBarcode qr;
    EXPECT_EQ(qr.QRText(), QString());
    EXPECT_EQ(qr.Version(), 0);
    EXPECT_TRUE(qr.AutoVersion());
    EXPECT_EQ(qr.QuietZone(), 4);
    EXPECT_EQ(qr.Zoom(), 2);
    EXPECT_EQ(qr.Blur(), 0);
    EXPECT_EQ(qr.Color0(), QColor(Qt::white));
    EXPECT_EQ(qr.Color1(), QColor(Qt::black));
    EXPECT_FALSE(qr.ShowBorder());
    EXPECT_FALSE(qr.ShowOverlay());
    EXPECT_FALSE(qr.ShowOverlayBorder());
    EXPECT_FALSE(qr.DottedQR());
    EXPECT_TRUE(qr.Overlay().isNull());
    EXPECT_EQ(qr.QRImage(), nullptr);
    // The empty text: no symbol, no picture.
    EXPECT_TRUE(qr.Symbol().IsNull());
    EXPECT_TRUE(qr.Picture().isNull());
    EXPECT_TRUE(qr.DottedPicture().isNull());
}

// All cases run in order on the one `qr`. Each sets a value and reads it back, pinning the ranges:
// version 1..40, zoom 1..100, quiet zone 0..10, blur 0..10.
TEST(QRBarcode, SettersClamp)
{
    QRBarcode qr;
    const struct {
        std::function<void(int)> set;
        std::function<int()> get;
        int in, out;
    } cases[] = {
        {[&](int v) { qr.SetVersion(v); }, [&] { return qr.Version(); }, 0, 1},
        {[&](int v) { qr.SetVersion(v); }, [&] { return qr.Version(); }, 41, 40},
        {[&](int v) { qr.SetVersion(v); }, [&] { return qr.Version(); }, 17, 17},
        {[&](int v) { qr.SetZoom(v); }, [&] { return qr.Zoom(); }, 0, 1},
        {[&](int v) { qr.SetZoom(v); }, [&] { return qr.Zoom(); }, 101, 100},
        {[&](int v) { qr.SetQuietZone(v); }, [&] { return qr.QuietZone(); }, -1, 0},
        {[&](int v) { qr.SetQuietZone(v); }, [&] { return qr.QuietZone(); }, 11, 10},
        {[&](int v) { qr.SetBlur(v); }, [&] { return qr.Blur(); }, -3, 0},
        {[&](int v) { qr.SetBlur(v); }, [&] { return qr.Blur(); }, 11, 10},
    };
    for (const auto& c : cases) {
        c.set(c.in);
        EXPECT_EQ(c.get(), c.out) << c.in;
    }
}

// Every setter that changes a value regenerates once and hands the new picture to the image
// control; setting the same value again does nothing.
TEST(QRBarcode, ChangesRegenerate)
{
    QRBarcode qr;
    RecordingTarget target;
    qr.SetQRImage(&target);
    // With empty text, the picture pushed on attach is a null image.
    EXPECT_EQ(target.shown, 1);
    EXPECT_TRUE(target.last.isNull());

    QImage overlay(8, 8, QImage::Format_RGB32);
    overlay.fill(Qt::red);
    // Each change differs from the value in force at its turn. SetVersion(12) comes after
    // AutoVersion is switched off, so the fixed version decides the symbol from then on.
    const std::function<void()> changes[] = {
        [&] { qr.SetQRText(Url); },
        [&] { qr.SetAutoVersion(false); },
        [&] { qr.SetVersion(12); },
        [&] { qr.SetQuietZone(2); },
        [&] { qr.SetZoom(3); },
        [&] { qr.SetBlur(1); },
        [&] { qr.SetColor0(QColor("#FFFFE0")); },
        [&] { qr.SetColor1(QColor("#000080")); },
        [&] { qr.SetShowBorder(true); },
        [&] { qr.SetOverlay(overlay); },
        [&] { qr.SetShowOverlay(true); },
        [&] { qr.SetShowOverlayBorder(true); },
        [&] { qr.SetDottedQR(true); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        const int before = target.shown;
        changes[i]();
        EXPECT_EQ(target.shown, before + 1) << "change " << i;
        // The control receives exactly what Picture() returns after the change.
        EXPECT_EQ(target.last, qr.Picture()) << "change " << i;
        // The same value a second time must not regenerate or deliver again.
        changes[i]();
        EXPECT_EQ(target.shown, before + 1) << "change " << i << " repeated";
    }
    // What the changes above add up to.
    EXPECT_EQ(qr.SymbolVersion(), 12);
    // Symbol side 4 * 12 + 17 = 65, plus a quiet zone of 2 on each side = 69, times zoom 3 = 207,
    // plus one border pixel per side = 209. Blur does not change the size.
    EXPECT_EQ(qr.Picture().width(), (4 * 12 + 17 + 2 * 2) * 3 + 2);
    // DottedQR is on by now, so the current picture is the dotted one.
    EXPECT_EQ(qr.Picture(), qr.DottedPicture());

    // After detaching, changes still happen but reach no control. The count stays at 13 changes
    // plus the first delivery.
    qr.SetQRImage(nullptr);
    qr.SetZoom(4);
    EXPECT_EQ(target.shown, int(std::size(changes)) + 1);
}

TEST(QRBarcode, NoSymbolClearsTheImageControl)
{
    QRBarcode qr;
    RecordingTarget target;
    qr.SetQRImage(&target);
    qr.SetQRText(Url);
    ASSERT_FALSE(target.last.isNull());

    // Version 40 holds at most 1273 bytes.
    qr.SetQRText(QString(1274, 'x')); // longer than version 40 holds
    EXPECT_TRUE(qr.Symbol().IsNull());
    EXPECT_TRUE(target.last.isNull());
    EXPECT_TRUE(qr.Picture().isNull());

    qr.SetQRText(Url);
    ASSERT_FALSE(target.last.isNull());
    // Blanks and CR LF are trimmed away, leaving empty text, which gives no symbol and clears the
    // control.
    qr.SetQRText(QStringLiteral(" \r\n ")); // empty once prepared
    EXPECT_TRUE(target.last.isNull());
}

TEST(QRBarcode, VersionChoice)
{
    QRBarcode qr;
    qr.SetQRText(Url);
    EXPECT_EQ(qr.SymbolVersion(), 5);
    qr.SetVersion(10);
    EXPECT_EQ(qr.SymbolVersion(), 5) << "AutoVersion on";
    qr.SetAutoVersion(false);
    EXPECT_EQ(qr.SymbolVersion(), 10) << "fixed version larger than needed";
    // 150 bytes exceed version 10 and 11 (137) but fit version 12 (155). The stored Version()
    // keeps the fixed setting.
    qr.SetQRText(QString(150, 'x'));
    EXPECT_EQ(qr.SymbolVersion(), 12) << "too long for the fixed version";
    EXPECT_EQ(qr.Version(), 10);
}

// The square picture with the defaults is (4v + 17 + 8) * 2 pixels wide; dots have the same size;
// the border adds one pixel on each side.
TEST(QRBarcode, PictureSizes)
{
    QRBarcode qr;
    for (const int v : {1, 3, 10, 40}) {
        // Text exactly at version v's byte capacity must choose v itself.
        qr.SetQRText(QString(qr::ByteCapacity(v), 'o'));
        ASSERT_EQ(qr.SymbolVersion(), v);
        // Default quiet zone 4 on both sides gives 8 extra modules; default zoom is 2.
        const int side = (4 * v + 17 + 8) * 2;
        EXPECT_EQ(qr.Picture().size(), QSize(side, side)) << v;
        EXPECT_EQ(qr.DottedPicture().size(), QSize(side, side)) << v;
    }
    // Version 1 holds exactly 7 bytes. With the border: (21 + 8) * 2 + 2 = 60. Later, zoom 1 with
    // no quiet zone gives 21 + 2 = 23.
    qr.SetQRText(QStringLiteral("ORVEX-7")); // seven characters: version 1
    qr.SetShowBorder(true);
    EXPECT_EQ(qr.Picture().size(), QSize(60, 60));
    qr.SetZoom(1);
    qr.SetQuietZone(0);
    EXPECT_EQ(qr.Picture().size(), QSize(23, 23));
    qr.SetDottedQR(true);
    EXPECT_EQ(qr.Picture().size(), QSize(23, 23));
}

TEST(QRBarcode, CurrentPictureFollowsDottedQR)
{
    QRBarcode qr;
    qr.SetQRText(Url);
    EXPECT_EQ(qr.Picture(), qr.SquarePicture());
    EXPECT_NE(qr.SquarePicture(), qr.DottedPicture());
    qr.SetDottedQR(true);
    EXPECT_EQ(qr.Picture(), qr.DottedPicture());
    // With every other setting at its default, the square picture equals a render of the symbol
    // with default options.
    EXPECT_EQ(qr.SquarePicture(), qr::RenderSquare(qr.Symbol().modules, qr::RenderOptions {}));
}

TEST(QRBarcode, DrawCanvasDrawsTheSquarePictureAt)
{
    QRBarcode qr;
    qr.SetQRText(Url);
    qr.SetDottedQR(true); // the canvas always gets squares
    QImage canvas(200, 200, QImage::Format_RGB32);
    canvas.fill(Qt::green);
    {
        QPainter painter(&canvas);
        qr.QRDrawCanvas(painter, 7, 11);
    }
    const QImage square = qr.SquarePicture();
    // The square picture lands pixel for pixel at offset (7, 11). The pixels just left and right
    // of it stay green.
    EXPECT_EQ(canvas.copy(7, 11, square.width(), square.height()), square);
    EXPECT_EQ(canvas.pixel(6, 11), qRgb(0, 255, 0));
    EXPECT_EQ(canvas.pixel(7 + square.width(), 11), qRgb(0, 255, 0));

    QRBarcode empty;
    QPainter painter(&canvas);
    // A component without text leaves the canvas untouched.
    empty.QRDrawCanvas(painter, 0, 0); // nothing to draw, nothing drawn
    painter.end();
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(0, 255, 0));
}

} // namespace
} // namespace pardex
