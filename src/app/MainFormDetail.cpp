// The detail area's side of the main window state: refreshing the detail view, the customer-number
// box, the online search and product keys resolved online.

#include "app/MainFormState.h"

#include "app/DisplayText.h"
#include "base/SiteSettings.h"
#include "catalogue/ProgramStrings.h"
#include "customerdata/CustomerData.h"
#include "detail/LinkBuilder.h"
#include "detail/OnlineSearch.h"
#include "search/SearchKeySelection.h"

namespace pardex {

LinkContext MainFormState::OnlineSearchLinks() const
{
    return LinkContext::From(m_language->Values(), SiteSettings::Current(),
        ProductRangeFromSetting(m_prefs.ProductRange), QDate::currentDate(), QLocale::system());
}

OnlineSearchInput MainFormState::OnlineSearchOf() const
{
    // The empty view (nothing found, or an unrecognised product key) searches the typed text even
    // while the list keeps a focused row.
    const RowId row = m_list.FocusedRow();
    const ProductRecord* shown = row == NoRow || !m_detail.HasProduct ? nullptr : &m_list.Record(row);
    return OnlineSearchInput::From(m_detail, m_inputs, shown, m_search.Matchcode());
}

QString MainFormState::OpenOnlineSearch(const UrlOpener& opener)
{
    if (!m_language)
        return {};
    return pardex::OpenOnlineSearch(OnlineSearchLinks(), OnlineSearchOf(), BuildDealerEdition(), opener, this);
}

QString MainFormState::OnlineSearchAddress() const
{
    if (!m_language)
        return {};
    const QString url = OnlineSearchUrl(OnlineSearchLinks(), OnlineSearchOf(), BuildDealerEdition());
    return IsBrowserUrl(url) ? url : QString();
}

void MainFormState::CustomerNumberSelected(int index)
{
    const CustomerSearchKeys* keys = Customer().SearchKeys();
    if (!m_modelBuilt || !keys || index < 0 || index >= keys->Keys.size())
        return;
    m_customerNumberIndex = index;
    SelectSearchKey(m_driver, *keys, index, m_detail.LabelTypeCode);
    // The box keeps the chosen key, also when its product was not found.
    m_customerNumberIndex = index;
    Render(ViewChange::Inputs | ViewChange::Detail);
}

void MainFormState::ShowSelectedProduct(bool fromCustomerNumberBox)
{
    // A product shown without coming from the customer-number box resets the box.
    if (!fromCustomerNumberBox)
        m_customerNumberIndex = -1;
    DetailContext context;
    context.StrokeLabel = m_language->Values().StrokeLabel;
    context.OutdatedCaption = m_language->ProgramString(ProgramStringLine::PhasedOutProducts);
    if (!m_additional.CaptionSuffix.isEmpty())
        context.TitleSuffix = u' ' + m_additional.CaptionSuffix;
    context.ShownRowCount = m_filters.ShownRowCount;
    context.ShowEmpty = m_productKey.Unrecognised(m_inputs.EditID1);
    pardex::ShowSelectedProduct(m_list, m_catalogue, context, m_inputs, m_detail);
    const RowId focused = m_list.FocusedRow();
    // The list's focus-change handling after every search that moved the focused row (typed,
    // pasted, ID-code and customer-number searches alike): the product tree follows.
    if (focused != m_treeFollowedRow) {
        m_treeFollowedRow = focused;
        if (focused != NoRow)
            ListFocusChanged();
    }
    // The permitted range of a length product shows, and its length is coloured, at once.
    if (m_detail.Panel_XLengthVisible && focused != NoRow)
        m_driver.CheckForXLengthMinMax(m_list.Record(focused).PartNo);
    // A product with a customer key shows that key in the customer-number box.
    if (!fromCustomerNumberBox && m_detail.HasProduct && focused != NoRow)
        m_customerNumberIndex = CustomerKeyIndexOf(m_list.Record(focused));
    m_labelAddMessage.clear();
    if (m_messageActive && m_detail.HasProduct && m_list.FocusedRow() != NoRow) {
        if (const auto message = m_customerFiles->Message(m_list.Record(m_list.FocusedRow()).PartNo))
            m_labelAddMessage = DisplayExcerpt(message->Value);
    }
    // One product is shown: the multi-selection summary is closed.
    ViewChanges changes = ViewChange::Inputs | ViewChange::Detail;
    if (m_listArea.CloseSummary())
        changes |= ViewChange::Summary;
    if (m_observer)
        m_observer->DetailRefreshed();
    Render(changes);
}

int MainFormState::CustomerKeyIndexOf(const ProductRecord& record) const
{
    const CustomerSearchKeys* keys = Customer().SearchKeys();
    if (!keys)
        return -1;
    for (qsizetype i = 0; i < keys->Keys.size(); ++i) {
        const AddSearchKey& key = keys->Keys[i];
        if (key.PartNo == record.PartNo && (key.Id1.isEmpty() || key.IdText() == record.TypeCode))
            return int(i);
    }
    return -1;
}

// A recognised key has searched its inputs and refreshed the view; the view now names the key. An
// unrecognised one resets the customer-number box and shows the empty view for the key.
void MainFormState::ProductKeySearched(const QString& key, bool recognised)
{
    m_productKey = ResolvedProductKey {key, recognised, m_inputs.EditID1};
    if (recognised) {
        Render(ViewChange::Inputs | ViewChange::Detail);
        return;
    }
    ShowSelectedProduct(false);
}

} // namespace pardex
