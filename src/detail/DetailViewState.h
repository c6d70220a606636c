#pragma once
// What the detail view shows besides the labels of DetailView: the product toolbar (which buttons
// are visible and enabled, by product kind), every link label, the banner of outdated and
// additional products, the core-range star and "★ Standard", the additional-information labels
// with their highlight colours, the configure button's caption and the window title. Plain data,
// computed whole from the focused row and a few facts; the window only renders it.

#include "catalogue/ProductRecord.h"
#include "detail/LinkBuilder.h"
#include "search/SearchState.h"

#include <QColor>
#include <QList>
#include <QString>

#include <array>

namespace pardex {

struct CustomerSearchKeys;

// The product toolbar and the buttons and menu items that follow it.
struct DetailToolbar {
    bool BtnDocumentationEnabled = false;
    bool BtnDataSheetEnabled = false;
    bool BtnCADEnabled = false;
    bool BtnCopyAllEnabled = false;
    bool ButtonAdd2SchemexEnabled = false;
    bool BtnAdd2BasketEnabled = false;
    bool BtnReverseAccessoriesEnabled = false;
    bool BtnSparePartsEnabled = false;
    bool BtnUserManualEnabled = false;
    bool BtnAccessoriesEnabled = false;
    bool BtnDeliveryDateVisible = false;
    bool BtnFioriVisible = false;
    bool BtnConfigureVisible = false;
    bool BtnCheckConfigurationVisible = false;
    bool LabelSearchSPVisible = false;
    bool ToolBarRelDataSheetVisible = false;
    bool ToolBarMainVisible = false;
    bool QuickDatasheetVisible = false;
    bool MenuItemCADOnlineEnabled = false;
    bool BtnCompareMultiEnabled = false;
    bool BtnCADCompareEnabled = false;
    // The drawing-program button stays hidden until its hand-over exists.
    bool ButtonAdd2SchemexVisible = false;

    friend bool operator==(const DetailToolbar&, const DetailToolbar&) = default;
};

// The link labels: empty where the label has no link.
struct DetailLinks {
    QString Documentation; // LnkLabelDocumentation
    QString DataSheet; // LnkLabelDatasheet
    QString RelDataSheet; // LnkLabelRelDatasheet
    QString Manual; // LnkLabelManual
    QString Eplan; // LnkLabelEPLAN
    QString Accessories; // LnkLabelAccessories
    QString Photo; // LabelPhoto
    QString Drawing; // LabelDrawing
    QString Symbol; // LabelSymbol
    QString SpareParts; // LnkLabelSpareParts
    QString Cad; // LnkLabelCAD
    QString Basket; // LabelAdd2OnlineBasket
    QString RevAccessories; // LnkLabelRevAccessories
    QString ProductPage; // LabelSearch
    QString SearchSP; // LabelSearchSP
    QString Fiori; // BtnFiori (internal users): the Fiori material page
    QString DocumentSearch; // LabelDOCIX (internal users): the internal document search
};

// One additional-information column as the customer file defines it.
struct AddInfoColumnView {
    bool Defined = false;
    QString Title;
    QString DefaultValue; // the value that is not highlighted
    QColor Highlight {Qt::white};
};

struct AddInfoLabelView {
    bool Defined = false;
    QString Text; // Label_Add_Info<i>: title, one blank, value
    QString Raw; // Label_Add_Info<i>_Helper
    QColor Colour {Qt::white};
    // Column 4 holding alternatives: red and underlined (its menu offers the alternatives).
    QColor FontColour; // invalid: the normal text colour
    bool Underlined = false;
};

// One alternative of additional-information column 4 ("part;type;part;type;…", at most four) and
// the captions of its menu items.
struct AlternativeView {
    QString PartNo;
    QString TypeCode; // with the current length built in while the length box is shown
    QString CopyCaption; // title + " i: " + type (MenuItemCopyAddInfo4, MenuItemCopyAlternative2..4)
    QString PartNoCopyCaption; // copy word + ": '" + part number + "'"
    QString CopyAllCaption; // copy word + ": '" + part number + " " + type + "'"
    QString CompareCaption; // compare word + ":  " + current type + " 🔄 " + type
};

// The alternatives of one column-4 value; lengthVisible: the length box is shown, so each type
// code takes length (FillLength). Empty pairs end the list; at most four are read.
QList<AlternativeView> AlternativesOf(const QString& value, bool lengthVisible, const QString& length,
    const QString& title, const QString& copyWord, const QString& compareWord, const QString& currentType);
// The text of Label_Add_Info4 for alternatives: title + ": " + type 1 for one; with more, one
// line per alternative ("title 1: type", "title 2: type", …).
QString AlternativesLabelText(const QString& title, const QList<AlternativeView>& alternatives);

// The links an additional product carries in its customer line.
struct AdditionalProductLinks {
    QString DataSheet; // column 6
    QString Documentation; // column 4
    QString Manual; // the row's manual link (its symbol column)
    QString Search; // the row's search link (its photo column)
};
// The links of an additional product's row: column 6 (Extra), column 4 (PicId) and its symbol column.
AdditionalProductLinks AdditionalProductLinksOf(const ProductRecord& row);

// A product key the live search resolved online. While EditID1 still holds what the resolution
// left there, the support-search label, the spare-parts link and, for a recognised key, the manual
// link name the key; an unrecognised key shows the empty view.
struct ResolvedProductKey {
    QString Key;
    bool Recognised = false;
    QString Input; // EditID1 right after the resolution

