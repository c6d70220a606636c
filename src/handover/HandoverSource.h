#pragma once
// Fills the summary, the multi-product table and the basket page from the catalogue, the product
// list, the language and the customer data, as the detail view shows a product: the program and
// the command-line tool build the same texts from the same rows.

#include "catalogue/LanguageState.h"
#include "catalogue/ProductList.h"
#include "detail/LinkBuilder.h"
#include "handover/BasketPage.h"
#include "handover/MailDraft.h"
#include "handover/MultiProductTable.h"
#include "handover/ProductSummary.h"

#include <functional>

namespace pardex {

class Catalogue;
class CustomerDataSource;

// Program-string lines of the captions the hand-over texts use.
namespace HandoverLine {
inline constexpr int Language = 12;
inline constexpr int PartNo = 14;
inline constexpr int Quantity = 15;
inline constexpr int Documentation = 17;
inline constexpr int DataSheet = 18;
inline constexpr int Accessories = 19;
inline constexpr int Cad = 20;
inline constexpr int Photo = 21;
inline constexpr int Drawing = 22;
inline constexpr int Symbol = 23;
inline constexpr int SpareParts = 24;
inline constexpr int Basket = 25;
inline constexpr int Copy = 28;
inline constexpr int CompareProducts = 47;
inline constexpr int Manual = 29;
inline constexpr int Designation = 43;
inline constexpr int Type = 44;
inline constexpr int PackagingUnit = 144;
inline constexpr int Links = 177;
inline constexpr int CopyLink = 212;
inline constexpr int RelDataSheet = 216;
} // namespace HandoverLine

struct HandoverContext {
    const Catalogue& Tables;
    const ProductList& List;
    const LanguageState& Language;
    const CustomerDataSource& Customer;
    LinkContext Links;
    bool InternalUser = false;
};

// The product as the detail view holds it.
struct ProductChoice {
    const ProductRecord* Row = nullptr;
    QString EditID1; // empty: the type code
    QString EditID2;
    QString Length; // Edit_X
    QString Quantity; // EditNo; empty: the packaging unit
};

// The caption of a link label or product button (its object name: "LnkLabelDatasheet", "BtnCAD",
// …) in the current language: the title of its link menu's copies and mails.
QString LinkTitleOf(const QString& kind, const LanguageState& language);

// Whether additional-information column (1 … 9) goes into copies (loaded, and not kept off the
// clipboard by its file), and its title.
QString CopiedAddInfoTitle(const CustomerDataSource& customer, int column);

SummaryProduct BuildSummaryProduct(const HandoverContext& context, const ProductChoice& choice);
MultiProductRow BuildMultiProductRow(const HandoverContext& context, const ProductRecord& row);
MultiProductCaptions BuildMultiProductCaptions(const HandoverContext& context);
BasketPageCaptions BuildBasketPageCaptions(const LanguageState& language);
// The additional-products file was enciphered for a restricted audience.
bool AdditionalProductsProtected(const CustomerDataSource& customer);

// The subject of a mail with the product's header: subject, description, type code and part number,
// and, with the TRS_Copy setting (trsCopy), the labels (title, one blank, value) of the
// additional-information columns 1 … 4 that the customer file marks for mail subjects.
MailSubjectInput ProductMailSubject(const CustomerDataSource& customer, const QString& subject,
    const QString& description, const QString& typeCode, const QString& partNo, bool trsCopy);

// "CompleteInfoTable" and "Outlook [Table Line]": the multi-product table of rows, also of a single
// one, with the stored options and without the dialog. Group headings and accessory rows are left
// out, and protected additional products as in every table. features: the data-sheet values of a
// part number (asked for the first 100 rows when the options want them); null: none.
SummaryBuffers ComposeTableLine(const HandoverContext& context, const QList<const ProductRecord*>& rows,
    ExportFormMulit options, const std::function<TopFeatures(const QString&)>& features = {});

// The product comparison of selected rows: the part numbers that are whole numbers, of rows with a
// type code, in the order given.
QStringList ComparePartNumbers(const QList<const ProductRecord*>& rows);
struct CompareLinks {
    QString Link; // CompareLink in the site's current form
    QString QrLink; // CompareLink in its legacy form: what the QR code of the comparison encodes
    QString Title; // caption + " " + the part numbers
};
// Empty links when partNos is empty.
CompareLinks CompareLinksOf(const LinkContext& context, const QStringList& partNos, const QString& caption);

// The basket page of several rows (BtnAdd2BasketClick with a multi-selection): grouping rows and,
// when protected, additional products are left out; each row with its packaging unit as quantity,
// or the given quantity (by part number) when there is one.
struct BasketRequestLine {
    const ProductRecord* Row = nullptr;
    QString Quantity; // empty: the packaging unit
    QString IdCode1, IdCode2, Length;
};
QString ComposeBasketPage(const HandoverContext& context, const QString& heading, const QList<BasketRequestLine>& lines,
    bool roundUp, const SiteSettings& site);
// The basket page of product lines as they are (a parts list): line n is the n-th of lines; with
// roundUp every quantity is raised to its packaging unit.
QString ComposeBasketPageOfLines(const LanguageState& language, const LinkContext& links, const QString& heading,
    const QList<BasketLine>& lines, bool roundUp, const SiteSettings& site);

} // namespace pardex
