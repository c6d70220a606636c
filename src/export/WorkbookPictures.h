#pragma once
// The pictures of a workbook export: product pictures (photo, line drawing, symbol) from the media
// chain of the detail view (customer folder, picture archive, cache, site), QR-code pictures from
// the program's own encoder, and where a picture sits in its cell.

#include "detail/Media.h"
#include "detail/ProductMedia.h"

#include <QByteArray>
#include <QHash>
#include <QSize>
#include <QString>

namespace pardex {

class MediaFetcher;
struct ProductRecord;

// An encoded picture (PNG or JPEG) and its size in pixels; null when there is none.
struct WorkbookPicture {
    QByteArray Bytes;
    QSize Size;
    bool IsNull() const { return Bytes.isEmpty() || Size.isEmpty(); }
};

// Where the exporter gets product pictures from.
class ExportPictureSource {
public:
    virtual ~ExportPictureSource() = default;
    // The photo (Photo), line drawing (SmallPicture) or symbol (Symbol) of a product row.
    virtual WorkbookPicture Picture(MediaKind kind, const ProductRecord& row) = 0;
};

// The detail view's chain through a MediaFetcher (Fetch on the calling thread). Each picture is
// fetched once per export, however many lines show it.
class FetcherPictureSource : public ExportPictureSource {
public:
    FetcherPictureSource(MediaFetcher& fetcher, ProductMediaContext context);
    WorkbookPicture Picture(MediaKind kind, const ProductRecord& row) override;

private:
    MediaFetcher& m_fetcher;
    ProductMediaContext m_context;
    QHash<QString, WorkbookPicture> m_had;
};

// The QR code of a text as a PNG picture (square modules, two pixels each, four-module quiet
// zone); null for an empty text or one too long for a QR code.
WorkbookPicture QrPicture(const QString& text);

// Sizes in the workbook's units. Column widths are in characters of the default font (7 pixels,
// plus 5 pixels of padding), row heights in points (4/3 pixel).
int ColumnWidthPixels(double width);
double RowHeightPixels(double points);

// The scale that gives a picture the height of 40 points, keeping its aspect ratio.
double ScaleToFortyPoints(QSize size);

// The offset (pixels) that centres a length in a cell length; never negative.
int CentredOffset(double cellPixels, double pictureLength);

} // namespace pardex
