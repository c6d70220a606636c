/*
 * Builds the address the search button opens from a snapshot of the window's state and hands it to
 * an opener the caller gives, refusing anything that is not an http or https address.
 * OnlineSearchUrl chooses between the support search, a dealer pattern and the product page, and
 * OpenOnlineSearch wraps it with the busy cursor.
 */
#include "detail/OnlineSearch.h"

#include "catalogue/ProductRecord.h"
#include "detail/DetailView.h"
#include "search/SearchDriver.h"
#include "services/UrlEncoding.h"

#include <QUrl>

namespace pardex {

OnlineSearchInput OnlineSearchInput::From(
    const DetailView& detail, const SearchInputs& inputs, const ProductRecord* focusedRow, bool matchcode)
{
    // CustomerKeySelected and RowSearchLink are not filled here and keep their defaults unless the
    // caller sets them.
    OnlineSearchInput in;
    in.FocusedRow = focusedRow;
    in.LabelPartNo = detail.LabelPartNo;
    in.LabelTypeCode = detail.LabelTypeCode;
    in.Panel_XLengthVisible = detail.Panel_XLengthVisible;
    in.EditID1 = inputs.EditID1;
    in.EditID2 = inputs.EditID2;
    in.EditID2Visible = inputs.EditID2Visible;
    in.Edit_X = inputs.Edit_X;
    in.Matchcode = matchcode;
    return in;
}

QString SupportSearchLabelLink(const LinkContext& c, const OnlineSearchInput& in)
{
    // Order kind "O" selects the outdated link for the row's part number; every other case, a
    // missing row included, searches the support portal for EditID1.
    if (in.FocusedRow && in.FocusedRow->OrderKind == QLatin1String("O"))
        return OutdatedSupportLink(c, in.FocusedRow->PartNo);
    return SupportSearchLink(c, in.EditID1, c.LocaleCode);
}

QString OnlineSearchUrl(const LinkContext& c, const OnlineSearchInput& in, const DealerEdition& dealer)
{
    if (!in.FocusedRow)
        return SupportSearchLabelLink(c, in);

    if (dealer.IsDealerEdition() && !dealer.DealerSearchUrl.isEmpty()) {
        // One pass over the address, so that a replaced value is never searched for "%n" again.
        const QString& pattern = dealer.DealerSearchUrl;
        QString url;
        // Each "%" followed by 1, 2 or 3 takes one value and skips the digit; any other "%" is
        // copied as is. For "a%%1" the first "%" is copied, and the second, with its 1, becomes
        // the encoded part number.
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            const QChar next = i + 1 < pattern.size() ? pattern.at(i + 1) : QChar();
            if (pattern.at(i) == u'%' && (next == u'1' || next == u'2' || next == u'3')) {
                if (next == u'1')
                    url += UrlEncode(in.LabelPartNo);
                else if (next == u'2')
                    url += in.Panel_XLengthVisible ? UrlEncode(in.Edit_X) : QString();
                else
                    url += UrlEncode(in.LabelTypeCode);
                ++i;
            } else {
                url += pattern.at(i);
            }
        }
        return url;
    }

    ProductPageInput page;
    page.PartNo = in.LabelPartNo;
    // The row's type code: with the length box the builder puts the length into its placeholder.
    page.TypeCode = in.FocusedRow->TypeCode.isEmpty() ? in.LabelTypeCode : in.FocusedRow->TypeCode;
    // Kind "T" always takes the label's type code, even when the row has its own.
    if (in.FocusedRow->OrderKind == QLatin1String("T"))
        page.TypeCode = in.LabelTypeCode;
    page.Kind = in.FocusedRow->OrderKind;
    page.RowSearchLink = in.RowSearchLink;
    page.SparePartsSearchLink = SupportSearchLabelLink(c, in);
    page.EditID1 = in.EditID1;
    page.EditID2 = in.EditID2;
    page.EditID2Visible = in.EditID2Visible;
    page.LengthBoxVisible = in.Panel_XLengthVisible;
    page.Length = in.Edit_X;
    page.Matchcode = in.Matchcode;
    page.CustomerKeySelected = in.CustomerKeySelected;
    return ProductPageLink(c, page);
}

bool IsBrowserUrl(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && !parsed.host().isEmpty()
        && (parsed.scheme() == QLatin1String("https") || parsed.scheme() == QLatin1String("http"));
}

QString OpenOnlineSearch(const LinkContext& c, const OnlineSearchInput& in, const DealerEdition& dealer,
    const UrlOpener& opener, SearchDriverEvents* events)
{
    if (events)
        events->BusyCursor(true);
    const QString url = OnlineSearchUrl(c, in, dealer);
    // The && chain calls the opener only for a browser address and only when one was given; the
    // cursor is turned off afterwards whether or not anything opened.
    const bool opened = IsBrowserUrl(url) && opener && opener(url);
    if (events)
        events->BusyCursor(false);
    return opened ? url : QString();
}

} // namespace pardex
