/*
 * Renders the demo catalogue's product pictures with QPainter. ShapeOf picks a kind of product
 * from an English description, and Draw or DrawSymbol paints that kind in a 100 x 100 logical
 * window that each public renderer maps onto its own image size. Variation turns an identifier
 * into three fractions that stretch or move parts, so one identifier always yields the same
 * proportions. Style chooses white fills for line drawings and shaded colours for photo-like
 * pictures. Encode turns each finished image into PNG or JPEG bytes, and InDemoArchive decides
 * from the last character which identifiers get detail pictures.
 */
#include "Drawings.h"

#include "catalogue/ArchiveWriter.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace picgen {

namespace {

// Proportions of a picture, from its identifier: three values in 0 … 1.
struct Variation {
    double a, b, c;
    // Takes the low three bytes of pardex::ZipCrc32 over the identifier's Latin-1 bytes and
    // divides each by 255; a hash of 0x00FF8000 gives a = 0, b ≈ 0.50 and c = 1.
    explicit Variation(const QString& id)
    {
        const quint32 h = pardex::ZipCrc32(id.toLatin1());
        a = (h & 0xFF) / 255.0;
        b = ((h >> 8) & 0xFF) / 255.0;
        c = ((h >> 16) & 0xFF) / 255.0;
    }
};

// How parts are filled: plain white for line drawings, shaded metal and blue details for photos.
struct Style {
    bool photo = false;
    // Spans a vertical gradient over the part's own rectangle: light at the top, darkest just past
    // the middle, lighter again at the bottom. Line drawings get plain white so only the pen
    // outline shows.
    QBrush Metal(const QRectF& r) const
    {
        if (!photo)
            return Qt::white;
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0.0, QColor(0xF4, 0xF6, 0xF8));
        g.setColorAt(0.55, QColor(0xA9, 0xB3, 0xBB));
        g.setColorAt(1.0, QColor(0xD5, 0xDB, 0xE0));
        return g;
    }
    // Accent and Dark also fill white in line drawings, so details there appear only as outlines.
    QBrush Accent() const { return photo ? QBrush(QColor(0x00, 0x91, 0xDC)) : QBrush(Qt::white); }
    QBrush Dark() const { return photo ? QBrush(QColor(0x3C, 0x44, 0x4B)) : QBrush(Qt::white); }
};

// Fills the rectangle with its own Metal gradient and draws rounded corners; the outline comes
// from whatever pen the caller set.
void Part(QPainter& p, const Style& s, const QRectF& r, double radius = 1.5)
{
    p.setBrush(s.Metal(r));
    p.drawRoundedRect(r, radius, radius);
}

