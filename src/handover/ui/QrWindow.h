#pragma once
// A small window that shows a link as a QR code, drawn by the program's own encoder, with the link
// under it and a button that copies the picture.

#include <QDialog>
#include <QImage>

#include "handover/CopyCommands.h"

class QLabel;

namespace pardex {

class QrWindow : public QDialog {
    Q_OBJECT
public:
    QrWindow(const QString& url, ClipboardMarks* marks, QWidget* parent = nullptr);

    const QImage& Picture() const { return m_picture; }
    // QRCopy…: the picture on the clipboard.
    void CopyPicture();

    // The QR picture of url as the link menus show it (4 pixels a module).
    static QImage PictureOf(const QString& url, int zoom = 4);

private:
    QImage m_picture;
    ClipboardMarks* m_marks;
};

} // namespace pardex
