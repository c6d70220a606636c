#pragma once
// Decoding of pictures that come from outside the program (archive entries, cache files, replies
// of the web site, customer files) with limits, so that no input can make the program hold a
// huge picture: the encoded bytes are capped, the format must be one the content itself names
// (a page of HTML served as a picture is refused), and the dimensions are read from the header
// and checked before any pixel is decoded (a small file announcing 50,000 x 50,000 pixels, an
// "image bomb", is refused before memory for it is taken).

#include <QByteArray>
#include <QImage>

#include <optional>

namespace pardex {

struct PictureLimits {
    qint64 MaxBytes = qint64(16) * 1024 * 1024; // encoded size
    int MaxSide = 8192; // width and height, each
    qint64 MaxPixels = qint64(4096) * 4096; // width x height
};

// "PNG", "JPEG", "BMP" or "GIF" by the first bytes; nullptr when they name none of these.
const char* SniffPictureFormat(const QByteArray& bytes);

// The decoded picture; nullopt when the bytes are empty, too many, not a picture of a known format,
// announce dimensions beyond the limits or do not decode.
std::optional<QImage> DecodePicture(const QByteArray& bytes, const PictureLimits& limits = {});

} // namespace pardex
