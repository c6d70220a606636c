#pragma once
// The QR-code component behind every "QR-Code" menu and the QR codes in exports: holds the text and
// the picture settings, and keeps the symbol and its pictures current. Setting a property to a new
// value regenerates at once.

#include "qr/QREncoder.h"
#include "qr/QRRenderer.h"

#include <QColor>
#include <QImage>
#include <QString>

class QPainter;

namespace pardex {

// Receives the current picture after every generation: the image control a window shows the code
// in. A null image means "no symbol" and clears it.
class QRImageTarget {
public:
    virtual ~QRImageTarget() = default;
    virtual void ShowQRPicture(const QImage& picture) = 0;
};

class QRBarcode {
public:
    static constexpr int MaxQuietZone = 10;
    static constexpr int MinZoom = 1;
    static constexpr int MaxZoom = 100;
    static constexpr int MaxBlur = 10;

    QRBarcode();

    const QString& QRText() const { return m_text; }
    int Version() const { return m_version; }
    bool AutoVersion() const { return m_autoVersion; }
    int QuietZone() const { return m_options.quietZone; }
    int Zoom() const { return m_options.zoom; }
    int Blur() const { return m_options.blur; }
    const QColor& Color0() const { return m_options.color0; }
    const QColor& Color1() const { return m_options.color1; }
    bool ShowBorder() const { return m_options.showBorder; }
    bool ShowOverlay() const { return m_options.showOverlay; }
    bool ShowOverlayBorder() const { return m_options.showOverlayBorder; }
    bool DottedQR() const { return m_dotted; }
    const QImage& Overlay() const { return m_options.overlay; }
    QRImageTarget* QRImage() const { return m_target; }

    void SetQRText(const QString& text);
    void SetVersion(int version); // clamped to 1..40
    void SetAutoVersion(bool on);
    void SetQuietZone(int modules); // clamped to 0..10
    void SetZoom(int pixelsPerModule); // clamped to 1..100
    void SetBlur(int passes); // clamped to 0..10
    void SetColor0(const QColor& colour);
    void SetColor1(const QColor& colour);
    void SetShowBorder(bool on);
    void SetShowOverlay(bool on);
    void SetShowOverlayBorder(bool on);
    void SetDottedQR(bool on);
    void SetOverlay(const QImage& overlay);
    // The target is not owned; it receives the current picture at once and after every generation.
    void SetQRImage(QRImageTarget* target);

    // Builds the symbol and the pictures from the current properties and hands the current
    // picture to the target. With no symbol (empty text, text too long) the pictures are null.
    void GenerateQR();

    // Regenerates and draws the square-module picture with its top-left corner at (x, y).
    void QRDrawCanvas(QPainter& canvas, int x, int y);

    // The symbol in use; null when there is none.
    const qr::QRSymbol& Symbol() const { return m_symbol; }
    // The version the symbol uses (0 without a symbol); differs from Version() when the text needs
    // a larger one or AutoVersion is on.
    int SymbolVersion() const { return m_symbol.version; }

    // The current picture: the dotted one with DottedQR, else the square one.
    QImage Picture() const { return m_dotted ? DottedPicture() : m_square; }
    const QImage& SquarePicture() const { return m_square; }
    // Drawn on first use after each generation: dots are much dearer than squares.
    const QImage& DottedPicture() const;

private:
    template <typename T> void Change(T& property, const T& value);

    QString m_text;
    int m_version = 0;
    bool m_autoVersion = true;
    bool m_dotted = false;
    qr::RenderOptions m_options;
    QRImageTarget* m_target = nullptr;

    qr::QRSymbol m_symbol;
    QImage m_square;
    mutable QImage m_dottedPicture;
    mutable bool m_dottedCurrent = false;
};

} // namespace pardex