// All coordinates are in the 100 x 100 window the callers set, with most objects centred around y
// = 50. The fractions in v change only sizes and offsets, except for the valve, whose number of
// positions also depends on them.
void Draw(QPainter& p, Shape shape, const Variation& v, const Style& s)
{
    switch (shape) {
    case Shape::Cylinder: {
        // With a = 0.5 the barrel spans x 8 to 63 (length 55), with end caps at 8 and 56 and the
        // body between them; the rod starts at 63 and is 14 to 28 long, depending on c.
        const double length = 46 + 18 * v.a, height = 18 + 10 * v.b, x = 8;
        const double top = 50 - height / 2;
        Part(p, s, QRectF(x + 6, top, length - 12, height), 1);
        Part(p, s, QRectF(x, top - 3, 7, height + 6));
        Part(p, s, QRectF(x + length - 7, top - 3, 7, height + 6));
        Part(p, s, QRectF(x + length, 47.5, 14 + 14 * v.c, 5), 0.5);
        p.drawLine(QPointF(x + 7, top + 3), QPointF(x + length - 7, top + 3));
        p.drawLine(QPointF(x + 7, top + height - 3), QPointF(x + length - 7, top + height - 3));
        p.setBrush(s.Accent());
        p.drawEllipse(QPointF(x + 3.5, top - 6), 2.5, 2.5);
        p.drawEllipse(QPointF(x + length - 3.5, top - 6), 2.5, 2.5);
        break;
    }
    case Shape::Valve: {
        // An a above 0.5 gives three switching positions, otherwise two. The 66-unit block is
        // split evenly, so three positions are 22 wide and start at x 22, 44 and 66; even boxes
        // get a diagonal flow line and odd ones a vertical line.
        const int positions = v.a > 0.5 ? 3 : 2;
        const double width = 66, left = 22;
        Part(p, s, QRectF(8, 38, 14, 24));
        p.setBrush(s.Dark());
        p.drawRect(QRectF(11, 42, 8, 16));
        for (int i = 0; i < positions; ++i) {
            const QRectF box(left + i * width / positions, 34, width / positions, 32);
            Part(p, s, box, 0);
            const double m = box.width() * 0.25;
            if (i % 2 == 0)
                p.drawLine(QPointF(box.left() + m, box.bottom() - 5), QPointF(box.right() - m, box.top() + 5));
            else
                p.drawLine(QPointF(box.left() + m, box.top() + 5), QPointF(box.left() + m, box.bottom() - 5));
        }
        p.setBrush(s.Accent());
        // Draws three port stubs below the block, 18 units apart, all shifted right by up to 6
        // with b.
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(left + 10 + i * 18 + 6 * v.b, 66, 6, 7));
        break;
    }
    case Shape::Fitting: {
        // The hexagon has a corner radius of 13 to 19 around (36, 50), with its first corner on
        // the right; the tube stub starts just past that corner.
        const double r = 13 + 6 * v.a, tube = 5 + 3 * v.b;
        QPolygonF hexagon;
        for (int i = 0; i < 6; ++i)
            hexagon << QPointF(36 + r * std::cos(i * M_PI / 3), 50 + r * std::sin(i * M_PI / 3));
        p.setBrush(s.Metal(hexagon.boundingRect()));
        p.drawPolygon(hexagon);
        Part(p, s, QRectF(36 + r - 2, 50 - tube - 2, 8, 2 * tube + 4));
        p.setBrush(s.Accent());
        p.drawRect(QRectF(36 + r + 6, 50 - tube, 30 + 10 * v.c, 2 * tube));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(36, 50), r * 0.45, r * 0.45);
        break;
    }
    case Shape::Gripper: {
        // The jaws move outward by up to 6 with a, and their tops drop by up to 6 with b.
        const double open = 6 * v.a;
        Part(p, s, QRectF(22, 54, 56, 26));
        Part(p, s, QRectF(28 - open, 22 + 6 * v.b, 11, 33));
        Part(p, s, QRectF(61 + open, 22 + 6 * v.b, 11, 33));
        p.setBrush(s.Accent());
        p.drawEllipse(QPointF(30, 67), 3, 3);
        p.drawEllipse(QPointF(70, 67), 3, 3);
        break;
    }
    case Shape::Sensor: {
        const double length = 40 + 20 * v.a;
        Part(p, s, QRectF(10, 44, length, 12), 5);
        p.setBrush(s.Accent());
        p.drawEllipse(QPointF(10 + length - 8, 50), 2.5, 2.5);
        // The cable starts at the right end of the head and curves down to (94, 76); b lowers its
        // middle by up to 10.
        QPainterPath cable(QPointF(10 + length, 50));
        cable.cubicTo(QPointF(80, 50), QPointF(78, 70 + 10 * v.b), QPointF(94, 76));
        p.setBrush(Qt::NoBrush);
        p.drawPath(cable);
        break;
    }
    case Shape::Tubing: {
        p.setBrush(Qt::NoBrush);
        const double w = 46 + 10 * v.a;
        // Four overlapping ellipses, each 6 units further right and 3 lower, suggest a coil; the
        // straight end leaves from the right edge of the last ellipse.
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QRectF(14 + i * 6, 26 + i * 3, w, 40 - 4 * v.b));
        p.drawLine(QPointF(14 + 3 * 6 + w, 50), QPointF(94, 50));
        break;
    }
    case Shape::ServiceUnit: {
        Part(p, s, QRectF(20, 16, 60, 24));
        Part(p, s, QRectF(12, 22, 8, 12));
        Part(p, s, QRectF(80, 22, 8, 12));
        // The bowl below the head grows by up to 8 with a.
        Part(p, s, QRectF(36, 40, 28, 38 + 8 * v.a), 8);
        p.setBrush(s.Accent());
        p.drawEllipse(QPointF(50, 28), 7 + 2 * v.b, 7 + 2 * v.b);
        p.drawLine(QPointF(50, 28), QPointF(54, 24));
        break;
    }
    case Shape::Axis: {
        Part(p, s, QRectF(6, 46, 88, 16), 1);
        Part(p, s, QRectF(6, 40, 12, 28));
        // The carriage slides along the rail from x 24 to 64 as a goes from 0 to 1.
        Part(p, s, QRectF(24 + 40 * v.a, 34, 26, 12), 1);
        p.drawLine(QPointF(18, 54), QPointF(94, 54));
        p.setBrush(s.Accent());
        p.drawRect(QRectF(9, 44, 6, 6));
        break;
    }
    case Shape::Suction: {
        const double w = 36 + 16 * v.a;
        Part(p, s, QRectF(44, 18, 12, 26), 1);
        QPainterPath cup;
        cup.moveTo(40, 44);
        cup.lineTo(60, 44);
        cup.lineTo(50 + w / 2, 66);
        cup.quadTo(50, 72, 50 - w / 2, 66);
        cup.closeSubpath();
        // Uses the same fill as Dark(), written out inline.
        p.setBrush(s.photo ? QBrush(QColor(0x3C, 0x44, 0x4B)) : QBrush(Qt::white));
        p.drawPath(cup);
        break;
    }
    case Shape::Shock: {
        const double length = 44 + 12 * v.a;
        Part(p, s, QRectF(10, 41, length, 18), 1);
        // Draws a groove every 4 units from x 14 while x stays short of the body's right end minus
        // 4; a length of 44 gives nine grooves, at 14, 18, … 46.
        for (double x = 14; x < 10 + length - 4; x += 4)
            p.drawLine(QPointF(x, 41), QPointF(x + 2, 59));
        Part(p, s, QRectF(10 + length, 47, 18 + 6 * v.b, 6), 0.5);
        p.setBrush(s.Dark());
        // The ring sits at the far end of the rod, which starts at 10 + length and is 18 + 6b
        // long.
        p.drawEllipse(QPointF(10 + length + 20 + 6 * v.b, 50), 4, 4);
        break;
    }
    case Shape::Block: {
        const double w = 50 + 20 * v.a, h = 36 + 16 * v.b;
        const QRectF r(50 - w / 2, 50 - h / 2, w, h);
        Part(p, s, r, 2);
        p.setBrush(s.Accent());
        // Puts one dot 6 units in from each corner of the block.
        for (const QPointF& c : {r.topLeft() + QPointF(6, 6), r.topRight() + QPointF(-6, 6),
                 r.bottomLeft() + QPointF(6, -6), r.bottomRight() + QPointF(-6, -6)})
            p.drawEllipse(c, 2.5, 2.5);
        break;
    }
    }
}

