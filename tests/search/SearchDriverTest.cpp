/*
 * Tests the search driver, which turns keystrokes, pasted text and saved startup values in the
 * search boxes into list searches and maker-service look-ups. The fixture builds a small product
 * list and a catalogue holding an ID-code start table and one length range. It wires the driver to
 * fake services that log every request and to an events recorder that logs focus moves, cursor
 * changes and search notices. Each test drives an entry point such as EditKeyUp, LiveSearch or
 * SearchIdCode, then checks the focused row, the input fields and both logs. A derived fixture
 * adds a hand-stepped look-up runner so the order in which asynchronous answers arrive can be
 * chosen, and a last test runs the thread-backed runner.
 */
#include "search/SearchDriver.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CustomerDataSource.h"
#include "catalogue/ProductList.h"
#include "search/OnlineLookups.h"
#include "services/MakerServices.h"
#include "support/QtPrinters.h"

#include <QHash>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// The maker's services as the tests want them; every request is logged.
class FakeServices : public MakerServices {
public:
    // Logs the key, then answers only for keys put into productKeys; any other key gives nullopt,
    // which the driver reports as an unknown key.
    std::optional<ProductKeyMatch> ResolveProductKey(const QString& key) override
    {
        requests << "key " + key;
        if (!productKeys.contains(key))
            return std::nullopt;
        return productKeys.value(key);
    }
    std::optional<OrderCodeReply> RequestOrderCode(const QString& id1, const QString& id2) override
    {
        requests << "order " + id1 + "|" + id2;
        // A pair that was never configured answers with the text "ERROR", which FromText parses
        // like any other reply; only the exact text "FAIL" becomes a failed request.
        const QString reply = orderCodes.value(id1 + "|" + id2, "ERROR");
        if (reply == "FAIL")
            return std::nullopt;
        return OrderCodeReply::FromText(reply);
    }
    QString PartNoForOrderId(const QString& orderId) override
    {
        requests << "orderid " + orderId;
        // QHash::value gives an empty string for an unknown order id, so an order number the test
        // did not insert maps to no part number.
        return orderIds.value(orderId);
    }

    QHash<QString, ProductKeyMatch> productKeys;
    QHash<QString, QString> orderCodes; // "id1|id2" -> reply text; "FAIL": the request fails
    QHash<QString, QString> orderIds;
    // Requests are kept in call order, and tests compare the whole list, so both the order and the
    // count of service calls are checked.
    QStringList requests;
};

// Turns each driver notification into a line of text in call order; product shows and look-up
// changes are only counted.
class RecordingDriverEvents : public SearchDriverEvents {
public:
    void ShowSelectedProduct(bool) override { ++shown; }
    void ClipboardOwnChange() override { log << "own-change"; }
    // The focus target is logged as its integer value; tests build the expected line the same way.
    void MoveFocus(FocusTarget target) override { log << QStringLiteral("focus %1").arg(int(target)); }
    void SelectAllInputText() override { log << "select-all"; }
    void BusyCursor(bool on) override { log << (on ? "busy" : "normal"); }
    void ProductKeySearched(const QString& key, bool recognised) override
    {
        log << QStringLiteral("key %1 %2").arg(key, recognised ? "known" : "unknown");
    }
    void LengthEdited(const QString& typeCode) override { log << "length " + typeCode; }
    void LookupChanged() override { ++lookupChanges; }

    int shown = 0;
    int lookupChanges = 0;
    QStringList log;
};

// Builds a reply that has all four fields the driver reads: Optimal, Variant, Part1 and Part2.
QString OrderCodeReplyText(const QString& optimal, const QString& variant, const QString& part1, const QString& part2)
{
    return "<Envelope><Data><Materials><Optimal>" + optimal + "</Optimal><Variant>" + variant
        + "</Variant></Materials><Ordercode><Part1>" + part1 + "</Part1><Part2>" + part2
        + "</Part2></Ordercode></Data></Envelope>";
}

