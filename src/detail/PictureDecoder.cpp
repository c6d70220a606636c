/*
 * Checks outside pictures against PictureLimits in order of cost: byte count, then a format named
 * by the leading bytes, then the header's dimensions, and only then a full decode.
 */
#include "detail/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>

namespace pardex {

const char* SniffPictureFormat(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "PNG";
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "JPEG";
    if (bytes.startsWith("BM") && bytes.size() > 26)
        return "BMP";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "GIF";
    return nullptr;
}

std::optional<QImage> DecodePicture(const QByteArray& bytes, const PictureLimits& limits)
{
    if (bytes.isEmpty() || bytes.size() > limits.MaxBytes)
        return std::nullopt;
    const char* format = SniffPictureFormat(bytes);
    if (!format)
        return std::nullopt;
    QByteArray data = bytes; // shared, not copied
    // QBuffer needs a non-const array, hence the local.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // The reader keeps to the sniffed format and does not guess another from the content.
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    // The pixel count is computed in 64 bits. With the default limits, 5000 x 4000 passes the side
    // check but is refused at 20,000,000 pixels.
    if (!size.isValid() || size.isEmpty() || size.width() > limits.MaxSide || size.height() > limits.MaxSide
        || qint64(size.width()) * size.height() > limits.MaxPixels)
        return std::nullopt;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}

} // namespace pardex
