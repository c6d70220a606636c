/*
 * Shows a link as a QR code in a dialog that deletes itself on close, with the whole address
 * beneath the code and a copy button. PictureOf renders the code through QRBarcode; LinkMenu's
 * submenu uses it as well. The picture is made once in the constructor. CopyPicture puts that same
 * image on the clipboard with the given marks.
 */
#include "handover/ui/QrWindow.h"

#include "handover/Handoff.h"
#include "qr/QRBarcode.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>

namespace pardex {

QImage QrWindow::PictureOf(const QString& url, int zoom)
{
    QRBarcode qr;
    qr.SetZoom(zoom);
    qr.SetQRText(url);
    return qr.SquarePicture();
}

QrWindow::QrWindow(const QString& url, ClipboardMarks* marks, QWidget* parent)
    : QDialog(parent)
    , m_picture(PictureOf(url))
    , m_marks(marks)
{
    setObjectName(QStringLiteral("QrWindow"));
    setWindowTitle(QStringLiteral("QR-Code"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("QRImage"));
    picture->setPixmap(QPixmap::fromImage(m_picture));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    // The whole link under the picture, broken anywhere (an address has no blanks to break at),
    // selectable, and as high as its lines, so that no part of it is cut off.
    auto* link = new QTextEdit(this);
    link->setObjectName(QStringLiteral("QRLink"));
    link->setReadOnly(true);
    link->setAcceptRichText(false);
    link->setPlainText(url);
    link->setFrameShape(QFrame::NoFrame);
    link->viewport()->setAutoFillBackground(false);
    link->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    link->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    link->setWordWrapMode(QTextOption::WrapAnywhere);
    // The text is at least 240 pixels wide: a picture 200 pixels wide still gets a 240-pixel text
    // under it.
    const int width = qMax(m_picture.width(), 240);
    link->setLineWrapMode(QTextEdit::FixedPixelWidth);
    link->setLineWrapColumnOrWidth(width);
    // Giving the document the wrap width lets size() report the wrapped height before the widget
    // is shown; the fixed height is that value rounded up plus 2 pixels.
    link->document()->setTextWidth(width);
    link->setFixedSize(width, qCeil(link->document()->size().height()) + 2);
    layout->addWidget(link);
    auto* copy = new QPushButton(QStringLiteral("QRCopy..."), this);
    copy->setObjectName(QStringLiteral("QRCopy"));
    connect(copy, &QPushButton::clicked, this, &QrWindow::CopyPicture);
    layout->addWidget(copy);
}

void QrWindow::CopyPicture()
{
    // A null picture puts nothing on the clipboard.
    if (m_picture.isNull())
        return;
    // Without marks, a local ClipboardMarks is passed and dropped after the call.
    ClipboardMarks none;
    PutImageOnClipboard(*QApplication::clipboard(), m_marks ? *m_marks : none, m_picture);
}

} // namespace pardex