// Holds the look-ups until the test lets them run, as a worker would, one after the other.
class ManualLookupRunner : public LookupRunner {
public:
    // Only queues the request; nothing reaches the services until RunNext or RunAll is called.
    void Start(Request request) override { pending.push_back(std::move(request)); }
    // Runs the first waiting request and applies its result.
    void RunNext()
    {
        // An ASSERT in a void function returns from RunNext when it fails, so an empty queue ends
        // the call instead of reading past the vector.
        ASSERT_FALSE(pending.empty());
        Request request = std::move(pending.front());
        pending.erase(pending.begin());
        // Running the request is the part a worker would do away from the window; it may return an
        // empty function when there is nothing to apply.
        if (std::function<void()> apply = request())
            apply();
    }
    void RunAll()
    {
        // The queue is checked again after each run, so a request queued while an earlier result
        // was applied also runs, for example the order-code request that follows a product key.
        while (!pending.empty())
            RunNext();
    }
    std::vector<Request> pending;
};

class SearchDriverTest : public ::testing::Test {
protected:
    // Rows are added in this order; 8100554 is the fallback product in StartupSearch. Only ID
    // codes starting with AB, HM or KM are sent to the service, and part 1000004 gets the length
    // range 10..2000 mm (the first XLengthInfos row is the header).
    SearchDriverTest()
    {
        Add("163489", "KVRA-32-100-A");
        Add("1000004", "PLM-32-    -KXV-A");
        Add("8100554", "LMWP-GF-10-10-K-A");
        Add("547965", "CDN-12");
        Add("197330", "ABX-CONFIG");
        catalogue.AddTable(CatalogueTable("LBStartIDCode", {"AB", "HM", "KM"}));
        catalogue.XLengthInfos = {{"X_PARTNO", "VALMIN", "VALMAX", "UNITID"}, {"1000004", "10", "2000", "mm"}};
        driver.SetServices(&services);
        driver.SetEvents(&events);
        driver.SetOnline(true);
    }

    void Add(const QString& partNo, const QString& typeCode)
    {
        ProductRecord r;
        r.PartNo = partNo;
        r.TypeCode = typeCode;
        // SortKey is the row count before the append: 163489 gets 0, 1000004 gets 1, and so on, so
        // rows keep the order they were added in.
        r.SortKey = qint32(list.TopLevelCount());
        list.AppendRow(r);
    }

    // Types text into EditID1 one character at a time with a key release after each.
    void Type(const QString& text)
    {
        // Each character is appended before its key release, so the driver sees every prefix;
        // "KVRA" is seen as K, KV, KVR and KVRA.
        for (const QChar c : text) {
            inputs.EditID1 += c;
            driver.EditKeyUp(InputKey::Other);
        }
    }

    QString FocusedPartNo() const
    {
        const RowId row = list.FocusedRow();
        // Gives an empty string when no row has focus, which tests compare against "".
        return row == NoRow ? QString() : list.Record(row).PartNo;
    }

    void Focus(const QString& partNo)
    {
        // Every matching row is focused in turn, so with duplicate part numbers the last one in
        // display order ends up focused.
        for (RowId row : list.DisplayOrder()) {
            if (list.Record(row).PartNo == partNo)
                list.SetFocusedRow(row);
        }
    }

    // Members are built in declaration order, so list, inputs and filters exist before search, and
    // search and catalogue exist before driver.
    ProductList list;
    SearchInputs inputs;
    ListFilters filters;
    ProductSearch search {list, inputs, filters};
    Catalogue catalogue;
    SearchDriver driver {search, catalogue};
    FakeServices services;
    RecordingDriverEvents events;
};

