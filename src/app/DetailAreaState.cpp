/*
 * Assembles the detail area's plain-data model from the main window's state in one pass. Captions
 * come from program-string lines of the current language. The focused row, input boxes, customer
 * data and additional settings fill a DetailViewInput, which BuildDetailViewState turns into the
 * view. The same inputs then yield the picture requests, delivery-date codes and archive entries
 * for that row. Dealer-edition rules are applied to the built view afterwards. Without a language,
 * or without a focused product, the row-specific parts stay at their defaults.
 */
#include "app/DetailAreaState.h"

#include "BuildInfo.h"
#include "app/MainFormState.h"
#include "app/StartupExtras.h"
#include "base/Environment.h"
#include "base/SiteSettings.h"
#include "catalogue/ProductModel.h"
#include "catalogue/ProgramStrings.h"
#include "customerdata/CustomerData.h"
#include "detail/ArchiveDocuments.h"
#include "detail/LinkBuilder.h"
#include "detail/Media.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>

namespace pardex {

namespace {

// Program-string lines of the area's captions.
constexpr int LineDocumentation = 17;
constexpr int LineDataSheet = 18;
constexpr int LineAccessories = 19;
constexpr int LineCad = 20;
constexpr int LinePhoto = 21;
constexpr int LineDrawing = 22;
constexpr int LineSymbol = 23;
constexpr int LineSpareParts = 24;
constexpr int LineBasket = 25;
constexpr int LineCopy = 28;
constexpr int LineDownload = 31; // "Instant Download from Internet"
constexpr int LineSearchForCaption = 27; // LabelSearchFor
constexpr int LineSearchLabel = 13; // "Search", the label beside EditID1
constexpr int LinePartNo = 14;
constexpr int LineType = 44;
constexpr int LineManual = 29;
constexpr int LineReverseAccessories = 148;
constexpr int LineConfigure = 149;
constexpr int LineCompare = 208;
constexpr int LineCountryName = 202;
constexpr int LineReliability = 216;
constexpr int LineGetLocalPictures = 225;
constexpr int LineDownloadSuccessful = 230;
constexpr int LineRestartNow = 231;

// Reads each caption from its program-string line. EPLAN and the check captions are the same fixed
// strings in every language, and CopyAll is the copy caption followed by " *".
DetailAreaCaptions CaptionsOf(const LanguageState& l)
{
    DetailAreaCaptions c;
    c.Documentation = l.ProgramString(LineDocumentation);
    c.DataSheet = l.ProgramString(LineDataSheet);
    c.Accessories = l.ProgramString(LineAccessories);
    c.Cad = l.ProgramString(LineCad);
    c.Photo = l.ProgramString(LinePhoto);
    c.Drawing = l.ProgramString(LineDrawing);
    c.Symbol = l.ProgramString(LineSymbol);
    c.SpareParts = l.ProgramString(LineSpareParts);
    c.Basket = l.ProgramString(LineBasket);
    c.Copy = l.ProgramString(LineCopy);
    c.Manual = l.ProgramString(LineManual);
    c.ReverseAccessories = l.ProgramString(LineReverseAccessories);
    c.Configure = l.ProgramString(LineConfigure);
    c.ShippingDate = l.ProgramString(ProgramStringLine::ShippingDate);
    c.ReliabilityDataSheet = l.ProgramString(LineReliability);
    c.Compare = l.ProgramString(LineCompare);
    c.GetLocalPictures = l.ProgramString(LineGetLocalPictures);
    c.DownloadSuccessful = l.ProgramString(LineDownloadSuccessful);
    c.RestartNow = l.ProgramString(LineRestartNow);
    c.Download = l.ProgramString(LineDownload);
    c.Eplan = QStringLiteral("EPLAN");
    c.CheckConfiguration = QStringLiteral("✔");
    c.CheckConfigurationHint = QStringLiteral("Check the code with the configurator");
    c.CopyAll = c.Copy + QStringLiteral(" *");
    // What EditID1 takes: part numbers and type codes (ID codes and keys are searched too).
    c.EditID1TextHint = l.ProgramString(LinePartNo) + QStringLiteral(" / ") + l.ProgramString(LineType);
    return c;
}

// The additional-products group of a row of kind "A" (tree node 8,999 + g, g = 1 … 10).
const AdditionalProductGroup* GroupOf(const ProductRecord& row, const AdditionalProducts* products)
{
    if (!products)
        return nullptr;
    // For example, a TreePath[0] of 9003 gives g 4 and Groups[3]. Any first node outside 9000 to
    // 9009 gives null, as does a missing product set.
    const int g = row.TreePath[0] - 8999;
    return g >= 1 && g <= 10 ? &products->Groups[size_t(g - 1)] : nullptr;
}

} // namespace

DetailAreaModel BuildDetailArea(MainFormState& state)
{
    DetailAreaModel m;
    // With no language selected yet, the default model is returned, with no captions and no
    // product.
    if (state.LanguagePosition() < 0)
        return m;
    const LanguageState& language = state.Language();
    const DetailView& d = state.Detail();
    const SearchInputs& inputs = state.Inputs();
    const Catalogue& catalogue = state.CatalogueData();
    ProductList& list = state.List();
    const CustomerDataSource& customer = state.Customer();
    const SiteSettings& site = SiteSettings::Current();
    m.Captions = CaptionsOf(language);

    DetailViewInput in;
    const RowId row = list.FocusedRow();
    // Uses the same focus test as the configuration check: a row counts only while the detail view
    // shows a product.
    const ProductRecord* record = row != NoRow && list.IsRow(row) && d.HasProduct ? &list.Record(row) : nullptr;
    in.Row = record;
    // The product key reaches the links only when it applies to the text in EditID1.
    if (state.ProductKey().Applies(inputs.EditID1))
        in.ProductKey = state.ProductKey().Key;
    in.Links = LinkContext::From(language.Values(), site, ProductRangeFromSetting(state.Preferences().ProductRange),
        QDate::currentDate(), QLocale::system());
    in.InternalUser = state.InternalUser();
    in.SapConnection = state.Preferences().ShowSAP;
    in.EditID1 = inputs.EditID1;
    in.EditID2 = inputs.EditID2;
    in.EditID2Visible = inputs.EditID2Visible;
    in.Edit_X = inputs.Edit_X;
    // An empty quantity box orders one piece.
    in.Quantity = d.EditNo.isEmpty() ? QStringLiteral("1") : d.EditNo;
    const QString suffix = state.Additional().CaptionSuffix;
    // The suffix gets a leading blank only when present, so an empty suffix adds nothing to the
    // title.
    in.TitleSuffix = suffix.isEmpty() ? QString() : u' ' + suffix;
    in.OutdatedCaption = language.ProgramString(ProgramStringLine::PhasedOutProducts);
    in.PanelColour = d.PanelColour;
    in.ConfigurePrefix = m.Captions.Configure;
    in.SearchForCaption = language.ProgramString(LineSearchForCaption);
    in.EditID1TextHint = m.Captions.EditID1TextHint;
    in.SearchLabelCaption = language.ProgramString(LineSearchLabel);
    in.CopyWord = m.Captions.Copy;
    in.CompareWord = m.Captions.Compare;
    in.AppButton = inputs.BtnAppDepot;
    for (int i = 0; i < 9; ++i) {
        const AddInfoColumnLook& look = state.AddInfoColumns()[size_t(i)];
        // The looks of the nine customer columns are copied into the view input, index for index.
        in.AddInfoColumns[size_t(i)] = AddInfoColumnView {look.Active, look.Title, look.EmptyValue, look.Colour};
    }
    if (const CustomerData* files = state.CustomerFiles()) {
        const AddInfoColumn& fourth = files->Column(4);
        // Column 4 offers alternatives only when it is active, asks for them, and they are usable.
        in.AddInfo4Alternatives = fourth.Active && fourth.ShowAlternatives && fourth.AlternativesUsable;
    }
    const ProductFilterInfo* filter9 = customer.ProductFilter(9);
    in.Filter9BadgeEnabled = filter9 != nullptr;
    if (filter9) {
        // The badge reads "E" unless the filter shows its description, in which case it shows the
        // hint.
        m.Filter9Caption = filter9->ShowDescriptionOnImage ? filter9->Hint : QStringLiteral("E");
        m.Filter9Link = filter9->Link;
        m.Filter9Hint = filter9->Hint;
    }

    const AdditionalProducts* additional = customer.AdditionalProductData();
    if (record) {
        in.Product = LinkProduct::Of(catalogue, list, record->PartNo);
        // The app code is passed only while the app button shows image 1; otherwise it is empty.
        in.Product.AppCode = inputs.BtnAppDepot.ImageIndex == 1 ? inputs.BtnAppDepot.Caption : QString();
        // The table's presence is checked first, so a catalogue without it lists nothing.
        in.AppDepotListed
            = catalogue.HasTable(u"PartNo_AppDepot") && catalogue.Table(u"PartNo_AppDepot").Contains(record->PartNo);
        in.CustomerNumber = CustomerNumberShown(customer.SearchKeys(), state.CustomerNumberIndex(), *record);
        // Additional products: the group's banner and colours; a part number beginning with "-"
        // shows the group's name.
        if (record->OrderKind == u"A" || record->PartNo.startsWith(u'-')) {
            if (const AdditionalProductGroup* group = GroupOf(*record, additional)) {
                in.GroupName = group->Name;
                in.GroupFont = group->FontColour;
                in.GroupBack = group->BackColour;
            }
        }
    }
    m.View = BuildDetailViewState(in);
    // A dealer edition offers the online basket in one language only: its button and link go.
    m.BasketButtonShown = PrepareDealerElements(BuildDealerEdition(), language.Position()).BasketButtonShown;
    // When the basket is hidden, its link and the enabled button are cleared on the built view,
    // overriding what BuildDetailViewState set.
    if (!m.BasketButtonShown) {
        m.View.Links.Basket.clear();
        m.View.Toolbar.BtnAdd2BasketEnabled = false;
    }
    m.Links = in.Links;
    m.Product = in.Product;
    m.HasProduct = m.View.HasProduct;
    m.PartNo = d.LabelPartNo;
    m.TypeCode = d.LabelTypeCode;
    m.Description = d.LabelDESCRIPTION;

    // Pictures.
    m.GetLocalPicturesVisible = !catalogue.LocalPicturesAvailable;
    // The archive name is the catalogue stamp plus ".PIC", and its address is derived from the
    // file server base.
    m.PictureArchiveName = QString::fromLatin1(build::CatalogueStamp) + QStringLiteral(".PIC");
    m.PictureArchiveAddress = PictureArchiveAddress(site.FileServerBase, m.PictureArchiveName);
    m.Services
        = ServiceContext::FromLanguage(language.Values(), language.ProgramString(ProgramStringLine::OnRequest), site);
    m.Services.Online = state.Online();
    m.Services.Http.UserAgent = state.ClientIdentityValue().toUtf8();
    if (record) {
        ProductMediaContext media;
        media.CustomerFolder = state.CustomerDataFolder();
        media.ProgramFolder = state.ProgramFolder();
        const CustomerSearchKeys* keys = customer.SearchKeys();
        const int key = state.CustomerNumberIndex();
        // The selected customer key is passed only when the index lies within the loaded keys;
        // otherwise the media requests get none.
        if (keys && key >= 0 && key < keys->Keys.size())
            media.SelectedKey = &keys->Keys[key];
        m.SmallPicture = SmallPictureRequest(*record, media);
        m.Symbol = SymbolRequest(*record, media);
        m.HiResSymbol = HiResSymbolRequest(*record, media);
        m.Photo = PhotoRequest(*record, media);
        m.Addresses = RememberedAddressesFor(*record, in.Links.SiteBase, site.FileServerBase);
        const bool isAdditional = record->OrderKind == u"A";
        // A protected customer file blocks the hi-res symbol only for additional products. The
        // symbol also needs either an id or a customer file.
        const bool protectedFile = isAdditional && additional && additional->Protected;
        m.HiResSymbolAllowed = !protectedFile && (!m.HiResSymbol.Id.isEmpty() || !m.HiResSymbol.CustomerFile.isEmpty());
        // Top features need an online connection and a product that is not additional.
        m.TopFeaturesWanted = !isAdditional && state.Online();
        const QString& kind = record->OrderKind;
        m.Quantity = in.Quantity;
        if (kind == u"F") {
            m.DeliveryId1 = inputs.EditID1;
            m.DeliveryId2 = inputs.EditID2;
        } else if (kind == u"X" || kind == u"L" || kind == u"R") {
            // The length kinds send the type code as the first code and leave DeliveryId2 empty.
            // Other kinds send no codes.
            m.DeliveryId1 = d.LabelTypeCode;
        }
        // Documents are listed only when the local archive is open and the row has a document
        // reference.
        if (catalogue.LocalDocumentsAvailable && !record->DocRef.isEmpty())
            m.DocumentEntries = CatalogueDocumentEntries(QString::fromLatin1(record->DocRef));
        // Data sheets are looked up only in an open local archive, and never for kinds "A" or "O".
        if (catalogue.LocalDataSheetsAvailable && !isAdditional && kind != u"O")
            m.DataSheetEntry = pardex::DataSheetEntry(record->PartNo);
    }
    m.CheckState = ShownConfigCheckState(state);
    // For example, the caption "Shipping date" and the country "Germany" give "Shipping date
    // [Germany]".
    m.ShippingCaption = m.Captions.ShippingDate + QStringLiteral(" [") + language.ProgramString(LineCountryName) + u']';

    // Custom buttons with a command and a glyph.
    for (const QuickStartEntry& entry : state.Additional().QuickStart)
        if (entry.Visible)
            m.QuickStart.append(entry);
    return m;
}

} // namespace pardex
