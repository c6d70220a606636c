#pragma once
// The whole detail area of the main window as plain data, gathered from the main window's state:
// the product toolbar, link labels, banner, stars, app button, filter-9 badge, additional
// information and alternatives (DetailViewState), the pictures to fetch for the focused row and
// the addresses remembered for the copy menu, the captions of the buttons and links in the current
// language, the custom buttons of "AdditionalSettings.txt" and the picture-archive button. The
// widget DetailArea renders it; nothing here needs a widget.

#include "app/AdditionalSettings.h"
#include "app/ConfigurationCheckState.h"
#include "detail/DetailViewState.h"
#include "detail/MediaFetcher.h"
#include "detail/ProductMedia.h"
#include "services/WebServices.h"

#include <QList>
#include <QString>

namespace pardex {

class MainFormState;

// The captions of the area in the current language.
struct DetailAreaCaptions {
    QString Documentation; // 17
    QString DataSheet; // 18
    QString Accessories; // 19
    QString Cad; // 20
    QString Photo; // 21
    QString Drawing; // 22
    QString Symbol; // 23
    QString SpareParts; // 24
    QString Basket; // 25
    QString Copy; // 28
    QString Manual; // 29
    QString ReverseAccessories; // 148
    QString Configure; // 149
    QString ShippingDate; // 117
    QString ReliabilityDataSheet; // 216
    QString Compare; // 208
    QString GetLocalPictures; // 225
    QString DownloadSuccessful; // 230
    QString RestartNow; // 231
    QString Download; // 31
    QString Eplan; // "EPLAN"
    QString CheckConfiguration; // "✔"
    QString CheckConfigurationHint; // what the check button does
    QString CopyAll;
    QString EditID1TextHint; // "Part no. / Type": EditID1's hint while it is empty
};

struct DetailAreaModel {
    DetailViewState View;
    DetailAreaCaptions Captions;
    LinkContext Links; // the links' context in the current language
    bool HasProduct = false;
    // BtnAdd2Basket and the basket link: not in a dealer edition outside its basket language.
    bool BasketButtonShown = true;
    QString PartNo;
    LinkProduct Product; // the part number's facts for the links (outdated, reliability listed)
    QString TypeCode; // as LabelTypeCode shows it
    QString Description;
    // The pictures of the focused row: small picture and symbol are fetched on every refresh, the
    // hi-res symbol and the photo when their panel is open.
    MediaRequest SmallPicture;
    MediaRequest Symbol;
    MediaRequest HiResSymbol;
    MediaRequest Photo;
    RememberedMediaAddresses Addresses;
    // A click on the symbol opens the hi-res symbol, except for products of a protected customer
    // file (and without a symbol).
    bool HiResSymbolAllowed = false;
    // Top features and the quick data sheet of the enlarged photo (not for additional products).
    bool TopFeaturesWanted = false;
    ServiceContext Services;
    // The custom buttons shown (SpeedButtonAdd1..20), in button order.
    QList<QuickStartEntry> QuickStart;
    // ButtonGetLocalPIC: shown while no local picture archive is open.
    bool GetLocalPicturesVisible = false;
    QString PictureArchiveName; // "202302.PIC"
    QString PictureArchiveAddress;
    // The delivery-date request: ID codes as the kind asks (kind "F": the input boxes; the length
    // kinds: the type code with the length), and the caption before a query.
    QString DeliveryId1;
    QString DeliveryId2;
    QString Quantity;
    QString ShippingCaption; // "Shipping date [United Kingdom]"
    // The catalogue documents of the product (entries of "202302.CAT") and its data sheet entry
    // (of "202302.DAT"); empty where the archive is not open.
    QStringList DocumentEntries;
    QString DataSheetEntry;
    // BtnCheckConfiguration: the state of the last check while its product and codes are shown.
    ConfigCheckState CheckState = ConfigCheckState::Neutral;
    QString Filter9Caption; // "E", or the filter's hint when it shows its description
    QString Filter9Link;
    QString Filter9Hint;
};

// Gathers the area from the main window's state (the focused row, inputs, language, customer
// data, catalogue archives, additional settings).
DetailAreaModel BuildDetailArea(MainFormState& state);

} // namespace pardex