TEST_F(SearchDriverTest, OrderNumberStartDefersTheSearch)
{
    Type("KVRA");
    ASSERT_EQ(FocusedPartNo(), "163489");
    inputs.EditID1.clear();

    Type("C1"); // "C" searches, "C1" defers
    EXPECT_TRUE(inputs.SearchDeferred);
    const int shownAfterC = events.shown;
    // Two characters arrive with a single key release, as a paste would, while the search is still
    // deferred.
    inputs.EditID1 += "23";
    driver.EditKeyUp(InputKey::Other);
    EXPECT_EQ(events.shown, shownAfterC); // no search while deferred
    EXPECT_TRUE(services.requests.isEmpty());

    // Return searches: the service does not know the order number, so it is searched as text.
    driver.EditKeyUp(InputKey::Return);
    // The order-id request is the only service call; its empty answer means no part number, so the
    // text search matches no row.
    EXPECT_EQ(services.requests, QStringList({"orderid C123"}));
    EXPECT_EQ(FocusedPartNo(), "");
    EXPECT_FALSE(inputs.SearchDeferred); // the detail view was refreshed
    EXPECT_EQ(inputs.EditID1, "C123");

    // Return without a deferred search belongs to the window.
    const int shown = events.shown;
    driver.EditKeyUp(InputKey::Return);
    EXPECT_EQ(events.shown, shown);
}

TEST_F(SearchDriverTest, LetterAfterCSearchesAtEveryKey)
{
    // Each of the three keys searches and shows a product.
    Type("CDN");
    EXPECT_FALSE(inputs.SearchDeferred);
    EXPECT_EQ(events.shown, 3);
    EXPECT_EQ(FocusedPartNo(), "547965");
    // Typing the rest of the type code keeps the same row focused.
    Type("-12");
    EXPECT_EQ(FocusedPartNo(), "547965");
}

TEST_F(SearchDriverTest, KnownOrderNumberWaitsForReturn)
{
    services.orderIds.insert("c123456-2", "163489");
    // Hidden first, so the checks below show that the first Return makes the app button visible.
    inputs.BtnAppDepot.Visible = false;
    Type("c123456-2");
    ASSERT_TRUE(inputs.SearchDeferred);
    driver.EditKeyUp(InputKey::Return);
    // The first Return swaps the order number for its part number and moves the order number onto
    // the app button with image 1, but does not yet search.
    EXPECT_EQ(inputs.EditID1, "163489");
    EXPECT_EQ(inputs.BtnAppDepot.Caption, "c123456-2");
    EXPECT_EQ(inputs.BtnAppDepot.ImageIndex, 1);
    EXPECT_TRUE(inputs.BtnAppDepot.Visible);
    EXPECT_TRUE(inputs.SearchDeferred); // still set: the next Return searches the part number
    EXPECT_EQ(FocusedPartNo(), "547965"); // as the search for "c" left it

    driver.EditKeyUp(InputKey::Return);
    EXPECT_EQ(FocusedPartNo(), "163489");
    EXPECT_FALSE(inputs.SearchDeferred);
    EXPECT_FALSE(inputs.BtnAppDepot.Visible); // a key handler's search hides the app button
    EXPECT_EQ(inputs.BtnAppDepot.ImageIndex, -1);
}

TEST_F(SearchDriverTest, AppButtonStaysForClipboardSearches)
{
    inputs.BtnAppDepot = {"C1", 1, true};
    inputs.EditID1 = "163489";
    // LiveSearch(false) searches without hiding the app button, unlike the key-handler search in
    // the test before.
    driver.LiveSearch(false);
    EXPECT_TRUE(inputs.BtnAppDepot.Visible);
    EXPECT_EQ(FocusedPartNo(), "163489");
}

TEST_F(SearchDriverTest, ProductKeyResolvedOnline)
{
    // An eleven-character key; changing only its last character to C (next test) makes the driver
    // skip the service, so the last character is checked before any request.
    services.productKeys.insert("BCDFGHJKLMB", {"163489", "163489", ""});
    inputs.EditID1 = "BCDFGHJKLMB";
    driver.LiveSearch(true);
    EXPECT_EQ(services.requests, QStringList({"key BCDFGHJKLMB"}));
    EXPECT_EQ(FocusedPartNo(), "163489");
    EXPECT_EQ(inputs.EditID1, "163489");
    // The busy cursor is on for the whole request and is reset only after the key notice.
    EXPECT_EQ(events.log, QStringList({"busy", "key BCDFGHJKLMB known", "normal"}));
    EXPECT_EQ(events.shown, 1);
}

