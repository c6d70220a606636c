/*
 * Derives the multi-selection panel from a list's selected rows, the colour legend from the marker
 * colours and the loaded key and group data, and an auto-fit column width. BuildSelectionSummary
 * sets the size limits of the buttons. Enabled then combines them with the availability flags
 * stored beside them.
 */
#include "search/SelectionSummary.h"

#include "catalogue/CustomerDataSource.h"
#include "search/ResultList.h"

#include <algorithm>

namespace pardex {

// For example, 50 rows allow basket, drawing program and parts list but not compare or CAD
// compare. Two rows allow all five.
MultiSelectButtons MultiSelectButtonsFor(qsizetype s)
{
    MultiSelectButtons b;
    b.BtnAdd2BasketMulti = s < 100;
    b.ButtonAdd2SchemexMulti = s < 100;
    b.BtnAdd2PartsListMulti = s < 5000;
    b.BtnCompareMulti = s < 20;
    b.BtnCADCompareMulti = s < 3;
    return b;
}

MultiSelectButtons SelectionSummary::Enabled() const
{
    MultiSelectButtons b;
    b.BtnAdd2BasketMulti = Buttons.BtnAdd2BasketMulti && Available.BtnAdd2BasketMulti;
    b.ButtonAdd2SchemexMulti = Buttons.ButtonAdd2SchemexMulti && Available.ButtonAdd2SchemexMulti;
    b.BtnAdd2PartsListMulti = Buttons.BtnAdd2PartsListMulti && Available.BtnAdd2PartsListMulti;
    b.BtnCompareMulti = Buttons.BtnCompareMulti && Available.BtnCompareMulti;
    b.BtnCADCompareMulti = Buttons.BtnCADCompareMulti && Available.BtnCADCompareMulti;
    return b;
}

SelectionSummary BuildSelectionSummary(
    const ProductList& list, const std::array<bool, 4>& addInfoCopied, const QString& productsSelectedCaption)
{
    SelectionSummary summary;
    const std::vector<RowId> selected = list.SelectedRows();
    // Limits use every selected row, group headers included, while ProductCount below leaves
    // headers out.
    summary.Buttons = MultiSelectButtonsFor(qsizetype(selected.size()));
    for (RowId row : selected) {
        const ProductRecord& r = list.Record(row);
        if (r.IsGroupHeader)
            continue;
        ++summary.ProductCount;
        // Counting continues past the listed rows so the label shows the full number. With 25
        // products there are 19 lines, then "...", and the label starts with "25".
        if (summary.ProductCount > MultiSelectListedRows)
            continue;
        QString line = r.TypeCode + u'\t' + r.PartNo + u'\t' + r.Description;
        for (int i = 0; i < 4; ++i)
            if (addInfoCopied[size_t(i)])
                line += u'\t' + r.AddInfo[i];
        summary.ListBoxMultiSelect.append(line);
    }
    if (summary.ProductCount > MultiSelectListedRows)
        summary.ListBoxMultiSelect.append(QStringLiteral("..."));
    summary.Open = summary.ProductCount > 0;
    if (summary.Open)
        summary.LabelMultiSelect = QString::number(summary.ProductCount) + u' ' + productsSelectedCaption;
    else
        summary.ListBoxMultiSelect.clear();
    return summary;
}

QList<ColourLegendEntry> ColourLegend(const ColourLegendCaptions& captions, const RowPaintContext& context)
{
    QList<ColourLegendEntry> entries {
        {RowColours::MarkerCoreRange, captions.CoreRange},
        {RowColours::MarkerOrdinary, captions.CatalogueRange},
        {RowColours::MarkerLength, captions.XLength},
        {RowColours::MarkerConfigurable, captions.Configurable},
        {RowColours::MarkerGroupHeader, captions.Accessory},
        {RowColours::OutdatedMarker, captions.PhasedOut},
    };
    // Optional parts are added only when present, and groups without a name are left out.
    if (context.SearchKeys)
        entries.append({context.SearchKeys->Colour, context.SearchKeys->Description});
    if (context.Additional)
        for (const AdditionalProductGroup& group : context.Additional->Groups)
            if (!group.Name.isEmpty())
                entries.append({group.BackColour, group.Name});
    return entries;
}

int AutoFitColumnWidth(int column, int contentWidth, int captionWidth, const QList<int>& markSlotWidths)
{
    // Example: content 80 and caption 70 give 90. In the type column, slots of 30 and 40 then give
    // max(90, 80 + 70) = 150. The slot room is added to the content width, not to the
    // caption-widened width.
    int width = contentWidth;
    if (captionWidth >= 0)
        width = std::max(width, captionWidth + 20);
    if (column == int(ProductColumn::Type)) {
        int room = 0;
        for (int slot : markSlotWidths)
            room += slot;
        width = std::max(width, contentWidth + room);
    }
    if (column == int(ProductColumn::Marker))
        width = std::min(width, 16);
    return width;
}

} // namespace pardex
