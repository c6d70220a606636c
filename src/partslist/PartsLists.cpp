/*
 * Holds the ten parts lists with their names, column widths and selection, and derives from them
 * the captions the window shows. PartsLists owns the lists and the current list number.
 * RefreshPartsListCaptions rebuilds the whole caption set from that state unless loading is on,
 * and NotifyChanged passes a list number to the handler set with SetChangeHandler.
 * TranslateLineDesignations rewrites designations from the product model and notifies only the
 * lists in which one changed.
 */
#include "partslist/PartsLists.h"

#include "catalogue/ProductModel.h"
#include "catalogue/ProgramStrings.h"
#include "search/TextOps.h"

namespace pardex {

std::optional<qint32> QuantityValue(QStringView text)
{
    // Text that ReadsAsInt32 rejects gives nothing, instead of the 0 that toInt returns for
    // invalid input.
    if (!ReadsAsInt32(text))
        return std::nullopt;
    return qint32(text.toInt());
}

PartsList::PartsList()
{
    // Every column starts at 80 pixels, then column 0 is set to 40 and the "#" column to
    // DefaultNumberColumnWidth (25).
    ColumnWidths.fill(80);
    ColumnWidths[0] = 40;
    ColumnWidths[PartsListColumnCount - 1] = DefaultNumberColumnWidth;
}

qsizetype PartsList::SelectedCount() const
{
    qsizetype count = 0;
    for (const PartsListLine& line : Lines)
        count += line.Selected ? 1 : 0;
    return count;
}

int PartsList::FirstSelected() const
{
    for (int i = 0; i < Lines.size(); ++i) {
        if (Lines[i].Selected)
            return i;
    }
    return -1;
}

void PartsList::ClearSelection()
{
    for (PartsListLine& line : Lines)
        line.Selected = false;
}

PartsListLabels PartsListLabels::FromProgramStrings(const ProgramStrings& strings, int language)
{
    PartsListLabels labels;
    // An empty program string keeps the English default already held in labels, so a language with
    // missing texts still shows captions.
    auto line = [&](int n, const QString& fallback) {
        const QString& text = strings.Line(language, n);
        return text.isEmpty() ? fallback : text;
    };
    labels.PartsListLabel = line(53, labels.PartsListLabel);
    labels.AddToListLabel = line(135, labels.AddToListLabel);
    labels.DeleteAllMenu = line(ProgramStringLine::DeleteAllItems, labels.DeleteAllMenu);
    labels.SpreadsheetExport = line(50, labels.SpreadsheetExport);
    labels.OnlineBasket = line(25, labels.OnlineBasket);
    return labels;
}

PartsLists::PartsLists()
{
    // Until labels from the program strings are applied, the names use the built-in English label,
    // e.g. "Parts list 1".
    ResetNames(PartsListLabels());
}

void PartsLists::SetCurrent(int n)
{
    if (n >= 1 && n <= PartsListCount)
        m_current = n;
}

QString PartsLists::DefaultName(const PartsListLabels& labels, int n)
{
    return labels.PartsListLabel + u' ' + QString::number(n);
}

void PartsLists::ResetNames(const PartsListLabels& labels)
{
    for (int n = 1; n <= PartsListCount; ++n)
        List(n).Name = DefaultName(labels, n);
}

void PartsLists::RefreshPartsListCaptions(const PartsListLabels& labels)
{
    // While loading, the previous captions stay untouched.
    if (m_loading)
        return;
    PartsListCaptions c;
    for (int n = 1; n <= PartsListCount; ++n) {
        const PartsList& list = List(n);
        // For example, list 3 with its default name and 12 lines gives "Parts list 3[12]".
        c.TabCaptions[size_t(n - 1)] = list.Name + u'[' + QString::number(list.Lines.size()) + u']';
    }
    const PartsList& current = Current();
    const QString& tab = c.TabCaptions[size_t(m_current - 1)];
    // ItemIndex is range-checked because it may be -1 or past the last line, and the box is left
    // empty in both cases.
    const bool lineCurrent = current.ItemIndex >= 0 && current.ItemIndex < current.Lines.size();
    c.LineNumberBox = lineCurrent ? QString::number(current.ItemIndex + 1) : QString();
    // For example, 2 selected of 12 lines gives "2/12 ", with a trailing blank.
    c.Counter = QString::number(current.SelectedCount()) + u'/' + QString::number(current.Lines.size()) + u' ';
    c.WindowCaption = labels.PartsListLabel + QStringLiteral(" - ") + current.Name + u'['
        + QString::number(current.Lines.size()) + u']';
    c.ShowButtonCaption = tab;
    c.AddButtonCaption = current.Name;
    c.AddButtonHint = labels.AddToListLabel + QStringLiteral(": ") + current.Name;
    const QString arrow = QStringLiteral(" > ");
    c.SapExportEntry = tab + QStringLiteral(" > Orvex SAP Export - PS Module");
    c.SpreadsheetEntry = tab + arrow + labels.SpreadsheetExport;
    c.OnlineBasketEntry = tab + arrow + labels.OnlineBasket;
    c.DrawingProgramEntry = tab + QStringLiteral(" > Schemex");
    c.CadBasketEntry = tab + arrow + labels.CadBasket;
    c.CopyAllEntry = tab + arrow + labels.CopyAll;
    c.DeleteCurrentEntry = labels.DeleteAllMenu + arrow + tab;
    c.DeleteCurrentList = m_current;
    // The whole set is replaced at once, so Captions() never shows a mix of old and new texts.
    m_captions = std::move(c);
}

void PartsLists::NotifyChanged(int n)
{
    // With no handler set, the report is dropped.
    if (m_changed)
        m_changed(n);
}

void TranslateLineDesignations(PartsLists& lists, const ProductList& products)
{
    for (int n = 1; n <= PartsListCount; ++n) {
        bool changed = false;
        for (PartsListLine& line : lists.List(n).Lines) {
            // Lines with their own link keep their designation.
            if (line.Links.UseOwnLink)
                continue;
            QString designation = GetBNNForPartNo(products, line[PartsListCell::PartNo]);
            if (designation != line[PartsListCell::Designation]) {
                line[PartsListCell::Designation] = std::move(designation);
                changed = true;
            }
        }
        // Each list is reported at most once, however many of its lines changed.
        if (changed)
            lists.NotifyChanged(n);
    }
}

} // namespace pardex