TEST_F(SearchDriverTest, ProductKeyWithIdCodeInputs)
{
    // The key's match carries an ID code with a second line; the driver then asks the order-code
    // service, and the Optimal value 000197330 finds part 197330.
    services.productKeys.insert("00000000000", {"197330", "AB-32-120", "XY"});
    services.orderCodes.insert("AB-32-120|XY", OrderCodeReplyText("000197330", "", "AB-32-120", "XY"));
    inputs.EditID1 = "00000000000";
    driver.LiveSearch(true);
    EXPECT_EQ(services.requests, QStringList({"key 00000000000", "order AB-32-120|XY"}));
    EXPECT_EQ(FocusedPartNo(), "197330");
    EXPECT_EQ(inputs.EditID2, "XY");
}

TEST_F(SearchDriverTest, UnknownProductKeyIsReported)
{
    inputs.EditID1 = "BCDFGHJKLMB";
    driver.LiveSearch(true);
    EXPECT_EQ(events.log, QStringList({"busy", "key BCDFGHJKLMB unknown", "normal"}));
    // An unknown key shows no product.
    EXPECT_EQ(events.shown, 0);
}

TEST_F(SearchDriverTest, WrongCheckCharacterIsOrdinaryText)
{
    inputs.EditID1 = "BCDFGHJKLMC";
    driver.LiveSearch(true);
    EXPECT_TRUE(services.requests.isEmpty());
    EXPECT_EQ(events.shown, 1);
}

TEST_F(SearchDriverTest, MatchcodeRetriesWithCompactInput)
{
    // With matchcode on, "KVRA-32" is tried again in compact form and finds KVRA-32-100-A.
    search.SetMatchcode(true);
    inputs.EditID1 = "KVRA-32";
    driver.LiveSearch(true);
    EXPECT_EQ(FocusedPartNo(), "163489");
}

TEST_F(SearchDriverTest, IdCodeSentOnlyWhenAllowed)
{
    services.orderCodes.insert("AB-32-120|XY", OrderCodeReplyText("000197330", "", "AB-32-120", "XY"));
    services.orderCodes.insert("AB-32-120|", OrderCodeReplyText("", "", "AB-32-120", ""));

    // Live ID search off: never sent while typing.
    driver.SetLiveIdSearch(false);
    inputs.EditID1 = "AB-32-120";
    driver.LiveSearch(true);
    EXPECT_TRUE(services.requests.isEmpty());

    // Start not in the start list, or offline: never sent.
    driver.SetLiveIdSearch(true);
    // ZZ is not in LBStartIDCode, and the call after it is made offline; neither sends a request.
    inputs.EditID1 = "ZZ-32-120";
    driver.LiveSearch(true);
    driver.SetOnline(false);
    inputs.EditID1 = "AB-32-120";
    driver.LiveSearch(true);
    EXPECT_TRUE(services.requests.isEmpty());

    // With a visible EditID2 both lines go.
    driver.SetOnline(true);
    inputs.EditID2 = "XY";
    inputs.EditID2Visible = true;
    // With EditID2 visible its text goes as the second line, which makes the configured
    // "AB-32-120|XY" request.
    driver.LiveSearch(true);
    EXPECT_EQ(services.requests, QStringList({"order AB-32-120|XY"}));
    EXPECT_EQ(FocusedPartNo(), "197330");
    EXPECT_EQ(inputs.EditID1, "AB-32-120");
    EXPECT_EQ(inputs.Edit_X, "120"); // from the first part
}

