/*
 * Turns key events from the search boxes and the result list into searches on ProductSearch and
 * into focus or display requests on SearchDriverEvents. LiveSearch classifies EditID1 as product
 * key, order number or plain text; online translations run either synchronously through
 * MakerServices or on a LookupRunner through StartLookup. FinishLookup applies a look-up's result
 * only if no newer search started and EditID1 is unchanged, with m_searchGeneration and
 * SearchInputs::LookingUp linking each start to its completion. ID codes are only sent while
 * online and when their first two characters are in the catalogue's LBStartIDCode table.
 */
#include "search/SearchDriver.h"

#include "catalogue/Catalogue.h"
#include "search/OnlineLookups.h"
#include "search/TextOps.h"
#include "services/MakerServices.h"

#include <algorithm>

namespace pardex {

namespace {

// Customer search-key rows carry a two-line ID code as their type code ("first | second").
bool FindIdCodeAmongCustomerKeys(ProductSearch& search, SearchInputs& in, const IdCodeParts& parts)
{
    // Only tried when customer search keys are loaded. The joined text is searched with the last
    // two flags false and true, unlike the other searches here; on a hit both boxes take the two
    // parts.
    if (!search.CustomerKeys()
        || !search.FindInProductList(parts.First + QStringLiteral(" | ") + parts.Second, false, true))
        return false;
    in.EditID1 = parts.First;
    in.EditID2 = parts.Second;
    return true;
}

SearchDriverEvents& NoDriverEvents()
{
    // One shared do-nothing receiver, so m_events is never null and no call needs a check.
    static SearchDriverEvents none;
    return none;
}

// The hourglass cursor for a scope.
class BusyScope {
public:
    // On in the constructor, off in the destructor, so an early return still clears the cursor;
    // copying is deleted because a copy would switch it off twice.
    explicit BusyScope(SearchDriverEvents& events)
        : m_events(events)
    {
        m_events.BusyCursor(true);
    }
    ~BusyScope() { m_events.BusyCursor(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    SearchDriverEvents& m_events;
};

bool IsAsciiDigit(QChar c)
{
    // Only '0' to '9' count, unlike QChar::isDigit, which also accepts digits of other scripts.
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Length box colours (#RRGGBB): a valid length orange on white, anything else white on red.
const QColor ValidLengthFont(0xFF, 0x96, 0x00);
const QColor ValidLengthBack(0xFF, 0xFF, 0xFF);
const QColor InvalidLengthFont(0xFF, 0xFF, 0xFF);
const QColor InvalidLengthBack(0xD0, 0x00, 0x19);

} // namespace

// Events start at the shared empty receiver; services, runner and the online flag stay unset until
// their setters run, so searches before that only use the list.
SearchDriver::SearchDriver(ProductSearch& search, const Catalogue& catalogue)
    : m_search(search)
    , m_catalogue(catalogue)
    , m_events(&NoDriverEvents())
{
}

void SearchDriver::SetEvents(SearchDriverEvents* events)
{
    // The driver falls back to the empty receiver for nullptr, while the search receives the
    // pointer exactly as passed.
    m_events = events ? events : &NoDriverEvents();
    m_search.SetEvents(events);
}

// ---- Key table ----------------------------------------------------------------------------------

void SearchDriver::EditKeyUp(InputKey key)
{
    SearchInputs& in = Inputs();
    // A box holds at most MaxSearchInputLength characters (what a paste brought beyond is cut).
    in.EditID1.truncate(MaxSearchInputLength);
    // Truncation happens before the key is looked at, so even Ctrl or Return leaves both boxes
    // cut.
    in.EditID2.truncate(MaxSearchInputLength);
    switch (key) {
    case InputKey::Control:
        m_events->ClipboardOwnChange();
        return;
    case InputKey::Return:
        // Otherwise the window's Return actions run.
        if (in.SearchDeferred)
            LiveSearch(true);
        return;
    default:
        break;
    }
    // "C" and a digit may become an order number: wait for Return instead of searching a
    // prefix of it at every key.
    const QString& t = in.EditID1;
    // Example: "C1" or "c12" defers the search; "C" alone, "CA1" or "12" searches at once.
    if (t.size() >= 2 && t[0].toUpper() == u'C' && IsAsciiDigit(t[1]))
        in.SearchDeferred = true;
    else
        LiveSearch(true);
}

void SearchDriver::EditKeyDown(InputKey key, bool productToolbarVisible)
{
    switch (key) {
    case InputKey::Up:
    case InputKey::Down:
        m_events->MoveFocus(FocusTarget::ResultList);
        break;
    case InputKey::Tab:
        m_events->MoveFocus(productToolbarVisible ? FocusTarget::QuantityBox : FocusTarget::ResultList);
        break;
    case InputKey::Control:
        m_events->ClipboardOwnChange();
        break;
    case InputKey::Escape:
        m_events->SelectAllInputText();
        break;
    default:
        break;
    }
}

void SearchDriver::EditDoubleClick()
{
    m_events->SelectAllInputText();
}

bool SearchDriver::ResultListKeyPress(QChar character)
{
    const char16_t code = character.unicode();
    // Only printable ASCII (space to tilde) is taken, and only with exactly one selected row; the
    // character replaces the whole text of EditID1.
    if (code < 32 || code > 126 || m_search.List().SelectedCount() != 1)
        return false;
    Inputs().EditID1 = QString(character);
    m_events->MoveFocus(FocusTarget::EditID1);
    return true;
}

void SearchDriver::ResultListKeyDown(InputKey key)
{
    if (key == InputKey::Tab)
        m_events->MoveFocus(FocusTarget::EditID1);
}

void SearchDriver::EditXKeyPress(InputKey key)
{
    if (key != InputKey::Return)
        return;
    LiveSearch(true);
    m_events->MoveFocus(FocusTarget::LengthBox);
}

void SearchDriver::EditXKeyUp()
{
    // Without a focused row neither the range check nor the type code runs.
    const RowId row = m_search.List().FocusedRow();
    if (row == NoRow)
        return;
    const ProductRecord& r = m_search.List().Record(row);
    CheckForXLengthMinMax(r.PartNo);
    // The filled-in type code overwrites EditID1 without starting a search.
    const QString typeCode = FillLength(r.TypeCode, Inputs().Edit_X);
    Inputs().EditID1 = typeCode;
    m_events->LengthEdited(typeCode);
}

// ---- Searches -----------------------------------------------------------------------------------

void SearchDriver::LiveSearch(bool hideAppButton)
{
    SearchInputs& in = Inputs();
    in.EditID1.truncate(MaxSearchInputLength);
    in.EditID2.truncate(MaxSearchInputLength);
    // A copy taken after truncation, so later writes to EditID1 by a look-up do not change what
    // this search works on.
    const QString t = in.EditID1;
    // A look-up still running answers an older input: its result will be dropped.
    ++m_searchGeneration;
    // Clears the busy state of an older look-up at once; a new StartLookup sets it again.
    SetLookingUp(false);

    // Product keys come first: with a runner and services the resolution runs in the background,
    // otherwise ResolveProductKey blocks under the hourglass cursor.
    if (CheckProductKey(t) == ProductKeyValid) {
        if (m_runner && m_services) {
            // The worker calls the service; the closure it returns runs through FinishLookup and
            // applies the match. t is captured by value because the input may change before either
            // step runs.
            StartLookup([t, this](MakerServices& services) -> std::function<void()> {
                std::optional<ProductKeyMatch> match = services.ResolveProductKey(t);
                return [this, t, match = std::move(match)] { ApplyProductKey(t, match); };
            });
            return;
        }
        ResolveProductKey(t);
        return;
    }
    // An empty answer from the background order-number look-up falls back to the plain list search
    // of the original text.
    if (IsOrderNumber(t) && m_runner && m_services) {
        StartLookup([t, hideAppButton, this](MakerServices& services) -> std::function<void()> {
            QString partNo = services.PartNoForOrderId(t);
            return [this, t, hideAppButton, partNo = std::move(partNo)] {
                SearchInputs& inputs = Inputs();
                if (partNo.isEmpty()) {
                    SearchInList(t, hideAppButton);
                    return;
                }
                // The order number becomes the button caption and the part number goes into
                // EditID1 without a search of its own.
                inputs.BtnAppDepot.Caption = t;
                inputs.BtnAppDepot.ImageIndex = 1;
                inputs.BtnAppDepot.Visible = true;
                inputs.EditID1 = partNo;
            };
        });
        return;
    }
    // Synchronous path: without services, or with an empty answer, the order number is searched in
    // the list like any other text.
    if (IsOrderNumber(t)) {
        const QString partNo = m_services ? m_services->PartNoForOrderId(t) : QString();
        if (!partNo.isEmpty()) {
            // The part number waits in EditID1; SearchDeferred is still set, so Return searches it.
            in.BtnAppDepot.Caption = t;
            in.BtnAppDepot.ImageIndex = 1;
            in.BtnAppDepot.Visible = true;
            in.EditID1 = partNo;
            return;
        }
    }
    SearchInList(t, hideAppButton);
}

void SearchDriver::SearchInList(const QString& t, bool hideAppButton)
{
    SearchInputs& in = Inputs();
    // With hideAppButton false, a button shown for an order number stays visible.
    if (hideAppButton) {
        in.BtnAppDepot.Visible = false;
        in.BtnAppDepot.ImageIndex = -1;
    }

    // Three attempts in order: the text, its compact form when Matchcode is on, then (only with
    // LiveIDSearch) the text as an ID code, joined to EditID2 with a tab while that box is
    // visible. The detail view is refreshed whatever the outcome.
    bool found = m_search.FindInProductList(t, false, false);
    if (!found && m_search.Matchcode())
        found = m_search.FindInProductList(CompactForm(t), false, false);
    if (!found && m_liveIdSearch) {
        const QString idCode = in.EditID2Visible ? t + u'\t' + in.EditID2 : t;
        if (m_runner)
            StartIdCodeLookup(idCode);
        else
            SearchIdCode(idCode);
    }
    m_search.ShowSelectedProduct(false);
}

void SearchDriver::ResolveProductKey(const QString& key)
{
    // The cursor stays busy through the blocking service call and the applying of its match.
    BusyScope busy(*m_events);
    ApplyProductKey(key, m_services ? m_services->ResolveProductKey(key) : std::nullopt);
}

void SearchDriver::ApplyProductKey(const QString& key, const std::optional<ProductKeyMatch>& match)
{
    SearchInputs& in = Inputs();
    // An unknown key, or no services at all, is reported as not recognised and leaves the boxes as
    // they are.
    if (!match) {
        m_events->ProductKeySearched(key, false);
        return;
    }
    in.EditID1 = match->Input1;
    in.EditID2 = match->Input2;
    // An Input1 that reads as a 32-bit integer, such as "12345", is searched directly; anything
    // else is searched as an ID code. With a runner that look-up only starts here, so the refresh
    // and the report below come before its result.
    if (ReadsAsInt32(in.EditID1)) {
        m_search.FindInProductList(in.EditID1, false, false);
    } else {
        const QString idCode = in.EditID2.isEmpty() ? in.EditID1 : in.EditID1 + u'\t' + in.EditID2;
        if (m_runner)
            StartIdCodeLookup(idCode);
        else
            SearchIdCode(idCode);
    }
    m_search.ShowSelectedProduct(false);
    m_events->ProductKeySearched(key, true);
}

void SearchDriver::StartLookup(std::function<std::function<void()>(MakerServices&)> request)
{
    // The look-up keeps the services alive when they are shared; otherwise their owner keeps
    // them for the driver's lifetime.
    std::shared_ptr<MakerServices> services = m_sharedServices;
    MakerServices* plain = m_services;
    // The generation and EditID1 of this moment travel with the request; FinishLookup compares
    // them to decide whether the result still applies.
    const quint64 generation = m_searchGeneration;
    const QString id1 = Inputs().EditID1;
    SetLookingUp(true);
    // The outer lambda runs on the runner: it calls the service and returns a closure that hands
    // the apply step to FinishLookup with the captured values.
    m_runner->Start([this, request = std::move(request), services, plain, generation, id1]() {
        MakerServices& target = services ? *services : *plain;
        std::function<void()> apply = request(target);
        return std::function<void()>(
            [this, generation, id1, apply = std::move(apply)] { FinishLookup(generation, id1, apply); });
    });
}

void SearchDriver::FinishLookup(quint64 generation, const QString& id1, const std::function<void()>& apply)
{
    if (generation != m_searchGeneration)
        return; // a newer search runs or ran: it decides what is shown
    // Only the look-up of the current generation clears LookingUp; an older one leaves that to the
    // newer search.
    SetLookingUp(false);
    // A click into the list or the tree since then put another product into the box.
    if (Inputs().EditID1 == id1 && apply)
        apply();
    // Sent even when the result was dropped because EditID1 changed, and in addition to any event
    // SetLookingUp sent.
    m_events->LookupChanged();
}

void SearchDriver::SetLookingUp(bool on)
{
    SearchInputs& in = Inputs();
    // Events are only sent on a real change, so repeating the same value is silent.
    if (in.LookingUp == on)
        return;
    in.LookingUp = on;
    m_events->LookupChanged();
}

bool SearchDriver::InIdCodeStartList(const QString& text) const
{
    // Texts shorter than two characters, and catalogues without the table, never count as ID
    // codes; only the first two characters are compared.
    if (text.size() < 2 || !m_catalogue.HasTable(u"LBStartIDCode"))
        return false;
    return m_catalogue.Table(u"LBStartIDCode").Contains(QStringView(text).left(2));
}

bool SearchDriver::SearchIdCode(const QString& text)
{
    // Offline, or with a prefix not in the start list, nothing is searched.
    if (!m_online || !InIdCodeStartList(text))
        return false;
    SearchInputs& in = Inputs();
    const IdCodeParts parts = SplitIdCode(text);

    // Customer keys are searched before any service call, so a hit there needs no network.
    if (FindIdCodeAmongCustomerKeys(m_search, in, parts))
        return true;
    if (!m_services)
        return false;

    const OrderCodeQuery query {parts.First, parts.Second, text, in.EditID2};
    // ResolveOrderCode calls the callback with part numbers it wants checked; each is searched in
    // the list with its leading zeros removed.
    const OrderCodeOutcome outcome = ResolveOrderCode(*m_services, query,
        [this](const QString& partNo) { return m_search.FindInProductList(TrimLeadingZeros(partNo), false, false); });
    // Only a row this search found counts: a row focused before (by an exact search from the
    // clipboard, say) is not the configured product.
    if (!outcome.Found || m_search.List().FocusedRow() == NoRow)
        return false;
    in.EditID1 = outcome.Part1;
    in.EditID2 = outcome.Part2;
    // The length comes from the first part as typed, not from the resolved parts.
    in.Edit_X = LengthFromTypeCode(parts.First);
    m_search.ShowSelectedProduct(false);
    return true;
}

bool SearchDriver::StartIdCodeLookup(const QString& text)
{
    if (!m_online || !InIdCodeStartList(text))
        return false;
    SearchInputs& in = Inputs();
    const IdCodeParts parts = SplitIdCode(text);
    if (FindIdCodeAmongCustomerKeys(m_search, in, parts))
        return true;
    if (!m_services)
        return false;

    // The worker decides whether a returned number is worth offering with a copy of the part
    // numbers (a number is found when a part number starts with it, as the live search finds it);
    // the list itself is searched here, on the list's thread, with the numbers in the same order.
    auto partNos = std::make_shared<QStringList>();
    const ProductList& list = m_search.List();
    partNos->reserve(list.TopLevelCount());
    for (RowId row : list.TopLevelRows())
        partNos->append(list.Record(row).PartNo);
    // Sorted so the worker can use lower_bound: if any number starts with the trimmed text, the
    // first number not less than it does. Example: {"1200", "1300"} and "12" give "1200", which
    // starts with "12".
    std::sort(partNos->begin(), partNos->end());
    const OrderCodeQuery query {parts.First, parts.Second, text, in.EditID2};
    const QString lengthText = LengthFromTypeCode(parts.First);
    StartLookup([this, query, partNos, lengthText](MakerServices& services) -> std::function<void()> {
        QStringList offered;
        const OrderCodeOutcome outcome = ResolveOrderCode(services, query, [&](const QString& partNo) {
            const QString trimmed = TrimLeadingZeros(partNo);
            // Every offered number is recorded, empty ones and misses included, so the apply step
            // can repeat the searches on the real list in the same order.
            offered.append(trimmed);
            if (trimmed.isEmpty())
                return false;
            const auto it = std::lower_bound(partNos->cbegin(), partNos->cend(), trimmed);
            return it != partNos->cend() && it->startsWith(trimmed);
        });
        // The first non-empty offered number that the real list finds wins; the inputs change only
        // when that search succeeded, the service reported a match and a row is focused.
        return [this, outcome, offered, lengthText] {
            bool found = false;
            for (const QString& partNo : offered)
                if (!partNo.isEmpty() && (found = m_search.FindInProductList(partNo, false, false)))
                    break;
            if (!found || !outcome.Found || m_search.List().FocusedRow() == NoRow)
                return;
            SearchInputs& inputs = Inputs();
            inputs.EditID1 = outcome.Part1;
            inputs.EditID2 = outcome.Part2;
            inputs.Edit_X = lengthText;
            m_search.ShowSelectedProduct(false);
        };
    });
    // Always false: any result only arrives later through the look-up.
    return false;
}

void SearchDriver::CheckForXLengthMinMax(const QString& partNo)
{
    const XLengthInfo* info = nullptr;
    // The first entry with an equal part number is used.
    for (const XLengthInfo& candidate : m_catalogue.XLengthInfos) {
        if (candidate.PartNo == partNo) {
            info = &candidate;
            break;
        }
    }
    if (!info)
        return;
    SearchInputs& in = Inputs();
    // Example: minimum "10", maximum "200" and unit "mm" give " 10..200mm".
    in.LabelX2 = QStringLiteral(" ") + info->MinLength + QStringLiteral("..") + info->MaxLength + info->Unit;
    double x = 0;
    double minimum = 0;
    double maximum = 0;
    // A text that does not read as a number makes the length invalid; the bounds are inclusive, so
    // a length equal to the minimum is valid.
    const bool valid = ReadsAsNumber(in.Edit_X, &x) && ReadsAsNumber(info->MinLength, &minimum)
        && ReadsAsNumber(info->MaxLength, &maximum) && minimum <= x && x <= maximum;
    in.Edit_XFontColour = valid ? ValidLengthFont : InvalidLengthFont;
    in.Edit_XColour = valid ? ValidLengthBack : InvalidLengthBack;
}

void SearchDriver::StartupSearch(const LastSearch& last)
{
    SearchInputs& in = Inputs();
    in.EditID1 = last.ID1;
    in.EditID2 = last.ID2;
    in.Edit_X = last.X;
    // When the last part number is not found, the fallback product is searched and its type code
    // replaces EditID1, while EditID2 and Edit_X keep the restored values.
    if (!m_search.FindInProductList(last.PartNo, false, false)) {
        m_search.FindInProductList(FallbackPartNo.toString(), false, false);
        in.EditID1 = FallbackTypeCode.toString();
    }
}

} // namespace pardex
