#pragma once

// The search driver: what a key in the search input sets off. Every key release in EditID1 or
// EditID2 runs the live search, which decides what kind of input it has (product key, order
// number, part number, type code, two-part ID code), finds it in the product list or has one of
// the maker's services translate it, and refreshes the detail view.

#include "search/ProductSearch.h"
#include "services/MakerServices.h"

#include <QChar>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace pardex {

class Catalogue;
class LookupRunner;

// The keys the input boxes and the result list react to.
enum class InputKey {
    Return,
    Up,
    Down,
    Tab,
    Escape,
    Control,
    Other, // any other key
};

// Where the keyboard focus is sent.
enum class FocusTarget {
    ResultList,
    EditID1, // with the caret after the text
    QuantityBox, // EditNo, its text selected
    LengthBox, // Edit_X, only while it is visible (the view ignores the request otherwise)
};

// What the driver sets off outside the search state. The main window connects these; every
// default does nothing.
class SearchDriverEvents : public ProductSearchEvents {
public:
    // The clipboard's own-change flag: a copy the user makes inside the boxes is not a search.
    virtual void ClipboardOwnChange() { }
    virtual void MoveFocus(FocusTarget target) { Q_UNUSED(target); }
    // The whole text of the input box that has the focus is selected.
    virtual void SelectAllInputText() { }
    // The hourglass cursor on and off (the product-key resolution blocks the window).
    virtual void BusyCursor(bool on) { Q_UNUSED(on); }
    // A product key was resolved online. recognised: the back end knew it and the search for its
    // inputs has run and refreshed the detail view; the support-search label, the spare-parts
    // link and the manual link now name the key. Not recognised: the customer-number box is reset
    // and the detail view goes to its empty state with the support-search label, spare-parts link,
    // online-search menu captions and search-button hint for the key.
    virtual void ProductKeySearched(const QString& key, bool recognised)
    {
        Q_UNUSED(key);
        Q_UNUSED(recognised);
    }
    // Edit_X changed with a focused row: LabelTypeCode shows typeCode (the template with the
    // length filled in) and the alternatives of additional-information column 4 are rebuilt
    // when that column holds alternatives.
    virtual void LengthEdited(const QString& typeCode) { Q_UNUSED(typeCode); }
    // An online look-up of the live search started or ended (SearchInputs::LookingUp), or its
    // result changed the inputs, the list and the detail view.
    virtual void LookupChanged() { }
};

// The last search of the previous run (preferences LastID1, LastID2, LastX, LastPartNo).
struct LastSearch {
    QString ID1;
    QString ID2;
    QString X;
    QString PartNo = QStringLiteral("8100554");
};

// The product and input shown when the last product of the previous run is gone.
inline constexpr QStringView FallbackPartNo = u"8100554";
inline constexpr QStringView FallbackTypeCode = u"LMWP-GF-10-10-K-A";

class SearchDriver {
public:
    // catalogue provides the ID-code start list (LBStartIDCode) and the permitted lengths.
    SearchDriver(ProductSearch& search, const Catalogue& catalogue);

    // The maker's services, or nullptr when there are none (every request then fails silently).
    void SetServices(MakerServices* services)
    {
        m_services = services;
        m_sharedServices.reset();
    }
    // The same, shared with the look-ups that run on a worker (they keep the services alive).
    void SetSharedServices(std::shared_ptr<MakerServices> services)
    {
        m_services = services.get();
        m_sharedServices = std::move(services);
    }
    // The live search's online look-ups go through runner (not owned) and never block; their
    // results are applied when they arrive, unless the input changed meanwhile. nullptr: the
    // look-ups run synchronously (the command-line tool).
    void SetLookupRunner(LookupRunner* runner) { m_runner = runner; }
    // An internet connection existed at start-up; ID codes are only sent to the service then.
    void SetOnline(bool online) { m_online = online; }
    // Preference LiveIDSearch: check typed input as a two-part ID code online while typing.
    void SetLiveIdSearch(bool on) { m_liveIdSearch = on; }
    bool LiveIdSearch() const { return m_liveIdSearch; }
    // Receiver of the outside effects (also of the product search), or nullptr; not owned.
    void SetEvents(SearchDriverEvents* events);

    ProductSearch& Search() { return m_search; }
    SearchInputs& Inputs() { return m_search.Inputs(); }

    // --- The key table of the input boxes --------------------------------------------------
    // Key release in EditID1 or EditID2: Ctrl marks the clipboard's own change; Return searches
    // only while SearchDeferred; any other key defers the search while EditID1 looks like the
    // start of an order number ("C" and a digit) and searches otherwise.
    void EditKeyUp(InputKey key);
    // Key down in EditID1 or EditID2: Up/Down to the result list, Tab to the quantity box when the
    // product toolbar is visible (else the result list), Ctrl marks the clipboard, Esc selects all.
    void EditKeyDown(InputKey key, bool productToolbarVisible);
    void EditDoubleClick();
    // A character typed in the result list while exactly one row is selected starts a new input in
    // EditID1 (the key release there then searches). True when the character was taken.
    bool ResultListKeyPress(QChar character);
    void ResultListKeyDown(InputKey key);
    // Return in Edit_X searches; the focus stays in the length box while it is visible.
    void EditXKeyPress(InputKey key);
    // Any key release in Edit_X with a focused row: the length range is checked and coloured, and
    // the type code with the length filled in goes to EditID1.
    void EditXKeyUp();

    // --- Searches -----------------------------------------------------------------------------
    // Runs the search for the content of the input boxes; hideAppButton hides BtnAppDepot first.
    void LiveSearch(bool hideAppButton);
    // Searches a two-part ID code given as one text; true when this search focused a row.
    bool SearchIdCode(const QString& text);
    // Shows the permitted length range of the part number in LabelX2 and colours Edit_X by the
    // validity of its length. Nothing changes for a part number without a range.
    void CheckForXLengthMinMax(const QString& partNo);
    // The search run once at start-up, after the product model exists: the last search of the
    // previous run, or the fallback product.
    void StartupSearch(const LastSearch& last);

private:
    void ResolveProductKey(const QString& key);
    void ApplyProductKey(const QString& key, const std::optional<ProductKeyMatch>& match);
    bool InIdCodeStartList(const QString& text) const;
    // Steps of the live search after the product key and the order number: the list, the
    // compact form, the ID code, then the detail view.
    void SearchInList(const QString& text, bool hideAppButton);
    // SearchIdCode for the live search: the order-code service is asked on the runner.
    bool StartIdCodeLookup(const QString& text);
    // Runs request on the runner; what it returns is applied unless the input changed since.
    void StartLookup(std::function<std::function<void()>(MakerServices&)> request);
    void FinishLookup(quint64 generation, const QString& id1, const std::function<void()>& apply);
    void SetLookingUp(bool on);

    ProductSearch& m_search;
    const Catalogue& m_catalogue;
    MakerServices* m_services = nullptr;
    std::shared_ptr<MakerServices> m_sharedServices;
    LookupRunner* m_runner = nullptr;
    quint64 m_searchGeneration = 0; // counts the live searches: a look-up answers one of them
    SearchDriverEvents* m_events;
    bool m_online = false;
    bool m_liveIdSearch = true;
};

} // namespace pardex