TEST_F(SearchDriverTest, IncompleteOrderCodeReplyKeepsTheTypedIdCode)
{
    // Each reply names a product of the list, but lacks a field the inputs would be filled from.
    const QString cases[] = {
        "<Envelope><Materials><Optimal>000197330</Optimal></Materials></Envelope>",
        "<Optimal>000197330</Optimal><Part2>XY</Part2>",
        "<Optimal>000197330</Optimal><Part1></Part1><Part2>XY</Part2>",
        "<Optimal>000197330</Optimal><Part1>AB-32-120</Part1>",
        "<Part1>AB-32-120</Part1><Part2>XY</Part2>",
    };
    for (const QString& reply : cases) {
        services.orderCodes.insert("AB-32-120|XY", reply);
        // Focus is cleared each round, so a row focused by an earlier case cannot make this case
        // look found.
        list.SetFocusedRow(NoRow);
        inputs.EditID1 = "AB-32-120";
        inputs.EditID2 = "XY";
        EXPECT_FALSE(driver.SearchIdCode("AB-32-120|XY")) << reply.toStdString();
        EXPECT_EQ(inputs.EditID1, "AB-32-120") << reply.toStdString();
        EXPECT_EQ(inputs.EditID2, "XY") << reply.toStdString();
        EXPECT_EQ(FocusedPartNo(), "") << reply.toStdString();
    }
    // Complete, with an empty second part, it is used.
    services.orderCodes.insert("AB-32-120|XY", OrderCodeReplyText("000197330", "", "AB-32-120", ""));
    EXPECT_TRUE(driver.SearchIdCode("AB-32-120|XY"));
    EXPECT_EQ(FocusedPartNo(), "197330");
    EXPECT_EQ(inputs.EditID2, "");
}

TEST_F(SearchDriverTest, SearchBoxesHoldAtMostTheirLimit)
{
    // A type code that matches while typing, then characters far beyond what a box holds.
    const QString typed = "KVRA-32" + QString(3 * MaxSearchInputLength, u'Z');
    Type(typed);
    EXPECT_EQ(inputs.EditID1, typed.left(MaxSearchInputLength));
    // A pasted text beyond the limit is cut the same way at the next key.
    inputs.EditID1 = QString(100000, u'A');
    inputs.EditID2 = QString(100000, u'B');
    // One key release cuts both boxes.
    driver.EditKeyUp(InputKey::Other);
    EXPECT_EQ(inputs.EditID1.size(), MaxSearchInputLength);
    EXPECT_EQ(inputs.EditID2.size(), MaxSearchInputLength);
    // A text longer than any box names no product, exact or not.
    Focus("163489");
    EXPECT_FALSE(search.FindInProductList("163489" + QString(1000000, u' '), true, false));
    EXPECT_FALSE(search.FindInProductList("KVRA" + QString(1000000, u'-'), false, false));
}

TEST_F(SearchDriverTest, SearchIdCodeRetriesWithOtherDecimalSeparator)
{
    // Only the dot form is configured, so the comma form first gets the ERROR reply; the retry
    // with a dot finds 197330 through Variant even though Optimal is empty.
    services.orderCodes.insert("AB-1.5|XY", OrderCodeReplyText("", "197330", "AB-1.5", "XY"));
    EXPECT_TRUE(driver.SearchIdCode("AB-1,5|XY"));
    EXPECT_EQ(services.requests, QStringList({"order AB-1,5|XY", "order AB-1.5|XY"}));
    EXPECT_EQ(FocusedPartNo(), "197330");
    // EditID1 takes Part1 from the reply, so the separator the service used replaces the typed
    // one.
    EXPECT_EQ(inputs.EditID1, "AB-1.5");
}

TEST_F(SearchDriverTest, FailedServiceDoesNotClaimAnEarlierRow)
{
    Focus("163489");
    services.orderCodes.insert("AB-1|XY", "FAIL");
    // The CR LF between the lines becomes "|" in the request, just as a tab does in the
    // customer-key test.
    EXPECT_FALSE(driver.SearchIdCode("AB-1\r\nXY"));
    EXPECT_EQ(services.requests, QStringList({"order AB-1|XY"}));
    EXPECT_EQ(FocusedPartNo(), "163489"); // untouched, but not reported as found
}

TEST_F(SearchDriverTest, CustomerKeyRowsAnswerIdCodesWithoutService)
{
    CustomerSearchKeys keys;
    // With customer search keys set, rows whose type code holds both lines answer an ID code
    // straight from the list.
    search.SetCustomerSearchKeys(&keys);
    // Appends a second row with part number 197330 whose type code has the two lines joined by " |
    // ".
    Add("197330", "AB-7 | XY");
    EXPECT_TRUE(driver.SearchIdCode("AB-7\tXY"));
    EXPECT_TRUE(services.requests.isEmpty());
    EXPECT_EQ(list.Record(list.FocusedRow()).TypeCode, "AB-7 | XY");
    EXPECT_EQ(inputs.EditID1, "AB-7");
    EXPECT_EQ(inputs.EditID2, "XY");
}

