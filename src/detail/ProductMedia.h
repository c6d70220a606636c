#pragma once
// Which picture the detail view asks for, per row: the rules of LoadSmallPicture, LoadSymbol,
// LoadHiResSymbol and LoadPhoto as MediaRequests for the fetcher, and the addresses the view
// remembers for the copy menu (hi-res symbol, DXF) and the enlarged photo.
//
//   small picture  kind "A": the customer photo file (AdditionalPictures/<part>.jpg|.png);
//                  other kinds: the selected customer key's photo file when the key panel is
//                  visible, the kind is not "F" and the file exists; else SIG_.
//   symbol         kind "A": the customer symbol file (<part>_SYM.jpg|.png); else the selected
//                  key's symbol file under the same conditions; else SYM_.
//   hi-res symbol  kind "A": the customer symbol file; else SYM_.
//   photo          kind "A": the customer photo file; else the selected key's photo file (any
//                  kind) when it exists; else PIC_.

#include "catalogue/CustomerDataSource.h"
#include "catalogue/ProductRecord.h"
#include "detail/MediaFetcher.h"

#include <QString>

namespace pardex {

struct ProductMediaContext {
    QString CustomerFolder; // the customer-data folder; empty: none
    QString ProgramFolder; // for "%exedir%" in key paths
    // The customer search key selected in the customer-number box while its panel is visible;
    // null otherwise.
    const AddSearchKey* SelectedKey = nullptr;
};

MediaRequest SmallPictureRequest(const ProductRecord& row, const ProductMediaContext& context);
MediaRequest SymbolRequest(const ProductRecord& row, const ProductMediaContext& context);
MediaRequest HiResSymbolRequest(const ProductRecord& row, const ProductMediaContext& context);
MediaRequest PhotoRequest(const ProductRecord& row, const ProductMediaContext& context);
// The request of one kind by the rules above.
MediaRequest ProductMediaRequest(MediaKind kind, const ProductRecord& row, const ProductMediaContext& context);

// The addresses remembered while a product is shown; empty where the product has no picture.
struct RememberedMediaAddresses {
    QString SmallPicture;
    QString HiResSymbol; // also the text of "Copy_SymbolPhoto"
    QString Dxf; // the text of "Copy_SymbolDXF"; kind "A" uses the part number for SYM_
    QString Photo;
};
RememberedMediaAddresses RememberedAddressesFor(
    const ProductRecord& row, const QString& siteBase, const QString& fileServerBase);

// The folders a customer picture file may lie in: the customer folder and the program's folder.
QStringList CustomerPictureFolders(const ProductMediaContext& context);

} // namespace pardex