// Writes the image into an in-memory buffer in the given format; a quality of -1 keeps the
// writer's default. Any encoding failure gives an empty array, which the picture generator checks
// before it writes the archive.
QByteArray Encode(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return bytes;
}

} // namespace

// Runs case-insensitive substring tests in a fixed order, and the first match wins: "vacuum
// gripper" gives Gripper, "cylinder drive" gives Axis because drive is tested before cylinder, and
// "shock absorber for cylinders" gives Shock. A word inside a longer word also matches; no match
// gives Block.
Shape ShapeOf(const QString& description)
{
    const QString d = description.toLower();
    const auto has = [&d](const char* word) { return d.contains(QLatin1String(word)); };
    if (has("gripper"))
        return Shape::Gripper;
    if (has("shock"))
        return Shape::Shock;
    if (has("suction") || has("vacuum"))
        return Shape::Suction;
    if (has("sensor") || has("switch"))
        return Shape::Sensor;
    if (has("tubing") || has("tube") || has("hose"))
        return Shape::Tubing;
    if (has("fitting") || has("connector") || has("coupling") || has("silencer"))
        return Shape::Fitting;
    if (has("filter") || has("regulator") || has("lubricator") || has("service unit"))
        return Shape::ServiceUnit;
    if (has("valve") || has("terminal"))
        return Shape::Valve;
    if (has("axis") || has("slide") || has("drive"))
        return Shape::Axis;
    if (has("cylinder"))
        return Shape::Cylinder;
    return Shape::Block;
}