TEST_F(SearchDriverTest, LengthRangeColoursTheLengthBox)
{
    const QColor orange(0xFF, 0x96, 0x00), white(0xFF, 0xFF, 0xFF), red(0xD0, 0x00, 0x19);
    const struct {
        const char* length;
        bool valid;
    } cases[] = {{"120", true}, {"10", true}, {"2000", true}, {"2000.5", false}, {"9", false}, {"abc", false},
        {"", false}, {"1.5E2", true}};
    for (const auto& c : cases) {
        inputs.Edit_X = c.length;
        driver.CheckForXLengthMinMax("1000004");
        // The label is built from the range row: minimum, "..", maximum and unit.
        EXPECT_EQ(inputs.LabelX2, " 10..2000mm");
        EXPECT_EQ(inputs.Edit_XFontColour, c.valid ? orange : white) << c.length;
        EXPECT_EQ(inputs.Edit_XColour, c.valid ? white : red) << c.length;
    }

    // Without a range nothing changes.
    inputs.Edit_X = "abc";
    inputs.LabelX2 = "old";
    inputs.Edit_XFontColour = QColor(1, 2, 3);
    // Part 163489 has no row in XLengthInfos.
    driver.CheckForXLengthMinMax("163489");
    EXPECT_EQ(inputs.LabelX2, "old");
    EXPECT_EQ(inputs.Edit_XFontColour, QColor(1, 2, 3));
}

TEST_F(SearchDriverTest, EditingTheLengthFillsTheTypeCode)
{
    driver.EditXKeyUp(); // no focused row: nothing
    EXPECT_TRUE(events.log.isEmpty());

    Focus("1000004");
    inputs.Edit_X = "120";
    driver.EditXKeyUp();
    // The four-space gap in PLM-32-    -KXV-A is filled with the length, and a valid length leaves
    // the box white.
    EXPECT_EQ(inputs.EditID1, "PLM-32-120-KXV-A");
    EXPECT_EQ(events.log, QStringList({"length PLM-32-120-KXV-A"}));
    EXPECT_EQ(inputs.Edit_XColour, QColor(0xFF, 0xFF, 0xFF));

    inputs.Edit_X = "12x";
    driver.EditXKeyUp();
    // An invalid length puts the gap back and colours the box red.
    EXPECT_EQ(inputs.EditID1, "PLM-32-    -KXV-A");
    EXPECT_EQ(inputs.Edit_XColour, QColor(0xD0, 0x00, 0x19));

    // Return in the length box searches what EditID1 now holds; the focus stays there.
    inputs.Edit_X = "120";
    driver.EditXKeyUp();
    events.log.clear();
    driver.EditXKeyPress(InputKey::Return);
    EXPECT_EQ(events.log.last(), QStringLiteral("focus %1").arg(int(FocusTarget::LengthBox)));
}

TEST_F(SearchDriverTest, StartupSearch)
{
    // The fields used here are the type code, the length and the part number; the part number
    // finds the row and the type code fills EditID1.
    driver.StartupSearch({"KVRA-32-100-A", "", "", "163489"});
    EXPECT_EQ(FocusedPartNo(), "163489");
    EXPECT_EQ(inputs.EditID1, "KVRA-32-100-A");

    // An empty preference store: the default last part number is the fallback product.
    driver.StartupSearch(LastSearch {});
    EXPECT_EQ(FocusedPartNo(), "8100554");

    // The last product is gone.
    driver.StartupSearch({"OLD-TYPE", "", "7", "999999"});
    // Part 999999 is not in the list, so the fallback row and its type code are used, while the
    // saved length 7 is kept.
    EXPECT_EQ(FocusedPartNo(), "8100554");
    EXPECT_EQ(inputs.EditID1, "LMWP-GF-10-10-K-A");
    EXPECT_EQ(inputs.Edit_X, "7");
}

