/*
 * Holds a QR code's text and picture settings and regenerates the symbol whenever one of them
 * changes. Each setter clamps its value where there is a range, then goes through Change, which
 * regenerates only when the value differs. GenerateQR encodes the text, draws the square picture,
 * marks the dotted picture stale and hands the current picture to the target, if one is set. The
 * dotted picture is drawn lazily.
 */
#include "qr/QRBarcode.h"

#include <QPainter>

#include <algorithm>

namespace pardex {

QRBarcode::QRBarcode()
{
    // Generating here makes the symbol and pictures match the default properties before any setter
    // runs.
    GenerateQR();
}

template <typename T> void QRBarcode::Change(T& property, const T& value)
{
    // An equal value returns early, so setting what a property already holds neither regenerates
    // nor notifies the target.
    if (property == value)
        return;
    property = value;
    GenerateQR();
}

void QRBarcode::SetQRText(const QString& text)
{
    Change(m_text, text);
}

void QRBarcode::SetVersion(int version)
{
    // The value is clamped before Change compares it, so an out-of-range value that clamps to the
    // current version regenerates nothing.
    Change(m_version, std::clamp(version, qr::MinVersion, qr::MaxVersion));
}

void QRBarcode::SetAutoVersion(bool on)
{
    Change(m_autoVersion, on);
}

void QRBarcode::SetQuietZone(int modules)
{
    Change(m_options.quietZone, std::clamp(modules, 0, MaxQuietZone));
}

void QRBarcode::SetZoom(int pixelsPerModule)
{
    Change(m_options.zoom, std::clamp(pixelsPerModule, MinZoom, MaxZoom));
}

void QRBarcode::SetBlur(int passes)
{
    Change(m_options.blur, std::clamp(passes, 0, MaxBlur));
}

void QRBarcode::SetColor0(const QColor& colour)
{
    Change(m_options.color0, colour);
}

void QRBarcode::SetColor1(const QColor& colour)
{
    Change(m_options.color1, colour);
}

void QRBarcode::SetShowBorder(bool on)
{
    Change(m_options.showBorder, on);
}

void QRBarcode::SetShowOverlay(bool on)
{
    Change(m_options.showOverlay, on);
}

void QRBarcode::SetShowOverlayBorder(bool on)
{
    Change(m_options.showOverlayBorder, on);
}

void QRBarcode::SetDottedQR(bool on)
{
    Change(m_dotted, on);
}

void QRBarcode::SetOverlay(const QImage& overlay)
{
    // Compared by identity, not pixel by pixel: a copy of the same image is the same value.
    if (overlay.cacheKey() == m_options.overlay.cacheKey())
        return;
    m_options.overlay = overlay;
    GenerateQR();
}

void QRBarcode::SetQRImage(QRImageTarget* target)
{
    if (m_target == target)
        return;
    m_target = target;
    GenerateQR();
}

void QRBarcode::GenerateQR()
{
    m_symbol = qr::EncodeText(m_text, m_version, m_autoVersion);
    m_square = qr::RenderSquare(m_symbol.modules, m_options);
    // The dotted picture is marked stale rather than redrawn; Picture() below draws it only when
    // DottedQR is on.
    m_dottedPicture = QImage();
    m_dottedCurrent = false;
    if (m_target)
        m_target->ShowQRPicture(Picture());
}

void QRBarcode::QRDrawCanvas(QPainter& canvas, int x, int y)
{
    // This regenerates even when nothing changed, so the target is handed the picture again on
    // each draw.
    GenerateQR();
    if (!m_square.isNull())
        canvas.drawImage(x, y, m_square);
}

const QImage& QRBarcode::DottedPicture() const
{
    // The mutable members let this const method cache the dots until the next GenerateQR marks
    // them stale.
    if (!m_dottedCurrent) {
        m_dottedPicture = qr::RenderDots(m_symbol.modules, m_options);
        m_dottedCurrent = true;
    }
    return m_dottedPicture;
}

} // namespace pardex