    bool Applies(const QString& editId1) const { return !Key.isEmpty() && editId1 == Input; }
    bool Unrecognised(const QString& editId1) const { return !Recognised && Applies(editId1); }
};

struct DetailViewInput {
    const ProductRecord* Row = nullptr; // the focused row; null: none
    LinkContext Links;
    LinkProduct Product; // LinkProduct::Of the row's part number
    bool InternalUser = false;
    bool SapConnection = false; // the SAP connection preference ("ShowSAP")
    QString EditID1;
    QString EditID2;
    bool EditID2Visible = false;
    QString Edit_X; // the length box
    QString Quantity = QStringLiteral("1"); // EditNo
    QString TitleSuffix;
    // Outdated products (kind "O"): the banner caption and its colours.
    QString OutdatedCaption;
    QColor OutdatedBackground {0xFF, 0xEB, 0xF3};
    QColor OutdatedFont {0xD0, 0x00, 0x19};
    // Additional products (kind "A"): the group's name and colours (first: font, second: background).
    QString GroupName;
    QColor GroupFont;
    QColor GroupBack;
    QColor PanelColour; // the view's panel colour as DetailView computed it
    QString ConfigurePrefix; // caption prefix of BtnConfigure
    QString SearchForCaption; // LabelSearchFor
    QString EditID1TextHint; // the text hint of EditID1 (shown while the box is empty)
    QString SearchLabelCaption; // the caption of the search label beside EditID1
    std::array<AddInfoColumnView, 9> AddInfoColumns {};
    // Column 4 holds alternatives (its customer file says so and may).
    bool AddInfo4Alternatives = false;
    QString CopyWord; // the copy suffix of menu captions ("Copy")
    QString CompareWord; // the caption prefix of the compare items ("Compare")
    // The app button as the search left it, and whether the part number is in the app-depot list.
    AppButtonState AppButton;
    bool AppDepotListed = false;
    // The badge of product filter 9, when the product-filter file enables it.
    bool Filter9BadgeEnabled = false;
    // The customer number LabelPartNo shows instead of the part number (CustomerNumberShown).
    QString CustomerNumber;
    // A product key resolved online whose result is shown (ResolvedProductKey::Applies); without a
    // row it was not recognised.
    QString ProductKey;
};

struct DetailViewState {
    bool HasProduct = false;
    QString LabelPartNo; // the part number, or the customer number in the customer-number display mode
    DetailToolbar Toolbar;
    DetailLinks Links;
    bool BannerVisible = false; // PanelOutdatedProducts
    QString BannerCaption;
    QColor BannerBackground;
    QColor BannerFont;
    bool LabelStarVisible = false;
    bool LabelStar3Visible = false; // "★ Standard"
    QString SearchSPCaption; // the caption of LabelSearchSP without a product
    QString SearchButtonHint; // the hint of the search button RightButton
    // The start of the captions of the search button's menu items (CopySearch, OutlookSearch and
    // the browser items): the hint, or the support-search caption for an unrecognised product key.
    QString SearchMenuCaption;
    QString ConfigureCaption; // BtnConfigure, kind "F"
    std::array<AddInfoLabelView, 9> AddInfo {};
    QList<AlternativeView> Alternatives; // column 4 in alternatives mode
    QString WindowTitle;
    // The panel colour: the input's, for additional products their group's first colour.
    QColor PanelColour;
    AppButtonState AppButton; // BtnAppDepot
    bool Filter9Visible = false; // LnkLabelFilter9
    // Internal users: ImageDOCIX (opens LabelDOCIX's link) and, with the SAP connection on and
    // the documentation button enabled, ImageSAP (the product in the SAP GUI).
    bool ImageDOCIXVisible = false;
    bool ImageSAPVisible = false;
};

// The customer number LabelPartNo shows for row in the customer-number display mode
// ("ShowFastType" of the search-key file): the number of the key marked in the customer-number box
// (keyIndex) when that key belongs to the row's part number. Rows of kind "X" keep their part
// number (their key gives the length box its length instead). Empty when the part number shows.
QString CustomerNumberShown(const CustomerSearchKeys* keys, int keyIndex, const ProductRecord& row);

// The hint of the search button: the text hint of EditID1, " (" + what the button searches + "):",
// then EditID1 and, while the second box shows, EditID2, each on a line of its own ("\n\r").
// Without a product the button searches the support portal ("Support Portal"), else what the
// search label names. For an unrecognised product key: the hint, " (Support Portal):", "\n\r" and
// the key.
QString SearchButtonHint(const DetailViewInput& in);

// The captions of the search button's menu items: caption + " -> " + suffix, for the suffixes the
// copy word, "Outlook" and the browsers' names.
QString SearchMenuItemCaption(const QString& caption, const QString& suffix);

DetailViewState BuildDetailViewState(const DetailViewInput& in);

} // namespace pardex