TEST_F(SearchDriverTest, KeysMoveTheFocus)
{
    // The driver maps these keys to: result list, quantity box, result list, select-all, and one
    // own-change for each of the Ctrl press and release; Tab in the result list goes back to
    // EditID1.
    driver.EditKeyDown(InputKey::Down, true);
    driver.EditKeyDown(InputKey::Tab, true);
    driver.EditKeyDown(InputKey::Tab, false);
    driver.EditKeyDown(InputKey::Escape, true);
    driver.EditKeyDown(InputKey::Control, true);
    driver.EditKeyUp(InputKey::Control);
    driver.ResultListKeyDown(InputKey::Tab);
    const auto focus = [](FocusTarget t) { return QStringLiteral("focus %1").arg(int(t)); };
    EXPECT_EQ(events.log,
        QStringList({focus(FocusTarget::ResultList), focus(FocusTarget::QuantityBox), focus(FocusTarget::ResultList),
            "select-all", "own-change", "own-change", focus(FocusTarget::EditID1)}));
    EXPECT_EQ(events.shown, 0); // Ctrl never searches
}

TEST_F(SearchDriverTest, TypingInTheResultListStartsANewInput)
{
    inputs.EditID1 = "OLD";
    // A typed character starts a new input only when exactly one row is selected and the character
    // is one the driver accepts; then it replaces the old text.
    EXPECT_FALSE(driver.ResultListKeyPress(u'K')); // no row selected
    list.SetSelected(list.FirstRow(), true);
    // The codes 0x1B and 0xE9 are refused even with one row selected.
    EXPECT_FALSE(driver.ResultListKeyPress(QChar(0x1B)));
    EXPECT_FALSE(driver.ResultListKeyPress(QChar(0xE9)));
    EXPECT_TRUE(driver.ResultListKeyPress(u'K'));
    EXPECT_EQ(inputs.EditID1, "K");
    list.SetSelected(list.DisplayOrder()[1], true);
    EXPECT_FALSE(driver.ResultListKeyPress(u'L')); // two rows selected
}

} // namespace
} // namespace pardex

