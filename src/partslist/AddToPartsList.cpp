/*
 * Turns product rows into parts-list lines. AddSelectionToPartsList walks the selected rows in
 * order, skips headings and protected additional products, and lets BuildLineForRow fill each
 * line: the typed-in fields go only into the first visited row, later rows split their type code
 * at "|", and LineColourForProduct picks colour and link from the order kind. The edit dialog
 * instead finds a row with FindProductByKey and overwrites the line with RebuildLineFromProduct,
 * while FillComputedCells refills the number and additional-information cells of lines read from a
 * file.
 */
#include "partslist/AddToPartsList.h"

#include "search/TextOps.h"

namespace pardex {
namespace {

// The order kinds whose lines carry an X length: X, L and R.
bool IsXLengthKind(const QString& kind)
{
    return kind == u"X" || kind == u"L" || kind == u"R";
}

// The part of a type code before the first "|" and the trimmed part between the first and the
// second "|" (after the first when there is no second).
std::pair<QString, QString> SplitAtBar(const QString& typeCode, bool stopAtSecondBar)
{
    // Example: "ABC|  12 |x" gives {"ABC", "12"} when stopping at the second bar and {"ABC", "12
    // |x"} otherwise; a code without any bar is returned whole as the first part with an empty
    // second part.
    const qsizetype bar = typeCode.indexOf(u'|');
    if (bar < 0)
        return {typeCode, QString()};
    QStringView rest = QStringView(typeCode).mid(bar + 1);
    if (stopAtSecondBar) {
        const qsizetype second = rest.indexOf(u'|');
        if (second >= 0)
            rest = rest.left(second);
    }
    return {typeCode.left(bar), rest.trimmed().toString()};
}

const AddSearchKey* MatchingKey(const CustomerSearchKeys* keys, const ProductRecord& record)
{
    // No keys or an empty type code match nothing, so an empty IdText never matches a record; the
    // first key in list order wins.
    if (!keys || record.TypeCode.isEmpty())
        return nullptr;
    for (const AddSearchKey& key : keys->Keys) {
        if (key.IdText() == record.TypeCode)
            return &key;
    }
    return nullptr;
}

QString CustomerPartNoForLaterRow(const CustomerSearchKeys& keys, const ProductRecord& record)
{
    for (const AddSearchKey& key : keys.Keys) {
        if (key.PartNo != record.PartNo)
            continue;
        // The first key with the row's part number wins when it has no Id1, its ID text equals the
        // type code, or the row is neither F nor X kind; for F and X rows a key with a different
        // ID text is passed over.
        if (key.Id1.isEmpty() || key.IdText() == record.TypeCode
            || (record.OrderKind != u"F" && record.OrderKind != u"X"))
            return key.SearchKey;
    }
    return {};
}

void CopyAddInfo(PartsListLine& line, const ProductRecord& record)
{
    // Cells are numbered from 1 while AddInfo is indexed from 0, so column c takes AddInfo[c - 1].
    for (int column = 1; column <= AddInfoValues::Count; ++column)
        line[AddInfoCell(column)] = record.AddInfo[column - 1];
}

} // namespace

ColourValue ColourValueOf(const QColor& colour)
{
    return ColourFromRgb(colour.red(), colour.green(), colour.blue());
}

LineColours LineColours::From(const CustomerDataSource& customerData)
{
    LineColours colours;
    if (const AdditionalProducts* additional = customerData.AdditionalProductData()) {
        // Group g + 1 sits at index g; groups without a valid back colour keep the white set by
        // the constructor.
        for (size_t g = 0; g < additional->Groups.size(); ++g) {
            if (additional->Groups[g].BackColour.isValid())
                colours.AdditionalGroups[g] = ColourValueOf(additional->Groups[g].BackColour);
        }
    }
    if (const CustomerSearchKeys* keys = customerData.SearchKeys())
        colours.CustomerKey = ColourValueOf(keys->BackColour);
    return colours;
}

int AdditionalProductGroup(const ProductRecord& record)
{
    // Example: a TreePath[0] of 9003 gives group 4; anything outside 9000 … 9009 falls back to
    // group 1, so the caller's index into AdditionalGroups stays in 0 … 9.
    const int group = record.TreePath[0] - 8999;
    return group >= 1 && group <= 10 ? group : 1;
}

TOnlineLinks LineColourForProduct(
    const ProductRecord& record, LineOrigin origin, const LineColours& colours, bool matchedCustomerKey)
{
    TOnlineLinks links;
    const QString& kind = record.OrderKind;
    // The first matching branch sets the colour and a row matching none keeps the default of
    // TOnlineLinks. Outdated rows use their own link only from quick add, additional rows always,
    // and only the main window hands additional rows the picture id as link.
    if (kind == u"O") {
        links.Colour = colours.Outdated;
        links.UseOwnLink = origin != LineOrigin::MainWindow;
    } else if (kind == u"A") {
        links.Colour = colours.AdditionalGroups[size_t(AdditionalProductGroup(record) - 1)];
        links.UseOwnLink = true;
        if (origin == LineOrigin::MainWindow)
            links.Link = record.PicId;
    } else if (kind == u"F") {
        links.Colour = ConfigurableLineColour;
    } else if (IsXLengthKind(kind)) {
        links.Colour = XLengthLineColour;
    } else if (record.RowClass == u"A") {
        links.Colour = CoreRangeLineColour;
    }
    // A matched customer key overrides whatever colour the branches chose.
    if (matchedCustomerKey) {
        links.Colour = colours.CustomerKey;
        links.UseOwnLink = true;
    }
    return links;
}

PartsListLine BuildLineForRow(
    const ProductRecord& record, int index, int selectedCount, const MainWindowAddInputs& inputs, int lineNumber)
{
    PartsListLine line;
    // selectedCount is the number of selected rows, headings included: one row takes the quantity
    // field, two or more each take the packing unit.
    line.Quantity = selectedCount < 2 ? inputs.Quantity : record.PackingUnit;
    const AddSearchKey* key = MatchingKey(inputs.ShownKeys, record);
    const bool showCustomerNumbers = inputs.ShownKeys && inputs.ShownKeys->ShowFastType;
    // The customer's search key replaces the part number only while the keys are shown and set to
    // show customer numbers.
    line[PartsListCell::PartNo] = key && showCustomerNumbers ? key->SearchKey : record.PartNo;
    line[PartsListCell::Type] = record.TypeCode;
    line[PartsListCell::Designation] = record.Description;

    const QString& kind = record.OrderKind;
    // index counts visited rows, so only the first product after any skipped headings takes the
    // typed-in X length and ID fields.
    const bool first = index == 1;
    if (IsXLengthKind(kind)) {
        if (first) {
            line[PartsListCell::ID1] = FillLength(record.TypeCode, inputs.Edit_X);
            line[PartsListCell::Stroke] = inputs.Edit_X;
        } else {
            std::tie(line[PartsListCell::ID1], line[PartsListCell::ID2]) = SplitAtBar(record.TypeCode, true);
        }
    } else if (kind == u"F" || kind == u"A") {
        if (first && inputs.AppButtonShown) {
            line[PartsListCell::ID1] = inputs.AppButtonCaption;
        } else if (first) {
            line[PartsListCell::ID1] = inputs.EditID1.trimmed();
            line[PartsListCell::ID2] = inputs.EditID2.trimmed();
        } else {
            std::tie(line[PartsListCell::ID1], line[PartsListCell::ID2]) = SplitAtBar(record.TypeCode, true);
        }
    } else if (kind == u"OID" || kind == u"FDT" || kind == u"HGO") {
        line[PartsListCell::ID1] = inputs.AppButtonCaption;
    } else {
        // Other kinds keep everything after the first bar, further bars included, as ID2.
        std::tie(line[PartsListCell::ID1], line[PartsListCell::ID2]) = SplitAtBar(record.TypeCode, false);
    }

    line.Links = LineColourForProduct(record, LineOrigin::MainWindow, inputs.Colours, key != nullptr);
    line[PartsListCell::DelTime] = inputs.DeliveryDateCaption;
    CopyAddInfo(line, record);
    // The first row takes the key chosen in the box when its index is in range; later rows look up
    // a key by their own part number.
    if (inputs.ShownKeys) {
        if (first) {
            const auto& keys = inputs.ShownKeys->Keys;
            if (inputs.ChosenKey >= 0 && inputs.ChosenKey < keys.size())
                line[PartsListCell::CustPartNo] = keys[inputs.ChosenKey].SearchKey;
        } else {
            line[PartsListCell::CustPartNo] = CustomerPartNoForLaterRow(*inputs.ShownKeys, record);
        }
    }
    line[PartsListCell::PU] = record.PackingUnit;
    line[PartsListCell::Number] = QString::number(lineNumber);
    return line;
}

int AddSelectionToPartsList(PartsLists& lists, int n, const ProductList& products, const MainWindowAddInputs& inputs,
    const PartsListLabels& labels)
{
    // An invalid list number changes nothing and skips both the change notification and the
    // caption refresh.
    if (n < 1 || n > PartsListCount)
        return 0;
    PartsList& list = lists.List(n);
    int added = 0;
    if (products.SelectedCount() == 0) {
        // With no selected rows a single line is built from the typed ID fields: untrimmed ID1
        // becomes part number, type and ID1, with quantity 1.
        PartsListLine line;
        line.Quantity = QStringLiteral("1");
        line[PartsListCell::PartNo] = inputs.EditID1;
        line[PartsListCell::Type] = inputs.EditID1;
        line[PartsListCell::ID1] = inputs.EditID1;
        line[PartsListCell::ID2] = inputs.EditID2;
        line[PartsListCell::Number] = QString::number(list.Lines.size() + 1);
        line.Links.UseOwnLink = true;
        list.Lines.append(std::move(line));
        added = 1;
    } else {
        const std::vector<RowId> rows = products.SelectedRows();
        const int selectedCount = int(rows.size());
        int index = 0;
        for (const RowId row : rows) {
            const ProductRecord& record = products.Record(row);
            // Skipped rows do not advance index, so the first appended product still counts as the
            // first row.
            if (record.IsGroupHeader || (record.OrderKind == u"A" && inputs.AdditionalProductsProtected))
                continue;
            ++index;
            list.Lines.append(BuildLineForRow(record, index, selectedCount, inputs, int(list.Lines.size()) + 1));
            ++added;
        }
    }
    // The change is reported only when lines were appended, but the captions are refreshed
    // whenever n is valid.
    if (added > 0)
        lists.NotifyChanged(n);
    lists.RefreshPartsListCaptions(labels);
    return added;
}

RowId FindProductByKey(const ProductList& products, const QString& key)
{
    if (key.isEmpty())
        return NoRow;
    // A key that reads as a 32-bit integer is looked up as a part number, anything else as a type
    // code.
    const bool byPartNo = ReadsAsInt32(key);
    const QString upper = key.toUpper();
    for (const RowId row : products.DisplayOrder()) {
        const ProductRecord& r = products.Record(row);
        if (r.IsExpansionRow())
            continue;
        if (byPartNo ? r.PartNo == key : (!r.TypeCode.isEmpty() && r.TypeCode == upper))
            return row;
    }
    return NoRow;
}

void RebuildLineFromProduct(
    PartsListLine& line, const ProductRecord& record, const LineColours& colours, const QString& deliveryDateCaption)
{
    line[PartsListCell::PartNo] = record.PartNo;
    line[PartsListCell::Type] = record.TypeCode;
    line[PartsListCell::Designation] = record.Description;
    line[PartsListCell::ID1] = record.TypeCode;
    line[PartsListCell::ID2].clear();
    line[PartsListCell::Stroke].clear();
    // The quick-add origin leaves Link empty and gives outdated rows their own link; no customer
    // key is matched here.
    line.Links = LineColourForProduct(record, LineOrigin::QuickAdd, colours);
    line[PartsListCell::DelTime] = deliveryDateCaption;
    CopyAddInfo(line, record);
    line[PartsListCell::CustPartNo].clear();
    line[PartsListCell::PU] = record.PackingUnit;
}

void FillComputedCells(PartsListLine& line, int lineNumber, const CustomerDataSource* customerData)
{
    // DelTime is emptied and each additional-information cell rewritten: the customer data's value
    // for the part number when that column is active, otherwise empty, and all empty without
    // customer data.
    line[PartsListCell::DelTime].clear();
    for (int column = 1; column <= AddInfoValues::Count; ++column) {
        QString value;
        if (customerData && customerData->AddInfoActive(column))
            value = customerData->AddInfoValue(line[PartsListCell::PartNo], column);
        line[AddInfoCell(column)] = value;
    }
    line[PartsListCell::Number] = QString::number(lineNumber);
}

} // namespace pardex
