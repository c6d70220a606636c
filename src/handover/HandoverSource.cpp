/*
 * Turns catalogue rows and customer data into the inputs of the hand-over texts: the one-product
 * summary, the rows and captions of the multi-product table, the mail subject, the compare links
 * and the basket page. Each builder reads a HandoverContext for the language, link settings,
 * tables and customer data. It fills in the links through the link functions, using the row's part
 * number, codes and locale. Customer add-info columns are copied only when the source is a
 * CustomerData whose column is active and marked for the clipboard. Protected additional products
 * are left out of basket pages.
 */
#include "handover/HandoverSource.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CustomerDataSource.h"
#include "customerdata/CustomerData.h"
#include "search/TextOps.h"

#include <QUrl>

namespace pardex {
namespace {

bool IsLengthKind(const QString& kind)
{
    // Order kinds X, L and R take a length; the product page shows the length box for them.
    return kind == QLatin1String("X") || kind == QLatin1String("L") || kind == QLatin1String("R");
}

int AdditionalGroupOf(const ProductRecord& row)
{
    // The first tree node from 9000 to 9009 gives the additional-product group: 9000 gives group 1
    // and 9009 gives group 10; a row without such a node gives 0.
    for (const qint16 node : row.TreePath)
        if (node >= 9000 && node <= 9009)
            return node - 8999;
    return 0;
}

QString PictureUrl(const QString& siteBase, const char* folder, const QString& id, const char* extension)
{
    if (id.isEmpty())
        return {};
    // The id is percent-encoded so its characters cannot change the URL path; an empty id gives no
    // URL at all.
    return siteBase + QLatin1String(folder) + QString::fromUtf8(QUrl::toPercentEncoding(id)) + QLatin1String(extension);
}

} // namespace

QString LinkTitleOf(const QString& kind, const LanguageState& language)
{
    // Each entry maps the label and button names of one link to the program string shown for it.
    static const QList<std::pair<QStringList, int>> lines = {
        {{"LnkLabelDocumentation", "BtnDocumentation"}, HandoverLine::Documentation},
        {{"LnkLabelDatasheet", "BtnDataSheet"}, HandoverLine::DataSheet},
        {{"LnkLabelRelDatasheet", "BtnRelDataSheet"}, HandoverLine::RelDataSheet},
        {{"LnkLabelManual", "BtnUserManual"}, HandoverLine::Manual},
        {{"LnkLabelAccessories", "BtnAccessories"}, HandoverLine::Accessories},
        {{"LnkLabelRevAccessories", "BtnReverseAccessories"}, 148},
        {{"LnkLabelSpareParts", "BtnSpareParts", "LabelSearchSP"}, HandoverLine::SpareParts},
        {{"LnkLabelCAD", "BtnCAD"}, HandoverLine::Cad},
        {{"LabelAdd2OnlineBasket", "BtnAdd2Basket"}, HandoverLine::Basket},
        {{"LabelSearch"}, 13},
        {{"LabelPhoto"}, HandoverLine::Photo},
        {{"LabelDrawing"}, HandoverLine::Drawing},
        {{"LabelSymbol"}, HandoverLine::Symbol},
    };
    if (kind == QLatin1String("LnkLabelEPLAN") || kind == QLatin1String("BtnEPLAN"))
        return QStringLiteral("EPLAN Data Portal");
    for (const auto& [names, line] : lines)
        if (names.contains(kind))
            return language.ProgramString(line);
    // A kind that is not listed is returned unchanged as its own title.
    return kind;
}

QString CopiedAddInfoTitle(const CustomerDataSource& customer, int column)
{
    if (!customer.AddInfoActive(column))
        return {};
    // Only CustomerData exposes per-column settings; any other customer source copies no add-info
    // column, even an active one.
    if (const auto* files = dynamic_cast<const CustomerData*>(&customer)) {
        const AddInfoColumn& c = files->Column(column);
        return c.OnClipboard ? c.Title : QString();
    }
    return {};
}

bool AdditionalProductsProtected(const CustomerDataSource& customer)
{
    const AdditionalProducts* additional = customer.AdditionalProductData();
    // Having no additional-product data counts as not protected.
    return additional && additional->Protected;
}

SummaryProduct BuildSummaryProduct(const HandoverContext& x, const ProductChoice& choice)
{
    const ProductRecord& r = *choice.Row;
    const LanguageState& l = x.Language;
    const LinkContext& c = x.Links;
    const LinkProduct product = LinkProduct::Of(x.Tables, x.List, r.PartNo);
    const QString& loc = c.LocaleCode;
    SummaryProduct p;
    p.SiteBase = c.SiteBase;
    p.PartNo = r.PartNo;
    p.TypeCode = r.TypeCode;
    p.Description = r.Description;
    p.Kind = r.OrderKind;
    // Without an entered ID code, the type code stands in as EditID1 for every link below.
    p.EditID1 = choice.EditID1.isEmpty() ? r.TypeCode : choice.EditID1;
    p.EditID2 = choice.EditID2;
    // Only order kind F shows the second ID box, and with it the product code becomes EditID1 +
    // TAB + EditID2.
    p.EditID2Visible = r.OrderKind == QLatin1String("F");
    // With a length entered, FillLength puts it into the type code; without one the plain type
    // code is used.
    p.TypeCodeWithLength = choice.Length.isEmpty() ? r.TypeCode : FillLength(r.TypeCode, choice.Length);
    p.Star = r.RowClass == QLatin1String("A");
    p.PhotoId = r.PicId;
    p.SymbolId = r.SymId;
    p.PartNoCaption = l.ProgramString(HandoverLine::PartNo);
    p.PackagingUnitCaption = l.ProgramString(HandoverLine::PackagingUnit);
    // An empty chosen quantity falls back to the row's packing unit, which the basket link then
    // uses.
    p.Quantity = choice.Quantity.isEmpty() ? r.PackingUnit : choice.Quantity;
    for (int i = 1; i <= 9; ++i) {
        p.AddInfo[size_t(i - 1)].Title = CopiedAddInfoTitle(x.Customer, i);
        // A value is read only for a column with a copied title, so columns that are not copied
        // stay empty.
        if (!p.AddInfo[size_t(i - 1)].Title.isEmpty())
            p.AddInfo[size_t(i - 1)].Value = x.Customer.AddInfoValue(r.PartNo, i);
    }

    ProductPageInput page;
    page.PartNo = r.PartNo;
    page.TypeCode = r.TypeCode;
    page.Kind = r.OrderKind;
    page.EditID1 = p.EditID1;
    page.EditID2 = p.EditID2;
    page.EditID2Visible = p.EditID2Visible;
    page.LengthBoxVisible = IsLengthKind(r.OrderKind);
    page.Length = choice.Length;
    // The spare-parts link is built once here and used both for the product page and for the
    // spare-parts entry.
    page.SparePartsSearchLink = SparePartsLink(c, product, p.EditID1, p.EditID2, loc);
    p.ProductPageLink = ProductPageLink(c, page);

    const bool additional = r.OrderKind == QLatin1String("A");
    // A product is outdated when the link tables mark it so or its order kind is O; outdated
    // products get the outdated form of the documentation and data-sheet links and no basket
    // button.
    const bool outdated = product.Outdated || r.OrderKind == QLatin1String("O");
    const auto caption = [&](int line) { return l.ProgramString(line); };
    p.Documentation = {caption(HandoverLine::Documentation), DocumentationLink(c, r.PartNo, loc, outdated)};
    p.Manual = {caption(HandoverLine::Manual), ManualLink(c, product, p.EditID1, p.EditID2, loc)};
    p.DataSheet = {caption(HandoverLine::DataSheet), DataSheetLink(c, r.PartNo, loc, outdated, false)};
    p.RelDataSheet = {caption(HandoverLine::RelDataSheet), ReliabilityDataSheetLink(c, product, p.EditID1, loc, false)};
    p.RelDataSheetToolbarVisible = !p.RelDataSheet.Url.isEmpty();
    p.Eplan = {QStringLiteral("EPLAN Data Portal"), EplanLink(c, r.PartNo)};
    p.Accessories = {caption(HandoverLine::Accessories), AccessoriesLink(c, r.PartNo, loc)};
    p.Cad = {caption(HandoverLine::Cad) + QLatin1String("/Eplan"),
        CadLink(c, product, p.EditID1, p.EditID2, choice.Length, x.InternalUser)};
    // Additional products (kind A) get no spare-parts link.
    p.SpareParts = {caption(HandoverLine::SpareParts), additional ? QString() : page.SparePartsSearchLink};
    p.BasketButtonVisible = !additional && !outdated;
    p.Basket = {caption(HandoverLine::Basket), BasketLink(c, product, p.Quantity, p.EditID1, p.EditID2, choice.Length)};
    return p;
}

MultiProductRow BuildMultiProductRow(const HandoverContext& x, const ProductRecord& r)
{
    const LinkContext& c = x.Links;
    const LinkProduct product = LinkProduct::Of(x.Tables, x.List, r.PartNo);
    const QString& loc = c.LocaleCode;
    MultiProductRow row;
    row.PartNo = r.PartNo;
    row.TypeCode = r.TypeCode;
    row.Description = r.Description;
    row.PackagingUnit = r.PackingUnit;
    row.Kind = r.OrderKind;
    row.Outdated = product.Outdated || r.OrderKind == QLatin1String("O");
    row.CoreRange = r.RowClass == QLatin1String("A");
    // The group matters only for additional products; all other rows stay in group 0.
    row.AdditionalGroup = r.OrderKind == QLatin1String("A") ? AdditionalGroupOf(r) : 0;
    row.PhotoUrl = PictureUrl(c.SiteBase, "cat/xktl/data/PIC/", r.PicId, ".jpg");
    row.SymbolUrl = PictureUrl(c.SiteBase, "cat/xktl/data/SY1/", r.SymId, ".png");
    for (int i = 1; i <= 9; ++i)
        if (!CopiedAddInfoTitle(x.Customer, i).isEmpty())
            row.AddInfo[size_t(i - 1)] = x.Customer.AddInfoValue(r.PartNo, i);
    row.Documentation.Url = DocumentationLink(c, r.PartNo, loc, row.Outdated);
    // Table rows have no entered ID codes or length, so the type code stands in for EditID1, and
    // the second code and the length are empty.
    row.Manual.Url = ManualLink(c, product, r.TypeCode, QString(), loc);
    // The last argument is true here and false in the one-product summary.
    row.DataSheet.Url = DataSheetLink(c, r.PartNo, loc, row.Outdated, true);
    row.RelDataSheet.Url = ReliabilityDataSheetLink(c, product, r.TypeCode, loc, true);
    row.ReliabilityListed = product.ReliabilityListed;
    row.Accessories.Url = AccessoriesLink(c, r.PartNo, loc);
    row.Cad.Url = CadLink(c, product, r.TypeCode, QString(), QString(), x.InternalUser);
    row.Eplan.Url = EplanLink(c, r.PartNo);
    row.SpareParts.Url = SparePartsLink(c, product, r.TypeCode, QString(), loc);
    row.Basket.Url = BasketLink(c, product, r.PackingUnit, r.TypeCode, QString(), QString());
    return row;
}

MultiProductCaptions BuildMultiProductCaptions(const HandoverContext& x)
{
    const LanguageState& l = x.Language;
    MultiProductCaptions c;
    c.SiteBase = x.Links.SiteBase;
    c.Photo = l.ProgramString(HandoverLine::Photo);
    c.Symbol = l.ProgramString(HandoverLine::Symbol);
    c.PartNo = l.ProgramString(HandoverLine::PartNo);
    c.Type = l.ProgramString(HandoverLine::Type);
    c.Description = l.ProgramString(HandoverLine::Designation);
    c.PackagingUnit = l.ProgramString(HandoverLine::PackagingUnit);
    c.Links = l.ProgramString(HandoverLine::Links);
    for (int i = 1; i <= 9; ++i)
        c.AddInfo[size_t(i - 1)] = CopiedAddInfoTitle(x.Customer, i);
    // Group colours are copied index by index from the additional-product groups, for as many
    // groups as the captions hold.
    if (const AdditionalProducts* additional = x.Customer.AdditionalProductData())
        for (size_t g = 0; g < c.GroupColours.size(); ++g)
            c.GroupColours[g] = additional->Groups[g].BackColour;
    return c;
}

MailSubjectInput ProductMailSubject(const CustomerDataSource& customer, const QString& subject,
    const QString& description, const QString& typeCode, const QString& partNo, bool trsCopy)
{
    MailSubjectInput in;
    in.Subject = subject;
    in.WithHeader = true;
    in.Description = description;
    in.TypeCode = typeCode;
    in.PartNo = partNo;
    in.TrsCopy = trsCopy;
    // Only CustomerData columns that are both active and marked for the mail subject add a label,
    // made of the title and the value, to the subject input.
    if (const auto* files = dynamic_cast<const CustomerData*>(&customer))
        for (int i = 1; i <= MailSubjectColumns; ++i) {
            const AddInfoColumn& c = files->Column(i);
            if (!c.Active || !c.InMailSubject)
                continue;
            in.AddInfoInSubject[size_t(i - 1)] = true;
            in.AddInfoLabels[size_t(i - 1)] = c.Title + u' ' + customer.AddInfoValue(partNo, i);
        }
    return in;
}

SummaryBuffers ComposeTableLine(const HandoverContext& x, const QList<const ProductRecord*>& rows,
    ExportFormMulit options, const std::function<TopFeatures(const QString&)>& features)
{
    QList<MultiProductRow> table;
    // Null rows and expansion rows are dropped before the rows are counted.
    for (const ProductRecord* r : rows)
        if (r && !r->IsExpansionRow())
            table << BuildMultiProductRow(x, *r);
    // options is a copy, so the row-count rule changes only this table: more than 100 remaining
    // rows drop pictures and quick data.
    options.PrepareForRows(table.size());
    if (features && options.CB_QuickData && options.PicturesEnabled)
        for (qsizetype i = 0; i < table.size() && i < QuickDataRowLimit; ++i)
            table[i].Features = features(table[i].PartNo);
    return ComposeMultiProductTable(
        table, BuildMultiProductCaptions(x), options, AdditionalProductsProtected(x.Customer));
}

QStringList ComparePartNumbers(const QList<const ProductRecord*>& rows)
{
    QStringList partNos;
    for (const ProductRecord* r : rows) {
        // Only product rows with a type code and a part number that reads as a 32-bit integer go
        // into the comparison.
        if (r && !r->IsGroupHeader && !r->TypeCode.isEmpty() && ReadsAsInt32(r->PartNo))
            partNos << r->PartNo;
    }
    return partNos;
}

CompareLinks CompareLinksOf(const LinkContext& context, const QStringList& partNos, const QString& caption)
{
    if (partNos.isEmpty())
        return {};
    // The second link, for the older site, is built from the same context with NewSite cleared.
    LinkContext legacy = context;
    legacy.NewSite = false;
    // Caption example: caption "Compare" with part numbers 1001 and 1002 gives "Compare
    // 1001,1002".
    return {CompareLink(context, partNos, context.LocaleCode), CompareLink(legacy, partNos, context.LocaleCode),
        caption + u' ' + partNos.join(u',')};
}

BasketPageCaptions BuildBasketPageCaptions(const LanguageState& l)
{
    return {l.ProgramString(HandoverLine::Basket), l.ProgramString(HandoverLine::Quantity),
        l.ProgramString(HandoverLine::PartNo), l.ProgramString(HandoverLine::Type),
        l.ProgramString(HandoverLine::Designation)};
}

QString ComposeBasketPage(const HandoverContext& x, const QString& heading, const QList<BasketRequestLine>& lines,
    bool roundUp, const SiteSettings& site)
{
    const bool protectedAdditional = AdditionalProductsProtected(x.Customer);
    QList<BasketLine> basketLines;
    for (const BasketRequestLine& line : lines) {
        const ProductRecord& r = *line.Row;
        // Group headers are skipped, and so are additional products (kind A) when the customer's
        // additional data is protected.
        if (r.IsGroupHeader || (protectedAdditional && r.OrderKind == QLatin1String("A")))
            continue;
        BasketLine b;
        b.PartNo = r.PartNo;
        b.Length = line.Length;
        b.PackagingUnit = r.PackingUnit;
        b.IdCode1 = line.IdCode1;
        b.IdCode2 = line.IdCode2;
        b.Description = r.Description;
        b.TypeCode = r.TypeCode;
        // An empty requested quantity orders one packing unit.
        b.Quantity = line.Quantity.isEmpty() ? r.PackingUnit : line.Quantity;
        basketLines << b;
    }
    return ComposeBasketPageOfLines(x.Language, x.Links, heading, basketLines, roundUp, site);
}

QString ComposeBasketPageOfLines(const LanguageState& language, const LinkContext& c, const QString& heading,
    const QList<BasketLine>& lines, bool roundUp, const SiteSettings& site)
{
    const BasketPageCaptions captions = BuildBasketPageCaptions(language);
    BasketPage page;
    page.PrepareHeader(heading, captions.BasketCaption, c.SiteBase);
    int n = 0;
    for (const BasketLine& line : lines)
        page.AddLine(++n, line, roundUp);
    // The separate host is used only for language position 61 when the basket goes to the online
    // shop.
    const bool china = language.Position() == 61 && c.Basket == BasketTarget::OnlineShop;
    const QString basketBase
        = c.Basket == BasketTarget::OnlineShop ? c.SiteBase + QLatin1String("ols") : c.SalesPlatformBase;
    const QString scheme = QUrl(c.SiteBase).scheme();
    const QString chinaBase
        = (scheme.isEmpty() ? QStringLiteral("https") : scheme) + QLatin1String("://") + site.ChinaSiteHost + u'/';
    return page.Finish(BasketFormAction(basketBase, china, chinaBase), c.TrackingId, captions);
}

} // namespace pardex