namespace pardex {
namespace {

class AsyncLookupTest : public SearchDriverTest {
protected:
    // Both replies have an empty second line and name different rows, so a stale answer would
    // focus the wrong row.
    AsyncLookupTest()
    {
        driver.SetLookupRunner(&runner);
        services.orderCodes.insert("AB-32-12|", OrderCodeReplyText("000163489", "", "AB-32-12", ""));
        services.orderCodes.insert("AB-32-120|", OrderCodeReplyText("000197330", "", "AB-32-120", ""));
    }
    ManualLookupRunner runner;
};

TEST_F(AsyncLookupTest, TheServiceIsAskedAwayFromTheTypingAndTheResultArrivesLater)
{
    // Every prefix may queue a look-up, but none runs while the keys are handled.
    Type("AB-32-120");
    // Nothing was asked while the keys were handled; the window shows that a look-up runs.
    EXPECT_TRUE(services.requests.isEmpty());
    EXPECT_TRUE(inputs.LookingUp);
    EXPECT_EQ(FocusedPartNo(), "");
    EXPECT_EQ(inputs.EditID1, "AB-32-120");
    const int shownBefore = events.shown;
    // Stale answers are dropped; only the one for the full text focuses its row and fills the
    // length 120 from the first part.
    runner.RunAll();
    EXPECT_EQ(services.requests.last(), "order AB-32-120|");
    EXPECT_FALSE(inputs.LookingUp);
    EXPECT_EQ(FocusedPartNo(), "197330");
    EXPECT_EQ(inputs.Edit_X, "120");
    EXPECT_GT(events.shown, shownBefore);
    EXPECT_GT(events.lookupChanges, 0);
}

TEST_F(AsyncLookupTest, TheNewestInputWins)
{
    inputs.EditID1 = "AB-32-12";
    driver.LiveSearch(true);
    inputs.EditID1 = "AB-32-120";
    driver.LiveSearch(true);
    ASSERT_EQ(runner.pending.size(), 2u);
    // The older answer arrives first: it changes nothing, and the look-up is still shown.
    runner.RunNext();
    EXPECT_EQ(FocusedPartNo(), "");
    EXPECT_TRUE(inputs.LookingUp);
    runner.RunNext();
    EXPECT_EQ(FocusedPartNo(), "197330");
    EXPECT_EQ(inputs.EditID1, "AB-32-120");
    EXPECT_FALSE(inputs.LookingUp);

    // A search that needs no service ends the look-up state at once; a late answer is dropped.
    inputs.EditID1 = "AB-32-12";
    driver.LiveSearch(true);
    inputs.EditID1 = "8100554";
    // A part number found in the list needs no service, so the look-up state ends at once and the
    // queued answer changes nothing.
    driver.LiveSearch(true);
    EXPECT_FALSE(inputs.LookingUp);
    runner.RunAll();
    EXPECT_EQ(FocusedPartNo(), "8100554");
}

TEST_F(AsyncLookupTest, AnotherProductChosenMeanwhileDropsTheAnswer)
{
    inputs.EditID1 = "AB-32-120";
    driver.LiveSearch(true);
    // A click into the list put the row's type code into the box.
    Focus("163489");
    // The input and the focus change before the answer arrives, so the answer is dropped and the
    // look-up state still ends.
    inputs.EditID1 = "KVRA-32-100-A";
    runner.RunAll();
    EXPECT_EQ(FocusedPartNo(), "163489");
    EXPECT_EQ(inputs.EditID1, "KVRA-32-100-A");
    EXPECT_FALSE(inputs.LookingUp);
}

TEST_F(AsyncLookupTest, ProductKeysAndOrderNumbersAreLookedUpTheSameWay)
{
    services.productKeys.insert("BCDFGHJKLMB", {"163489", "163489", ""});
    inputs.EditID1 = "BCDFGHJKLMB";
    driver.LiveSearch(true);
    EXPECT_TRUE(services.requests.isEmpty());
    EXPECT_TRUE(inputs.LookingUp);
    runner.RunAll();
    EXPECT_EQ(FocusedPartNo(), "163489");
    EXPECT_TRUE(events.log.contains("key BCDFGHJKLMB known"));
    EXPECT_FALSE(inputs.LookingUp);

    // A product key whose inputs are an ID code asks the order-code service next, also away.
    services.productKeys.insert("00000000000", {"197330", "AB-32-120", ""});
    inputs.EditID1 = "00000000000";
    driver.LiveSearch(true);
    // Resolving the key queues the order-code request, so the look-up stays shown with one request
    // left.
    runner.RunNext();
    EXPECT_TRUE(inputs.LookingUp);
    ASSERT_EQ(runner.pending.size(), 1u);
    runner.RunNext();
    EXPECT_EQ(FocusedPartNo(), "197330");

    services.orderIds.insert("c123456-2", "163489");
    services.requests.clear();
    inputs.EditID1.clear();
    Type("c123456-2");
    // Return queues the order-id look-up instead of calling the service while the key is handled.
    driver.EditKeyUp(InputKey::Return);
    EXPECT_TRUE(services.requests.isEmpty());
    runner.RunAll();
    EXPECT_EQ(services.requests, QStringList({"orderid c123456-2"}));
    EXPECT_EQ(inputs.EditID1, "163489");
    EXPECT_TRUE(inputs.BtnAppDepot.Visible);
}

TEST(ThreadLookupRunnerTest, RunsRequestsAwayAndAppliesResultsOnTheCallersThread)
{
    ThreadLookupRunner runner;
    const Qt::HANDLE caller = QThread::currentThreadId();
    Qt::HANDLE requestThread = nullptr;
    Qt::HANDLE applyThread = nullptr;
    int applied = 0;
    // Both lambdas capture locals by reference, so the wait below must not return before the
    // result is applied.
    runner.Start([&] {
        requestThread = QThread::currentThreadId();
        return std::function<void()>([&] {
            applyThread = QThread::currentThreadId();
            ++applied;
        });
    });
    // qWaitFor processes events for up to 10000 ms, which gives the result a chance to be applied
    // on this thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return applied == 1; }, 10000));
    EXPECT_NE(requestThread, caller);
    EXPECT_EQ(applyThread, caller);
}

} // namespace
} // namespace pardex
