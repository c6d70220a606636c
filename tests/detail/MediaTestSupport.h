#pragma once
// Small pictures and archives for the media tests.

#include "catalogue/ArchiveWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>

namespace pardex::test {

// A w x h picture in the given format ("PNG", "JPEG").
inline QByteArray EncodedPicture(const char* format, int w = 8, int h = 6, QColor colour = Qt::blue)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A real PNG file whose header is rewritten to announce width x height pixels (CRC fixed up): a
// small file that would decode into a huge picture.
inline QByteArray BombPng(quint32 width, quint32 height)
{
    QByteArray png = EncodedPicture("PNG", 4, 4);
    // Signature (8), IHDR length (4), "IHDR" (4), width, height, ...; the CRC covers type and data.
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    qToBigEndian(ZipCrc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

} // namespace pardex::test
