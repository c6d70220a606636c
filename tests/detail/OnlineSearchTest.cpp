// The search button: which address it hands to the browser, and what it refuses to hand over.

#include "detail/OnlineSearch.h"
#include "catalogue/ProductRecord.h"
#include "search/SearchDriver.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// The suffix starts with "&", so it follows an existing query. The product-page case instead ends
// with TrackingQuery, which starts with "?" because that address has no query of its own.
const QString Site = QStringLiteral("https://www.orvex.example/");
const QString Suffix = QStringLiteral("&fwacid=0123456789abcdef");

// Every expected address begins with the site base followed by the country and language path
// "at/de".
LinkContext Context()
{
    LinkContext c;
    c.SiteBase = Site;
    c.LocaleCode = QStringLiteral("de-at_at");
    c.CountryLanguagePath = QStringLiteral("at/de");
    c.TrackingId = QStringLiteral("0123456789abcdef");
    c.TrackingSuffix = Suffix;
    c.TrackingQuery = QStringLiteral("?fwacid=0123456789abcdef");
    c.NewSite = true;
    return c;
}

ProductRecord Row(const char* partNo, const char* typeCode, const char* kind = "")
{
    ProductRecord r;
    r.PartNo = QString::fromLatin1(partNo);
    r.TypeCode = QString::fromLatin1(typeCode);
    r.OrderKind = QString::fromLatin1(kind);
    return r;
}

// Models a row as shown in the detail view: the row is focused, the labels repeat its part number
// and type code, and editId1 is the text in the first ID field. The row is held by pointer, so it
// must outlive the input.
OnlineSearchInput Shown(const ProductRecord& row, const QString& editId1)
{
    OnlineSearchInput in;
    in.FocusedRow = &row;
    in.LabelPartNo = row.PartNo;
    in.LabelTypeCode = row.TypeCode;
    in.EditID1 = editId1;
    return in;
}

// Records each BusyCursor call in order, so a test can check that the cursor went on and then off
// again.
class BusyRecorder : public SearchDriverEvents {
public:
    void BusyCursor(bool on) override { calls.append(on); }
    QList<bool> calls;
};

TEST(OnlineSearch, AddressByState)
{
    const LinkContext c = Context();
    const ProductRecord plain = Row("163489", "KVRA-32-100-KXVA-N3");
    const ProductRecord configurable = Row("564212", "VTEZ-14-FB-8", "F");
    const ProductRecord outdated = Row("65379", "KVR-32-15-KX", "O");
    const DealerEdition standard;

    // There is no focused row. The typed text "AB C/1" goes to the support search, with the space
    // written as "+" and the slash as "%2F".
    OnlineSearchInput nothing;
    nothing.EditID1 = QStringLiteral("AB C/1");
    OnlineSearchInput configured = Shown(configurable, QStringLiteral("03LY3D-M4C"));
    // With the second ID field shown, the configurator address carries an empty identCode2 next to
    // identCode1.
    configured.EditID2Visible = true;

    const struct {
        const char* name;
        OnlineSearchInput in;
        QString expected;
    } cases[] = {
        {"no product: support search for the typed text", nothing,
            Site + "at/de/search/?text=AB+C%2F1&tab=DOWNLOADS&supportPortalTab=technical_documentation" + Suffix},
        {"part number typed: the product page", Shown(plain, QStringLiteral("163489")),
            Site + "at/de/a/163489/?fwacid=0123456789abcdef"},
        {"type code typed: searched as typed", Shown(plain, QStringLiteral("KVRA-32-100-KXVA-N3")),
            Site + "at/de/search/?text=KVRA-32-100-KXVA-N3" + Suffix},
        {"configured product: the configurator with its ID code", configured,
            Site + "at/de/a/564212/?identCode1=03LY3D-M4C&identCode2=&autoShowConfigurator=true" + Suffix},
        {"outdated row: its support page", Shown(outdated, QStringLiteral("65379")),
            Site + "at/de/a/65379/?tab=DOWNLOADS&supportPortalTab=technical_documentation" + Suffix},
    };
    // The cases show which address is chosen. Kind "F" with an ID code gives the configurator, and
    // kind "O" the support page. A typed part number equal to the row's gives the product page,
    // and a typed type code gives a search.
    for (const auto& t : cases)
        EXPECT_EQ(OnlineSearchUrl(c, t.in, standard), t.expected) << t.name;
}

