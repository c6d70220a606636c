#pragma once
// Turns a module matrix into a picture: square modules or dots, quiet zone, zoom, blur, a centred
// overlay and a frame. Knows nothing about how the matrix was made.

#include "qr/QRMatrix.h"

#include <QColor>
#include <QImage>

namespace pardex::qr {

// The largest picture drawn, in pixels a side before the border: version 40 at zoom 41 with the
// widest quiet zone. Larger settings give no picture (a side of 8,192 pixels already takes 256 MB).
constexpr int MaxPictureSide = 8192;

// The side in pixels of the picture of a symbol of `modules` modules a side, before the border.
constexpr qint64 PictureSide(int modules, int quietZone, int zoom)
{
    return qint64(modules + 2 * quietZone) * zoom;
}

struct RenderOptions {
    int quietZone = 4; // light modules on each side
    int zoom = 2; // pixels per module
    int blur = 0; // smoothing passes
    QColor color0 = Qt::white; // light modules and background
    QColor color1 = Qt::black; // dark modules
    bool showBorder = false;
    bool showOverlay = false;
    bool showOverlayBorder = false;
    QImage overlay;
};

// Each dark module one square of zoom x zoom pixels in color1 on color0, with the quiet zone
// around; then blur, overlay and border as in FinishPicture. (modules + 2 * quietZone) * zoom
// pixels per side before the border; a null picture when that is more than MaxPictureSide.
QImage RenderSquare(const QRMatrix& modules, const RenderOptions& options);

// Each dark module a filled dot in its cell, drawn ten pixels per module and scaled down smoothly
// to the size of the square picture; then blur, overlay and border.
QImage RenderDots(const QRMatrix& modules, const RenderOptions& options);

// The finishing steps both renderings share, in this order: blur passes, the overlay (and its
// frame), the border. Returns the finished picture, which is larger than the input with a border.
QImage FinishPicture(QImage picture, const RenderOptions& options);

// One smoothing pass per count: each colour channel of every pixel not on the picture's edge
// becomes the integer mean of its 3 x 3 neighbourhood (read from the picture before the pass).
void ApplyBlur(QImage& picture, int passes);

// Draws overlay centred on the picture; with frame, a one-pixel rectangle in frameColour just
// outside it.
void DrawOverlay(QImage& picture, const QImage& overlay, bool frame, const QColor& frameColour);

// The picture inside a one-pixel frame of colour: two pixels larger in each direction.
QImage AddBorder(const QImage& picture, const QColor& colour);

} // namespace pardex::qr
