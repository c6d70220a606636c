/*
 * Maps a product row and the customer context to the request the media fetcher gets for each
 * picture kind, and to the web addresses the view remembers. Kind "A" rows always point at a
 * customer file named after the part number. Other rows may use the selected customer key's file
 * when it exists; otherwise they fall back to the row's catalogue identifier, which the fetcher
 * resolves through the archive, the cache and the site.
 */
#include "detail/ProductMedia.h"

#include "detail/CustomerPictures.h"

#include <QFileInfo>

namespace pardex {

namespace {

bool IsAdditional(const ProductRecord& row)
{
    return row.OrderKind == QLatin1String("A");
}

// The selected key's file (photo or symbol) when it names one that exists.
QString KeyFile(const ProductMediaContext& context, bool symbol)
{
    // Without a selected key there is no key file, and the catalogue picture is used.
    if (!context.SelectedKey)
        return {};
    const QString& keyPath = symbol ? context.SelectedKey->SymbolPath : context.SelectedKey->PhotoPath;
    const QString path = SearchKeyPictureFile(keyPath, context.ProgramFolder, context.CustomerFolder);
    // A key path that does not resolve, or that names a missing file, gives an empty string, so
    // the caller falls back to the catalogue identifier.
    return !path.isEmpty() && QFileInfo::exists(path) ? path : QString();
}

MediaRequest Catalogue(MediaKind kind, const QString& id)
{
    // With no customer file, the fetcher takes the archive, cache and site steps for the
    // identifier.
    return MediaRequest {kind, id, {}};
}

MediaRequest Customer(MediaKind kind, const QString& file)
{
    // A customer picture with no file stays empty: no identifier to fall back on.
    return MediaRequest {kind, {}, file};
}

} // namespace

MediaRequest SmallPictureRequest(const ProductRecord& row, const ProductMediaContext& context)
{
    if (IsAdditional(row))
        return Customer(MediaKind::SmallPicture, AdditionalPictureFile(context.CustomerFolder, row.PartNo, false));
    // Kind "F" rows skip the key file for the small picture and the symbol; PhotoRequest checks no
    // kind.
    if (row.OrderKind != QLatin1String("F")) {
        if (const QString file = KeyFile(context, false); !file.isEmpty())
            return Customer(MediaKind::SmallPicture, file);
    }
    return Catalogue(MediaKind::SmallPicture, row.SigId);
}

MediaRequest SymbolRequest(const ProductRecord& row, const ProductMediaContext& context)
{
    if (IsAdditional(row))
        return Customer(MediaKind::Symbol, AdditionalPictureFile(context.CustomerFolder, row.PartNo, true));
    if (row.OrderKind != QLatin1String("F")) {
        if (const QString file = KeyFile(context, true); !file.isEmpty())
            return Customer(MediaKind::Symbol, file);
    }
    return Catalogue(MediaKind::Symbol, row.SymId);
}

MediaRequest HiResSymbolRequest(const ProductRecord& row, const ProductMediaContext& context)
{
    if (IsAdditional(row))
        return Customer(MediaKind::HiResSymbol, AdditionalPictureFile(context.CustomerFolder, row.PartNo, true));
    // The hi-res symbol never comes from a key file: it comes only from the customer file of kind
    // "A" or from SYM_.
    return Catalogue(MediaKind::HiResSymbol, row.SymId);
}

MediaRequest PhotoRequest(const ProductRecord& row, const ProductMediaContext& context)
{
    if (IsAdditional(row))
        return Customer(MediaKind::Photo, AdditionalPictureFile(context.CustomerFolder, row.PartNo, false));
    if (const QString file = KeyFile(context, false); !file.isEmpty())
        return Customer(MediaKind::Photo, file);
    return Catalogue(MediaKind::Photo, row.PicId);
}

MediaRequest ProductMediaRequest(MediaKind kind, const ProductRecord& row, const ProductMediaContext& context)
{
    switch (kind) {
    case MediaKind::SmallPicture:
        return SmallPictureRequest(row, context);
    case MediaKind::Symbol:
        return SymbolRequest(row, context);
    case MediaKind::HiResSymbol:
        return HiResSymbolRequest(row, context);
    case MediaKind::Photo:
        // Photo leaves the switch, so a kind outside the four cases also gets the photo request.
        break;
    }
    return PhotoRequest(row, context);
}

RememberedMediaAddresses RememberedAddressesFor(
    const ProductRecord& row, const QString& siteBase, const QString& fileServerBase)
{
    RememberedMediaAddresses a;
    // Additional products have their pictures from customer files, not from the site.
    if (IsAdditional(row)) {
        // Kind "A" keeps only the DXF address, built from the part number; the picture addresses
        // stay empty.
        a.Dxf = SymbolDxfAddress(fileServerBase, row.PartNo);
        return a;
    }
    a.SmallPicture = MediaAddress(siteBase, MediaKind::SmallPicture, row.SigId);
    a.Photo = MediaAddress(siteBase, MediaKind::Photo, row.PicId);
    a.HiResSymbol = MediaAddress(siteBase, MediaKind::HiResSymbol, row.SymId);
    a.Dxf = SymbolDxfAddress(fileServerBase, row.SymId);
    return a;
}

QStringList CustomerPictureFolders(const ProductMediaContext& context)
{
    QStringList folders;
    // The customer folder comes first, and an empty folder is left out, so the list can be empty.
    if (!context.CustomerFolder.isEmpty())
        folders << context.CustomerFolder;
    if (!context.ProgramFolder.isEmpty())
        folders << context.ProgramFolder;
    return folders;
}

} // namespace pardex