TEST(OnlineSearch, DealerSearchAddressGetsEncodedValues)
{
    const LinkContext c = Context();
    DealerEdition dealer;
    dealer.DealerName = QStringLiteral("Acme");
    dealer.DealerSearchUrl = QStringLiteral("https://shop.acme.example/find?p=%1&x=%2&t=%3");
    // The row's type code leaves a gap for the length. The label type code and Edit_X carry the
    // length 120 that fills it.
    const ProductRecord lengthRow = Row("533099", "PLM-32-    -KXV-A", "X");
    OnlineSearchInput in = Shown(lengthRow, QStringLiteral("PLM-32-120-KXV-A"));
    in.LabelTypeCode = QStringLiteral("PLM-32-120-KXV-A");
    in.Edit_X = QStringLiteral("120");
    in.Panel_XLengthVisible = true;
    // The template is filled as follows: %1 takes the part number 533099, %2 takes the length 120
    // because the length panel is visible, and %3 takes the label type code.
    EXPECT_EQ(OnlineSearchUrl(c, in, dealer), "https://shop.acme.example/find?p=533099&x=120&t=PLM-32-120-KXV-A");

    // Without the length panel "%2" is empty; a value cannot add a query key; "%1" inside a value
    // is not replaced again.
    const ProductRecord odd = Row("1", "A&b=%3 c");
    OnlineSearchInput oddIn = Shown(odd, QStringLiteral("1"));
    oddIn.Edit_X = QStringLiteral("99");
    // Trace of "A&b=%3 c": "&" becomes %26, "=" becomes %3D, "%" becomes %25 so "%3" turns into
    // "%253", and the space becomes %20. The length 99 is left out because the panel is hidden.
    EXPECT_EQ(OnlineSearchUrl(c, oddIn, dealer), "https://shop.acme.example/find?p=1&x=&t=A%26b%3D%253%20c");

    // A dealer edition without a search address opens the product page: with the length, the
    // configurator of the length-configurable product.
    dealer.DealerSearchUrl.clear();
    EXPECT_EQ(OnlineSearchUrl(c, in, dealer),
        Site + "at/de/a/533099/?identCode1=PLM-32-120-KXV-A&autoShowConfigurator=true" + Suffix);
}

TEST(OnlineSearch, OpensOnlyWebAddressesAndRestoresTheCursor)
{
    const LinkContext c = Context();
    const ProductRecord plain = Row("163489", "KVRA-32-100-KXVA-N3");
    QStringList opened;
    // Records each address instead of starting a browser, and reports success.
    const UrlOpener record = [&](const QString& url) {
        opened << url;
        return true;
    };
    BusyRecorder busy;
    EXPECT_EQ(OpenOnlineSearch(c, Shown(plain, QStringLiteral("163489")), {}, record, &busy),
        Site + "at/de/a/163489/?fwacid=0123456789abcdef");
    EXPECT_EQ(opened, QStringList {Site + "at/de/a/163489/?fwacid=0123456789abcdef"});
    // The cursor is switched on once and off once around the open, and the opened address is also
    // the return value.
    EXPECT_EQ(busy.calls, (QList<bool> {true, false}));

    // An additional product whose own link (from a customer file) names a local program.
    const ProductRecord additional = Row("X1", "Own part", "A");
    for (const char* link : {"file:///usr/bin/xterm", "/usr/bin/xterm", "javascript:alert(1)"}) {
        OnlineSearchInput in = Shown(additional, QStringLiteral("X1"));
        in.RowSearchLink = QString::fromLatin1(link);
        opened.clear();
        busy.calls.clear();
        // Each link is refused: the result is empty and nothing reaches the opener, yet the cursor
        // is still switched off.
        EXPECT_EQ(OpenOnlineSearch(c, in, {}, record, &busy), QString()) << link;
        EXPECT_TRUE(opened.isEmpty()) << link;
        EXPECT_EQ(busy.calls, (QList<bool> {true, false})) << link;
    }

    // An opener that fails: nothing counts as opened.
    EXPECT_EQ(OpenOnlineSearch(c, Shown(plain, QStringLiteral("163489")), {}, [](const QString&) { return false; }),
        QString());
}

} // namespace
} // namespace pardex
