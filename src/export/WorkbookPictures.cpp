/*
 * Supplies the pictures of a workbook export and the arithmetic for placing them. Product pictures
 * come through the media fetcher and are cached per export by a key built from the request. QR
 * codes are rendered by the program's encoder as monochrome PNG. The size helpers turn column
 * widths and row heights into pixels, so the exporter can scale a picture to 40 points and centre
 * it in its cell.
 */
#include "export/WorkbookPictures.h"

#include "catalogue/ProductRecord.h"
#include "detail/MediaFetcher.h"
#include "qr/QREncoder.h"
#include "qr/QRRenderer.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace pardex {

FetcherPictureSource::FetcherPictureSource(MediaFetcher& fetcher, ProductMediaContext context)
    : m_fetcher(fetcher)
    , m_context(std::move(context))
{
}

WorkbookPicture FetcherPictureSource::Picture(MediaKind kind, const ProductRecord& row)
{
    const MediaRequest request = ProductMediaRequest(kind, row, m_context);
    if (request.Id.isEmpty() && request.CustomerFile.isEmpty())
        return {};
    // A customer file takes precedence over the archive id. Its key is "file:" plus the file,
    // otherwise the kind name, a colon and the id, so the same id under two kinds stays apart.
    const QString key = request.CustomerFile.isEmpty() ? MediaKindName(kind) + u':' + request.Id
                                                       : QStringLiteral("file:") + request.CustomerFile;
    if (const auto it = m_had.constFind(key); it != m_had.cend())
        return *it;
    const MediaResult result = m_fetcher.Fetch(request);
    WorkbookPicture picture;
    if (result.Ok()) {
        picture.Size = result.Image.size();
        // The workbook takes PNG and JPEG; anything else the chain accepted is written as PNG.
        const bool pngOrJpeg = result.Bytes.startsWith("\x89PNG") || result.Bytes.startsWith("\xFF\xD8");
        if (pngOrJpeg) {
            picture.Bytes = result.Bytes;
        } else {
            // Re-encodes the decoded image, so the bytes always match the Size taken from it.
            QBuffer buffer(&picture.Bytes);
            buffer.open(QIODevice::WriteOnly);
            result.Image.save(&buffer, "PNG");
        }
    }
    // A failed fetch is stored as a null picture too, so later lines showing the same product do
    // not fetch it again.
    m_had.insert(key, picture);
    return picture;
}

WorkbookPicture QrPicture(const QString& text)
{
    const qr::QRSymbol symbol = qr::EncodeText(text);
    if (symbol.IsNull())
        return {};
    qr::RenderOptions options;
    options.zoom = 2;
    options.quietZone = 4;
    const QImage image = qr::RenderSquare(symbol.modules, options);
    if (image.isNull())
        return {};
    WorkbookPicture picture;
    picture.Size = image.size();
    QBuffer buffer(&picture.Bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_Mono).save(&buffer, "PNG");
    return picture;
}

// For example, a width of 8.43 gives int(59.51) + 5 = 64 pixels, and 0.5 gives int(6.5) = 6 pixels
// with no padding.
int ColumnWidthPixels(double width)
{
    if (width <= 0)
        return 0;
    if (width < 1)
        return int(width * 12 + 0.5);
    return int(width * 7 + 0.5) + 5;
}

double RowHeightPixels(double points)
{
    return points * 4.0 / 3.0;
}

// For example, a picture 80 pixels high gives 53.33 / 80 ≈ 0.67. A zero or negative height leaves
// the picture unscaled.
double ScaleToFortyPoints(QSize size)
{
    if (size.height() <= 0)
        return 1.0;
    return RowHeightPixels(40.0) / size.height();
}

// For example, a 64-pixel cell and a 40-pixel picture give 12. A picture larger than its cell is
// clamped to 0, not pulled left.
int CentredOffset(double cellPixels, double pictureLength)
{
    return std::max(0, int(std::lround((cellPixels - pictureLength) / 2.0)));
}

} // namespace pardex
