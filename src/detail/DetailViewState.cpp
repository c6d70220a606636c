/*
 * Derives the whole detail-area state from one DetailViewInput: toolbar switches, links, banner,
 * app button, additional-information labels, alternatives and window title. BuildDetailViewState
 * runs BuildShownState first, then adds the search hint. When a product key is present it also
 * overrides the support-search, spare-parts and manual links, so the key takes precedence over the
 * row's own links. BuildShownState sets the links common to all kinds, lets the kind branches
 * enable buttons and replace links, and builds the dependent links and labels last.
 */
#include "detail/DetailViewState.h"

#include "catalogue/CustomerDataSource.h"
#include "search/TextOps.h"

namespace pardex {

namespace {

const QString SixBlanks = QStringLiteral("      ");

bool IsLengthKind(const QString& kind)
{
    return kind == u"X" || kind == u"L" || kind == u"R";
}

// BtnDocumentation enabled, and every product button following it.
void AllProductButtons(DetailToolbar& t, bool enabled)
{
    t.BtnDocumentationEnabled = enabled;
    t.BtnDataSheetEnabled = enabled;
    t.BtnCADEnabled = enabled;
    t.BtnCopyAllEnabled = enabled;
    t.ButtonAdd2SchemexEnabled = enabled;
    t.BtnAdd2BasketEnabled = enabled;
    t.BtnReverseAccessoriesEnabled = enabled;
    t.BtnSparePartsEnabled = enabled;
    t.BtnUserManualEnabled = enabled;
}

// The text after the last "/", or failing that the last "\".
QString LastSegment(const QString& link)
{
    // A link with no separator is returned whole, and one ending in a separator gives empty;
    // "a\b/c", for example, gives "c".
    qsizetype at = link.lastIndexOf(u'/');
    if (at < 0)
        at = link.lastIndexOf(u'\\');
    return at < 0 ? link : link.mid(at + 1);
}

bool IsPlainNumber(const QString& text)
{
    // Empty text does not count as a number. QChar::isDigit also accepts non-ASCII decimal digits.
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

} // namespace

QList<AlternativeView> AlternativesOf(const QString& value, bool lengthVisible, const QString& length,
    const QString& title, const QString& copyWord, const QString& compareWord, const QString& currentType)
{
    QList<AlternativeView> out;
    const QStringList fields = value.split(u';');
    // Fields are read in pairs of part number and type code, at most four alternatives. An odd
    // last field is dropped, and the first pair that is empty in both halves ends the list;
    // "1;A;2;B;3" gives two alternatives.
    for (qsizetype i = 0; i + 1 < fields.size() && out.size() < 4; i += 2) {
        AlternativeView a;
        a.PartNo = fields[i].trimmed();
        a.TypeCode = fields[i + 1].trimmed();
        if (a.PartNo.isEmpty() && a.TypeCode.isEmpty())
            break;
        // For length kinds the shown length is filled into each alternative's type code, just as
        // into the product's own.
        if (lengthVisible)
            a.TypeCode = FillLength(a.TypeCode, length);
        // Numbering counts only the alternatives taken and starts at 1.
        const QString n = QString::number(out.size() + 1);
        a.CopyCaption = title + u' ' + n + QStringLiteral(": ") + a.TypeCode;
        a.PartNoCopyCaption = copyWord + QStringLiteral(": '") + a.PartNo + u'\'';
        a.CopyAllCaption = copyWord + QStringLiteral(": '") + a.PartNo + u' ' + a.TypeCode + u'\'';
        a.CompareCaption = compareWord + QStringLiteral(":  ") + currentType + QStringLiteral(" 🔄 ") + a.TypeCode;
        out.append(a);
    }
    return out;
}

QString AlternativesLabelText(const QString& title, const QList<AlternativeView>& alternatives)
{
    // With no alternatives only the title and ": " remain. One alternative shows just its type
    // code. Two or more show each copy caption on its own line.
    if (alternatives.isEmpty())
        return title + QStringLiteral(": ");
    if (alternatives.size() == 1)
        return title + QStringLiteral(": ") + alternatives.front().TypeCode;
    QStringList lines;
    for (const AlternativeView& a : alternatives)
        lines.append(a.CopyCaption);
    return lines.join(u'\n');
}

AdditionalProductLinks AdditionalProductLinksOf(const ProductRecord& row)
{
    // The aggregate's member order decides the mapping, and the row's PicId fills two of the
    // members.
    return AdditionalProductLinks {row.Extra, row.PicId, row.SymId, row.PicId};
}

QString CustomerNumberShown(const CustomerSearchKeys* keys, int keyIndex, const ProductRecord& row)
{
    // Empty unless fast-type display is on, the index is in range and the row is not of kind "X".
    // A key that belongs to another part number also gives empty.
    if (!keys || !keys->ShowFastType || keyIndex < 0 || keyIndex >= keys->Keys.size() || row.OrderKind == u"X")
        return {};
    const AddSearchKey& key = keys->Keys[keyIndex];
    return key.PartNo == row.PartNo ? key.SearchKey : QString();
}

QString SearchButtonHint(const DetailViewInput& in)
{
    const QString lineBreak = QStringLiteral("\n\r");
    // With no row but a product key, the hint names the key instead of EditID1. The line break is
    // "\n\r" in that order.
    if (!in.Row && !in.ProductKey.isEmpty())
        return in.EditID1TextHint + QStringLiteral(" (Support Portal):") + lineBreak + in.ProductKey;
    // With a row the target is the search label's caption; without one it is the support portal.
    // EditID2 is appended only while its box is visible.
    const QString target = in.Row ? in.SearchLabelCaption : QStringLiteral("Support Portal");
    QString hint = in.EditID1TextHint + QStringLiteral(" (") + target + QStringLiteral("):") + lineBreak + in.EditID1;
    if (in.EditID2Visible)
        hint += lineBreak + in.EditID2;
    return hint;
}

QString SearchMenuItemCaption(const QString& caption, const QString& suffix)
{
    return caption + QStringLiteral(" -> ") + suffix;
}

namespace {

DetailViewState BuildShownState(const DetailViewInput& in)
{
    DetailViewState s;
    const LinkContext& c = in.Links;
    const QString& loc = c.LocaleCode;
    if (!in.Row) {
        // No product: product buttons off, the support-portal search for the input.
        s.Links.SearchSP = SupportSearchLink(c, in.EditID1, loc);
        s.SearchSPCaption = in.SearchForCaption + QStringLiteral(" >") + in.EditID1 + QStringLiteral("< Online");
        s.Toolbar.LabelSearchSPVisible = true;
        s.Toolbar.ToolBarMainVisible = true;
        // Only the Defined flags of the nine columns are copied, so the labels exist but carry no
        // text.
        for (int i = 0; i < 9; ++i)
            s.AddInfo[i].Defined = in.AddInfoColumns[i].Defined;
        s.WindowTitle = QStringLiteral("Pardex") + in.TitleSuffix;
        s.PanelColour = in.PanelColour;
        s.ImageDOCIXVisible = in.InternalUser;
        return s; // the app button stays hidden (image index -1), so does the filter-9 badge
    }
    const ProductRecord& r = *in.Row;
    const QString& kind = r.OrderKind;
    const LinkProduct& p = in.Product;
    s.HasProduct = true;
    // A part number that begins with "-" (an additional product) shows its group's name.
    s.LabelPartNo = !in.CustomerNumber.isEmpty()               ? in.CustomerNumber
        : r.PartNo.startsWith(u'-') && !in.GroupName.isEmpty() ? in.GroupName
                                                               : r.PartNo;
    s.PanelColour = in.PanelColour;
    DetailToolbar& t = s.Toolbar;
    DetailLinks& l = s.Links;
    t.BtnAccessoriesEnabled = r.HasAccessories;

    // Links that do not depend on the kind.
    l.Documentation = DocumentationLink(c, r.PartNo, loc, kind == u"O");
    l.DataSheet = DataSheetLink(c, r.PartNo, loc, false, false);
    l.RelDataSheet = ReliabilityDataSheetLink(c, p, in.EditID1, loc, false);
    l.Manual = ManualLink(c, p, QString(), QString(), loc);

    // Kind branches.
    if (kind == u"A") {
        const AdditionalProductLinks own = AdditionalProductLinksOf(r);
        t.BtnAccessoriesEnabled = false;
        t.QuickDatasheetVisible = false;
        s.BannerVisible = true;
        s.BannerCaption = SixBlanks + in.GroupName + SixBlanks;
        s.BannerBackground = in.GroupBack;
        s.BannerFont = in.GroupFont;
        // An additional product takes the group's font colour as its panel colour when that colour
        // is valid, unless the row is core range.
        if (in.GroupFont.isValid() && r.RowClass != u"A")
            s.PanelColour = in.GroupFont;
        // Each button is enabled only when its own link is non-empty.
        t.BtnDataSheetEnabled = !own.DataSheet.isEmpty();
        l.DataSheet = own.DataSheet;
        t.BtnDocumentationEnabled = !own.Documentation.isEmpty();
        l.Documentation = own.Documentation;
        t.BtnUserManualEnabled = !own.Manual.isEmpty();
        l.Manual = own.Manual;
        if (!own.Search.isEmpty()) {
            l.SearchSP = own.Search;
            // With its own search link, the banner shows that link's last segment instead of the
            // group name; ".../find/ABC", for example, shows "ABC".
            s.BannerCaption = SixBlanks + LastSegment(own.Search) + SixBlanks;
        } else {
            l.SearchSP = SupportSearchLink(c, in.EditID1, loc);
        }
        t.ButtonAdd2SchemexEnabled = true;
        t.BtnAdd2BasketEnabled = in.InternalUser;
        t.ToolBarMainVisible = true;
        l.RelDataSheet.clear();
    } else if (kind == u"O") {
        s.BannerVisible = true;
        s.BannerCaption = SixBlanks + in.OutdatedCaption + SixBlanks;
        s.BannerBackground = in.OutdatedBackground;
        s.BannerFont = in.OutdatedFont;
        l.SearchSP = OutdatedSupportLink(c, r.PartNo);
        t.BtnDocumentationEnabled = true;
        t.BtnDataSheetEnabled = true;
        // The outdated data sheet is requested with the third flag set, unlike the default link
        // built above.
        l.DataSheet = DataSheetLink(c, r.PartNo, loc, true, false);
        t.BtnCADEnabled = true;
        t.ButtonAdd2SchemexEnabled = true;
        t.BtnAdd2BasketEnabled = in.InternalUser;
        t.BtnSparePartsEnabled = true;
        t.BtnUserManualEnabled = true;
        t.ToolBarMainVisible = true;
        l.RelDataSheet.clear();
    } else {
        // Ordinary, "T", the length kinds and "F".
        t.MenuItemCADOnlineEnabled = true;
        t.BtnCompareMultiEnabled = true;
        t.BtnCADCompareEnabled = true;
        AllProductButtons(t, true);
        t.BtnDeliveryDateVisible = true;
        t.BtnFioriVisible = in.InternalUser;
        t.ToolBarMainVisible = true;
        t.QuickDatasheetVisible = true;
        // For "F" the reliability toolbar shows only for ReliabilityConfigurablePartNo; every
        // other kind follows ReliabilityListed.
        t.ToolBarRelDataSheetVisible = kind == u"F" ? r.PartNo == ReliabilityConfigurablePartNo : p.ReliabilityListed;
        if (kind == u"F") {
            t.BtnConfigureVisible = true;
            t.BtnCheckConfigurationVisible = true;
            // The caption shows "EditID1|EditID2" when the second box is visible and filled.
            // Otherwise a purely numeric EditID1, such as "12345", is replaced by the row's type
            // code, and any other EditID1 is shown as typed.
            const QString shown = in.EditID2Visible && !in.EditID2.isEmpty() ? in.EditID1 + u'|' + in.EditID2
                : IsPlainNumber(in.EditID1)                                  ? r.TypeCode
                                                                             : in.EditID1;
            s.ConfigureCaption = in.ConfigurePrefix + u' ' + shown;
            // For "F" the manual is built from the configuration inputs, replacing the default
            // link that has no IDs.
            l.Manual = ManualLink(c, p, in.EditID1, in.EditID2, loc);
        }
    }

    // Core range.
    s.LabelStarVisible = r.RowClass == u"A";
    s.LabelStar3Visible = s.LabelStarVisible && !t.BtnConfigureVisible;

    // The app button: a caption "AppDepot" left from an earlier product goes; a listed part number
    // shows it again. An app code set by the search (image index 1) stays.
    s.AppButton = in.AppButton;
    // A previous "AppDepot" button on an unlisted part ends at image index -1 and is hidden. A
    // caption set by the search keeps its index 1.
    if (s.AppButton.Caption == u"AppDepot")
        s.AppButton.Caption.clear();
    if (s.AppButton.Caption.isEmpty())
        s.AppButton.ImageIndex = -1;
    if (in.AppDepotListed) {
        s.AppButton.ImageIndex = 0;
        s.AppButton.Caption = QStringLiteral("AppDepot");
    }
    s.AppButton.Visible = s.AppButton.ImageIndex >= 0;
    // Filter 9 is element 8 of InFilter.
    s.Filter9Visible = in.Filter9BadgeEnabled && r.InFilter[8];

    // The remaining links.
    const QString typeCode = IsLengthKind(kind) ? FillLength(r.TypeCode, in.Edit_X) : r.TypeCode;
    l.Eplan = EplanLink(c, r.PartNo);
    l.Accessories = AccessoriesLink(c, r.PartNo, loc);
    l.Photo = PartImageLink(c, r.PartNo, PartImageType::Photo);
    l.Drawing = PartImageLink(c, r.PartNo, PartImageType::LineDraw);
    l.Symbol = PartImageLink(c, r.PartNo, PartImageType::SymbolHiRes);
    l.SpareParts = SparePartsLink(c, p, in.EditID1, in.EditID2, loc);
    l.Cad = CadLink(c, p, in.EditID1, in.EditID2, in.Edit_X, in.InternalUser);
    l.Basket = BasketLink(c, p, in.Quantity, in.EditID1, in.EditID2, in.Edit_X);
    l.RevAccessories = ReverseAccessoriesLink(c, r.PartNo);
    ProductPageInput page;
    page.PartNo = r.PartNo;
    page.TypeCode = typeCode;
    page.Kind = kind;
    // Only "A" and "O" pass their search link as the row's own. Every kind passes it for spare
    // parts.
    page.RowSearchLink = kind == u"A" || kind == u"O" ? l.SearchSP : QString();
    page.SparePartsSearchLink = l.SearchSP;
    page.EditID1 = in.EditID1;
    page.EditID2 = in.EditID2;
    page.EditID2Visible = in.EditID2Visible;
    page.LengthBoxVisible = IsLengthKind(kind);
    page.Length = in.Edit_X;
    l.ProductPage = ProductPageLink(c, page);
    if (in.InternalUser) {
        // DocRef is read as Latin-1 text.
        l.DocumentSearch = DocumentSearchLink(c, QString::fromLatin1(r.DocRef));
        if (t.BtnFioriVisible)
            l.Fiori = FioriMaterialLink(c, r.PartNo);
    }
    s.ImageDOCIXVisible = in.InternalUser;
    // The SAP image needs an internal user, a SAP connection and an enabled documentation button.
    s.ImageSAPVisible = in.InternalUser && in.SapConnection && t.BtnDocumentationEnabled;

    // Additional information: columns 1 to 4 take the panel colour, 5 to 9 white, unless the
    // column highlights values other than its default.
    QString addInfoTitle;
    for (int i = 0; i < 9; ++i) {
        const AddInfoColumnView& column = in.AddInfoColumns[i];
        AddInfoLabelView& label = s.AddInfo[i];
        if (!column.Defined)
            continue;
        label.Defined = true;
        const QString& value = r.AddInfo[i];
        label.Raw = value;
        label.Text = column.Title + u' ' + value;
        // A white highlight counts as none. For example, with default "0", value "1" and a yellow
        // highlight, the label turns yellow.
        label.Colour = i < 4 ? in.PanelColour : QColor(Qt::white);
        if (column.Highlight.isValid() && column.Highlight != QColor(Qt::white) && value != column.DefaultValue)
            label.Colour = column.Highlight;
    }
    // Column 4 becomes the alternatives only when it is defined. Its text replaces the one set by
    // the loop above, while the colour from that loop stays.
    if (in.AddInfo4Alternatives && in.AddInfoColumns[3].Defined) {
        AddInfoLabelView& label = s.AddInfo[3];
        s.Alternatives = AlternativesOf(r.AddInfo[3], IsLengthKind(kind), in.Edit_X, in.AddInfoColumns[3].Title,
            in.CopyWord, in.CompareWord, typeCode);
        label.Text = AlternativesLabelText(in.AddInfoColumns[3].Title, s.Alternatives);
        label.FontColour = QColor(0xD0, 0x00, 0x19);
        label.Underlined = true;
    }
    // The first four values come from the row even for undefined columns. The separator is added
    // only once there is text, so leading empty values add nothing, while later empty ones leave a
    // double gap.
    for (int i = 0; i < 4; ++i) {
        if (!addInfoTitle.isEmpty())
            addInfoTitle += QStringLiteral("  ");
        addInfoTitle += r.AddInfo[i];
    }
    // The title starts with LabelPartNo, so it shows a customer number or group name when one is
    // set.
    s.WindowTitle = s.LabelPartNo + QStringLiteral(" - ") + typeCode + QStringLiteral("  ") + r.Description
        + QStringLiteral("  ") + addInfoTitle + in.TitleSuffix;
    return s;
}

} // namespace

DetailViewState BuildDetailViewState(const DetailViewInput& in)
{
    DetailViewState s = BuildShownState(in);
    s.SearchButtonHint = SearchButtonHint(in);
    // The menu caption starts as the hint. With a product key but no row, it becomes the support
    // caption instead.
    s.SearchMenuCaption = s.SearchButtonHint;
    const QString& key = in.ProductKey;
    if (key.isEmpty())
        return s;
    // A product key resolved online: the support search, the spare parts and (a recognised key)
    // the manual name the key, after the product's own links were built.
    const LinkContext& c = in.Links;
    s.SearchSPCaption = in.SearchForCaption + QStringLiteral(" Product Key >") + key + QStringLiteral("< Online");
    s.Links.SearchSP = SupportSearchLink(c, key, c.LocaleCode);
    LinkProduct asSearched;
    // A product whose part number is the key itself, so spare parts are searched for the key
    // instead of the row's number.
    asSearched.PartNo = key;
    s.Links.SpareParts = SparePartsLink(c, asSearched, key, QString(), c.LocaleCode);
    // With a row, the manual link becomes the support search for the key.
    if (in.Row)
        s.Links.Manual = s.Links.SearchSP;
    else
        s.SearchMenuCaption = s.SearchSPCaption;
    return s;
}

} // namespace pardex
