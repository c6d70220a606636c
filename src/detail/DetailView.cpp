/*
 * Fills a DetailView and the search inputs from the focused product row, and builds the
 * "shown/top-level" counter. ShowSelectedProduct starts from a default view, so no value from the
 * previous product survives. It returns early in the pink empty state. Otherwise it sets labels
 * and colours by the row's order kind, then applies core range and finally the window title.
 */
#include "detail/DetailView.h"

#include "catalogue/Catalogue.h"
#include "search/TextOps.h"

namespace pardex {

namespace {

bool IsLengthKind(const QString& kind)
{
    return kind == u"X" || kind == u"L" || kind == u"R";
}

const QString SixBlanks = QStringLiteral("      ");

} // namespace

QString ProductCounterText(qsizetype shown, qsizetype topLevel)
{
    // For example, 12 shown rows out of 340 top-level rows gives "12/340".
    return QString::number(shown) + u'/' + QString::number(topLevel);
}

void ShowSelectedProduct(const ProductList& list, const Catalogue& catalogue, const DetailContext& context,
    SearchInputs& inputs, DetailView& view)
{
    // SearchDeferred is cleared on every call, in the empty state as well.
    inputs.SearchDeferred = false;
    view = DetailView {};
    view.NoOfItemsInProductList = ProductCounterText(context.ShownRowCount, list.TopLevelCount());

    const RowId row = list.FocusedRow();
    // ShowEmpty wins over a valid focused row, so an unrecognised key never shows the row that
    // happens to have focus.
    if (row == NoRow || !list.IsRow(row) || context.ShowEmpty) {
        view.PanelColour = DetailColours::NoProduct;
        view.InputBoxColour = DetailColours::NoProduct;
        inputs.EditID2Visible = true;
        view.WindowTitle = QStringLiteral("Pardex") + context.TitleSuffix;
        return;
    }
    const ProductRecord& r = list.Record(row);
    view.HasProduct = true;

    // Part number, quantity, type code, description.
    view.LabelPartNo = r.PartNo;
    view.EditNo = r.PackingUnit;
    // Any packing unit other than exactly "1", such as "10", tints the quantity box pink.
    view.EditNoColour = r.PackingUnit == u"1" ? QColor(Qt::white) : DetailColours::NoProduct;
    view.BtnAccessoriesEnabled = r.HasAccessories;
    view.LabelTypeCode = r.TypeCode;
    view.LabelDESCRIPTION = r.Description;
    view.PanelColour = DetailColours::Ordinary;

    // The second ID box only for part numbers of the two-line ID-code list.
    const QString twoLine = QStringLiteral("ZweiZeiligerIDCode");
    // HasTable is checked before Table is read, so a catalogue without this table simply hides the
    // second box.
    inputs.EditID2Visible = catalogue.HasTable(twoLine) && catalogue.Table(twoLine).Contains(r.PartNo);
    view.InputBoxColour = Qt::white;
    view.ProductButtonsEnabled = true;

    const QString& kind = r.OrderKind;
    if (IsLengthKind(kind)) {
        view.PanelColour = DetailColours::LengthConfigured;
        if (kind == u"X")
            view.Label_X = context.StrokeLabel;
        view.Panel_XLengthVisible = true;
        // The current Edit_X is written into the type code. The length read back from the filled
        // code then replaces Edit_X, but only when one is found.
        view.LabelTypeCode = FillLength(r.TypeCode, inputs.Edit_X);
        const QString length = LengthFromTypeCode(view.LabelTypeCode);
        if (!length.isEmpty())
            inputs.Edit_X = length;
    } else if (kind == u"F") {
        view.PanelColour = DetailColours::Configurable;
        view.BtnConfigureVisible = true;
        view.BtnCheckConfigurationVisible = true;
    } else if (kind == u"O") {
        view.PanelOutdatedProductsVisible = true;
        view.PanelOutdatedProductsCaption = SixBlanks + context.OutdatedCaption + SixBlanks;
        view.PanelOutdatedProductsColour = DetailColours::OutdatedBackground;
        view.PanelOutdatedProductsFontColour = DetailColours::OutdatedFont;
    } else if (kind == u"A") {
        view.BtnAccessoriesEnabled = false;
        view.PanelOutdatedProductsVisible = true;
    }

    // Core range overrides the kind colour.
    if (r.RowClass == u"A") {
        view.PanelColour = DetailColours::CoreRange;
        view.LabelStarVisible = true;
    }
    view.LabelStar3Visible = view.LabelStarVisible && !view.BtnConfigureVisible;

    // For length kinds the title uses the filled type code, not r.TypeCode.
    view.WindowTitle = view.LabelPartNo + QStringLiteral(" - ") + view.LabelTypeCode + QStringLiteral("  ")
        + view.LabelDESCRIPTION + QStringLiteral("  ") + context.TitleSuffix;
}

} // namespace pardex
