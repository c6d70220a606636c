#include "qr/QRRenderer.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace pardex::qr {

namespace {

constexpr int DotCellPixels = 10;
// Dots are squares with rounded corners: round enough to read as dots, square enough that the finder
// patterns stay solid for readers.
constexpr double DotRadius = 3.0;

int PictureModules(const QRMatrix& modules, const RenderOptions& options)
{
    return modules.Size() + 2 * options.quietZone;
}

} // namespace

QImage RenderSquare(const QRMatrix& modules, const RenderOptions& options)
{
    if (modules.IsEmpty())
        return {};
    const int zoom = options.zoom;
    const int side = PictureModules(modules, options) * zoom;
    if (side > MaxPictureSide)
        return {};
    QImage picture(side, side, QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    const QRgb light = options.color0.rgb();
    const QRgb dark = options.color1.rgb();
    picture.fill(light);

    // The small picture enlarged without smoothing: each module row is written once and copied to
    // the remaining zoom - 1 pixel rows.
    const int n = modules.Size();
    const int margin = options.quietZone * zoom;
    for (int y = 0; y < n; ++y) {
        auto* first = reinterpret_cast<QRgb*>(picture.scanLine(margin + y * zoom));
        for (int x = 0; x < n; ++x) {
            if (modules.Dark(x, y))
                std::fill_n(first + margin + x * zoom, zoom, dark);
        }
        for (int r = 1; r < zoom; ++r)
            std::copy_n(first, side, reinterpret_cast<QRgb*>(picture.scanLine(margin + y * zoom + r)));
    }
    return FinishPicture(std::move(picture), options);
}

QImage RenderDots(const QRMatrix& modules, const RenderOptions& options)
{
    if (modules.IsEmpty())
        return {};
    const int cells = PictureModules(modules, options);
    if (cells * options.zoom > MaxPictureSide)
        return {};
    // Exactly ten pixels per module, so that the smooth scaling keeps every cell on the module grid
    // of the picture; a grid only one pixel larger drifts off it, and readers fail on large symbols.
    const int side = DotCellPixels * cells;
    QImage large(side, side, QImage::Format_RGB32);
    if (large.isNull())
        return {};
    large.fill(options.color0.rgb());

    // Every dot sits exactly in its cell, so one dot is drawn and then copied into each dark
    // module's cell: the same pixels as drawing each, at a fraction of the cost.
    QImage dot(DotCellPixels, DotCellPixels, QImage::Format_RGB32);
    dot.fill(options.color0.rgb());
    {
        QPainter painter(&dot);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(options.color1);
        painter.drawRoundedRect(QRectF(0, 0, DotCellPixels, DotCellPixels), DotRadius, DotRadius);
    }
    const int n = modules.Size();
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (!modules.Dark(x, y))
                continue;
            const int left = DotCellPixels * (options.quietZone + x);
            const int top = DotCellPixels * (options.quietZone + y);
            for (int row = 0; row < DotCellPixels; ++row)
                std::copy_n(reinterpret_cast<const QRgb*>(dot.constScanLine(row)), DotCellPixels,
                    reinterpret_cast<QRgb*>(large.scanLine(top + row)) + left);
        }
    }
    const int target = cells * options.zoom;
    QImage picture = large.scaled(target, target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    return FinishPicture(std::move(picture), options);
}

QImage FinishPicture(QImage picture, const RenderOptions& options)
{
    ApplyBlur(picture, options.blur);
    if (options.showOverlay)
        DrawOverlay(picture, options.overlay, options.showOverlayBorder, options.color0);
    if (options.showBorder)
        picture = AddBorder(picture, options.color1);
    return picture;
}

void ApplyBlur(QImage& picture, int passes)
{
    const int w = picture.width();
    const int h = picture.height();
    if (passes <= 0 || w < 3 || h < 3)
        return;
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);

    // Horizontal sums of three pixels per channel, kept for three rows only: the row above, the
    // row itself and the row below. A row's sums are taken before the row above it is written,
    // so every pixel reads the picture as it was before the pass; the extra memory is three rows
    // whatever the height.
    const size_t rowInts = size_t(w) * 3;
    std::vector<int> sums(rowInts * 3);
    auto horizontal = [&](int y, int* out) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 1; x + 1 < w; ++x) {
            const QRgb a = row[x - 1], b = row[x], c = row[x + 1];
            out[3 * x] = qRed(a) + qRed(b) + qRed(c);
            out[3 * x + 1] = qGreen(a) + qGreen(b) + qGreen(c);
            out[3 * x + 2] = qBlue(a) + qBlue(b) + qBlue(c);
        }
    };
    for (int pass = 0; pass < passes; ++pass) {
        int* above = sums.data();
        int* here = above + rowInts;
        int* below = here + rowInts;
        horizontal(0, above);
        horizontal(1, here);
        for (int y = 1; y + 1 < h; ++y) {
            horizontal(y + 1, below);
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 1; x + 1 < w; ++x) {
                const int i = 3 * x;
                row[x] = qRgb((above[i] + here[i] + below[i]) / 9, (above[i + 1] + here[i + 1] + below[i + 1]) / 9,
                    (above[i + 2] + here[i + 2] + below[i + 2]) / 9);
            }
            int* const written = above;
            above = here;
            here = below;
            below = written;
        }
    }
}

void DrawOverlay(QImage& picture, const QImage& overlay, bool frame, const QColor& frameColour)
{
    if (overlay.isNull() || picture.isNull())
        return;
    const int left = (picture.width() - overlay.width()) / 2;
    const int top = (picture.height() - overlay.height()) / 2;
    {
        QPainter painter(&picture);
        painter.drawImage(left, top, overlay);
    }
    if (!frame)
        return;
    const QRgb colour = frameColour.rgb();
    auto plot = [&picture, colour](int x, int y) {
        if (x >= 0 && y >= 0 && x < picture.width() && y < picture.height())
            reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = colour;
    };
    const int right = left + overlay.width(); // first column right of the overlay
    const int bottom = top + overlay.height(); // first row below it
    for (int x = left - 1; x <= right; ++x) {
        plot(x, top - 1);
        plot(x, bottom);
    }
    for (int y = top; y < bottom; ++y) {
        plot(left - 1, y);
        plot(right, y);
    }
}

QImage AddBorder(const QImage& picture, const QColor& colour)
{
    if (picture.isNull())
        return {};
    QImage framed(picture.width() + 2, picture.height() + 2, QImage::Format_RGB32);
    if (framed.isNull())
        return {};
    framed.fill(colour.rgb());
    QPainter painter(&framed);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(1, 1, picture);
    return framed;
}

} // namespace pardex::qr
