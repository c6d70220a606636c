#pragma once
// The search button (RightButton, also the button inside EditID2 and the Return action "search"):
// opens the focused product, or the typed text, on the maker's web site. The address comes from
// the link builder; opening it is a hand-off to the desktop, done by an opener the caller gives
// (the window passes the desktop's URL handler, tests record the address).

#include "base/Environment.h"
#include "detail/LinkBuilder.h"
#include "search/SearchState.h"

#include <QString>

#include <functional>

namespace pardex {

struct DetailView;
struct ProductRecord;
class SearchDriverEvents;

// Hands an address to the browser; false when it could not be opened.
using UrlOpener = std::function<bool(const QString& url)>;

// What the search button reads of the window.
struct OnlineSearchInput {
    const ProductRecord* FocusedRow = nullptr; // null: no product is shown
    QString LabelPartNo;
    QString LabelTypeCode;
    bool Panel_XLengthVisible = false;
    bool EditID2Visible = false;
    QString EditID1;
    QString EditID2;
    QString Edit_X;
    bool Matchcode = false; // the matchcode preference
    // The customer search-key panel is visible and an entry of the customer-number box is selected.
    bool CustomerKeySelected = false;
    // The row's own search link (additional products of the customer data), if it has one.
    QString RowSearchLink;

    // The input of the detail view and the search boxes.
    static OnlineSearchInput From(
        const DetailView& detail, const SearchInputs& inputs, const ProductRecord* focusedRow, bool matchcode);
};

// The link of the support-search label LabelSearchSP for the shown state: for an outdated row the
// outdated support link of its part number, otherwise the support-portal search for EditID1.
QString SupportSearchLabelLink(const LinkContext& c, const OnlineSearchInput& in);

// The address the search button opens:
// 1. without a focused row, the link of LabelSearchSP (the support-portal search for EditID1);
// 2. in a dealer edition with a dealer search address, that address with "%1" replaced by the
//    part number, "%2" by the length (empty while the length panel is hidden) and "%3" by the
//    type code, each percent-encoded;
// 3. otherwise the product-page link of LabelSearch.
QString OnlineSearchUrl(const LinkContext& c, const OnlineSearchInput& in, const DealerEdition& dealer);

// True for the addresses the search button hands to the browser: http and https only, so that a
// link from a customer file cannot start a program or open a local file.
bool IsBrowserUrl(const QString& url);

// The click on the search button: the hourglass cursor on, the address of OnlineSearchUrl handed
// to opener (when it is an http or https address), the cursor off. Returns the address opened, or
// an empty string when nothing was opened.
QString OpenOnlineSearch(const LinkContext& c, const OnlineSearchInput& in, const DealerEdition& dealer,
    const UrlOpener& opener, SearchDriverEvents* events = nullptr);

} // namespace pardex