QByteArray LineDrawingPng(Shape shape, const QString& id)
{
    // A 100 x 100 window on a 48-pixel image scales by 0.48, so the 3.4-unit pen is about 1.6
    // pixels wide.
    QImage image(48, 48, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so it has finished with the image before Encode reads
        // it; the other renderers do the same.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setWindow(0, 0, 100, 100);
        p.setPen(QPen(QColor(0x37, 0x37, 0x37), 3.4));
        Draw(p, shape, Variation(id), Style {false});
    }
    return Encode(image, "png", -1);
}

QByteArray PhotoJpeg(Shape shape, const QString& id)
{
    QImage image(160, 120, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient background(0, 0, 0, 120);
        background.setColorAt(0, QColor(0xF8, 0xF9, 0xFA));
        background.setColorAt(1, QColor(0xDA, 0xE0, 0xE5));
        // The background gradient and the shadow ellipse are painted in pixel coordinates, before
        // the viewport changes.
        p.fillRect(image.rect(), background);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawEllipse(QRectF(30, 92, 100, 12));
        // Maps the 100-unit window onto a 120-pixel square centred in the 160-pixel width, with 20
        // pixels on each side, a scale of 1.2.
        p.setViewport(20, 0, 120, 120);
        p.setWindow(0, 0, 100, 100);
        p.setPen(QPen(QColor(0x4A, 0x54, 0x5C), 1.1));
        Draw(p, shape, Variation(id), Style {true});
    }
    return Encode(image, "jpeg", 70);
}

QByteArray SmallPicturePng(Shape shape, const QString& id)
{
    QImage image(96, 72, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(image.rect(), Qt::white);
        // Maps the window onto a 72-pixel square centred in the 96-pixel width, a scale of 0.72,
        // so the 1.4-unit pen is about 1 pixel wide.
        p.setViewport(12, 0, 72, 72);
        p.setWindow(0, 0, 100, 100);
        p.setPen(QPen(QColor(0x4A, 0x54, 0x5C), 1.4));
        Draw(p, shape, Variation(id), Style {true});
    }
    return Encode(image, "png", -1);
}

