/*
 * Holds the customer-key dialog's state around one SearchKeyDialog that is prepared at
 * construction. Every edit goes through Field, which maps a box to its string in the edited key,
 * and then through Edited, which recomputes whether OK is enabled. Accept checks that the key line
 * can be built, writes through WriteBackSearchKey, and turns a partial result into the Problem
 * text while the boxes keep their values.
 */
#include "app/SearchKeyDialogState.h"

#include "catalogue/ProductRecord.h"
#include "customerdata/CustomerData.h"
#include "customerdata/SectionedFile.h"

namespace pardex {

// The ID1 value passed on is the window's EditID1 when the product is configurable, otherwise the
// shown type code. ID2 is passed only while its box is visible, and empty otherwise.
SearchKeyDialogState::SearchKeyDialogState(
    const CustomerData& data, const ProductRecord& row, const SearchKeyDialogContext& context)
    : m_context(context)
    , m_dialog(PrepareSearchKeyDialog(data, row, context.Selected, context.Configurable, context.FreeLength,
          context.ShownPartNo, context.Configurable ? context.EditID1 : context.ShownTypeCode,
          context.EditID2Visible ? context.EditID2 : QString()))
{
    // After this, m_context holds no pointer into the caller's key list.
    m_context.Selected = nullptr; // the key list is not needed after this
}

QString SearchKeyDialogState::ButtonAddCaption() const
{
    // Editing depends on EditedKey. Accept sets EditedKey once a new line is written, so the
    // caption then changes from Add to OK.
    if (Editing())
        return m_context.OkCaption.isEmpty() ? QStringLiteral("OK") : m_context.OkCaption;
    return m_context.AddCaption.isEmpty() ? QStringLiteral("Add") : m_context.AddCaption;
}

QString SearchKeyDialogState::LabelCustID1() const
{
    // Free length takes precedence over configurable. For example, captions "Type" and "L" give
    // "Type +L".
    if (m_context.FreeLength)
        return m_context.TypeColumnCaption + QStringLiteral(" +") + m_context.LengthCaption;
    if (m_context.Configurable)
        return QStringLiteral("Orvex ID1");
    return m_context.TypeColumnCaption;
}

QString SearchKeyDialogState::LinkExamples()
{
    return QStringLiteral("https://intranet.example.com/valves/4711.html\n"
                          "Documents/Valves/4711.xlsx (in the customer-data folder)\n"
                          "%exedir%/Documents/4711.pdf");
}

// Each box maps to one field of the edited key. AddInfo4 breaks out of the switch, so every path
// returns a reference.
QString& SearchKeyDialogState::Field(SearchKeyBox box)
{
    AddSearchKey& key = m_dialog.Edit.Key;
    switch (box) {
    case SearchKeyBox::CustPartNo:
        return key.SearchKey;
    case SearchKeyBox::CustDocURL:
        return key.DocUrl;
    case SearchKeyBox::PathToPhoto:
        return key.PhotoPath;
    case SearchKeyBox::PathToSymbol:
        return key.SymbolPath;
    case SearchKeyBox::AddInfo1:
        return key.AddInfo1;
    case SearchKeyBox::AddInfo2:
        return key.AddInfo2;
    case SearchKeyBox::AddInfo3:
        return key.AddInfo3;
    case SearchKeyBox::AddInfo4:
        break;
    }
    return key.AddInfo4;
}

QString SearchKeyDialogState::Text(SearchKeyBox box) const
{
    // The const_cast lets reading reuse Field's mapping; the string is returned by value.
    return const_cast<SearchKeyDialogState*>(this)->Field(box);
}

void SearchKeyDialogState::Edited()
{
    // Only the customer number decides, so a number of blanks alone leaves OK disabled.
    m_addEnabled = !Text(SearchKeyBox::CustPartNo).trimmed().isEmpty();
}

void SearchKeyDialogState::SetText(SearchKeyBox box, const QString& text)
{
    Field(box) = text;
    Edited();
}

void SearchKeyDialogState::ToggleFilter(int i)
{
    // Positions outside 1 … 9 and hidden filters are ignored. A filter with no stored value counts
    // as unticked, so the first click ticks it.
    if (i < 1 || i > 9 || !FilterShown(i))
        return;
    std::optional<bool>& box = m_dialog.Edit.Filters[size_t(i - 1)];
    box = !box.value_or(false);
    Edited();
}

bool SearchKeyDialogState::Accept(CustomerData& data, ProductRecord& row)
{
    m_problem.clear();
    // Nothing is tried while OK is disabled, and Problem then stays empty.
    if (!m_addEnabled)
        return false;
    // A value the key line cannot hold is refused before any file is touched.
    try {
        // The call is made only so that it can throw; its result is dropped.
        SearchKeyLine(m_dialog.Edit.Key);
    } catch (const ConversionError& e) {
        m_problem = QStringLiteral("Not saved: ") + e.Message() + u'.';
        return false;
    }
    m_result = WriteBackSearchKey(data, m_dialog.Edit, row);
    if (m_result.KeyFileWritten) {
        // The file now holds the line: a second OK must replace it, not add another.
        m_dialog.Edit.EditedKey = m_dialog.Edit.Key.SearchKey.trimmed();
    }
    // Completed decides whether the dialog closes. Otherwise the message names the file and the
    // error, and adds the partial-save note when the key line, any filter or any column was
    // written.
    if (m_result.Completed())
        return true;
    QString saved;
    if (m_result.KeyFileWritten || !m_result.FiltersWritten.isEmpty() || !m_result.ColumnsWritten.isEmpty())
        saved = QStringLiteral(" What was written before it stays saved.");
    m_problem = QStringLiteral("Not saved (%1): %2.%3").arg(m_result.ErrorFile, m_result.Error, saved);
    return false;
}

} // namespace pardex