namespace {

// A circuit symbol in the manner of the maker's: a framed element whose inside says what kind of
// component it is, with its ports as short lines leaving the frame.
void DrawSymbol(QPainter& p, Shape shape, const Variation& v)
{
    // Symbols are drawn as outlines only. Gripper, Axis, Suction, Shock and Block fall to the
    // default case and share its crossed frame.
    p.setBrush(Qt::NoBrush);
    switch (shape) {
    case Shape::Cylinder: {
        p.drawRect(QRectF(14, 34, 72, 32));
        // The piston line moves from x 30 to 60 with a, and its rod leaves to the right at
        // mid-height.
        const double piston = 30 + 30 * v.a;
        p.drawLine(QPointF(piston, 34), QPointF(piston, 66));
        p.drawLine(QPointF(piston, 50), QPointF(94, 50));
        p.drawLine(QPointF(24, 66), QPointF(24, 80));
        p.drawLine(QPointF(76, 66), QPointF(76, 80));
        break;
    }
    case Shape::Valve: {
        const int positions = v.a > 0.5 ? 3 : 2;
        // Uses the same position rule as Draw, spread over 72 units: two positions are 36 wide
        // each, three are 24.
        const double width = 72.0 / positions;
        for (int i = 0; i < positions; ++i) {
            const QRectF box(14 + i * width, 30, width, 36);
            p.drawRect(box);
            if (i % 2 == 0) {
                p.drawLine(QPointF(box.left() + 5, box.bottom() - 4), QPointF(box.right() - 5, box.top() + 4));
                p.drawLine(QPointF(box.right() - 5, box.top() + 4), QPointF(box.right() - 10, box.top() + 6));
            } else {
                p.drawLine(QPointF(box.left() + 6, box.top() + 4), QPointF(box.left() + 6, box.bottom() - 4));
                p.drawLine(QPointF(box.right() - 6, box.top() + 4), QPointF(box.right() - 6, box.bottom() - 4));
            }
        }
        p.drawLine(QPointF(4, 40), QPointF(14, 40));
        p.drawLine(QPointF(4, 56), QPointF(14, 56));
        p.drawLine(QPointF(30, 66), QPointF(30, 80));
        p.drawLine(QPointF(50, 66), QPointF(50, 80));
        break;
    }
    case Shape::ServiceUnit: {
        QPolygonF diamond;
        diamond << QPointF(50, 22) << QPointF(78, 50) << QPointF(50, 78) << QPointF(22, 50);
        p.drawPolygon(diamond);
        p.drawLine(QPointF(36, 50), QPointF(64, 50));
        p.drawLine(QPointF(6, 50), QPointF(22, 50));
        p.drawLine(QPointF(78, 50), QPointF(94, 50));
        break;
    }
    case Shape::Sensor: {
        p.drawRect(QRectF(24, 28, 52, 44));
        p.drawLine(QPointF(36, 60), QPointF(64, 40));
        // The circle's radius grows from 6 to 10 with b.
        p.drawEllipse(QPointF(50, 50), 6 + 4 * v.b, 6 + 4 * v.b);
        p.drawLine(QPointF(76, 50), QPointF(94, 50));
        break;
    }
    case Shape::Fitting:
    case Shape::Tubing: {
        p.drawLine(QPointF(6, 50), QPointF(94, 50));
        p.drawLine(QPointF(46, 40), QPointF(46, 60));
        p.drawLine(QPointF(54, 40), QPointF(54, 60));
        // Fittings and tubing share one symbol, a line through two short bars, with a ring of
        // radius 2 to 4.
        p.drawEllipse(QPointF(50, 50), 2 + 2 * v.a, 2 + 2 * v.a);
        break;
    }
    default: {
        p.drawRect(QRectF(20, 26, 60, 48));
        p.drawLine(QPointF(20, 26), QPointF(80, 74));
        // The ends of the second diagonal shift by up to 10 with a and b.
        p.drawLine(QPointF(20 + 10 * v.a, 74), QPointF(80, 26 + 10 * v.b));
        p.drawLine(QPointF(6, 50), QPointF(20, 50));
        p.drawLine(QPointF(80, 50), QPointF(94, 50));
        break;
    }
    }
}

} // namespace

QByteArray SymbolPng(Shape shape, const QString& id, int side)
{
    // side is the pixel size; with the window at 100 units, the 2.6-unit pen is about 1.7 pixels
    // wide at 64 and 6.7 at 256.
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setWindow(0, 0, 100, 100);
        p.setPen(QPen(Qt::black, 2.6));
        DrawSymbol(p, shape, Variation(id));
    }
    return Encode(image, "png", -1);
}

bool InDemoArchive(const QString& id)
{
    // Looks only at the last character, against a list that holds both cases of A, C and E: "P12"
    // and "P1c" are picked, while "P13" and "P1F" are not.
    if (id.isEmpty())
        return false;
    static const QString even = QStringLiteral("02468ACEace");
    return even.contains(id.back());
}

} // namespace picgen
