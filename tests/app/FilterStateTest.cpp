// The main window's core with a customer-data folder: the files it reads at the first
// activation, the additional-information columns, the expiry reminders and the filter bar.

#include "app/AppFixture.h"
#include "app/MainFormState.h"
#include "base/PreferenceStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace pardex {
namespace {

// Records what the state asks of its view. Change flags are OR-ed together and focus requests are
// listed in order. Busy counts cursor-on minus cursor-off, so zero means every busy cursor went
// off again.
class RecordingView : public MainFormView {
public:
    void Render(ViewChanges changes) override { Changes |= changes; }
    void FocusFilterBox(TextFilterId filter) override { Focused.append(int(filter)); }
    void BusyCursor(bool on) override { Busy += on ? 1 : -1; }
    ViewChanges Changes;
    QList<int> Focused;
    int Busy = 0;
};

// Each test gets a fresh temporary folder holding the fixture catalogue, a preference file and a
// customer folder. That folder has search keys, two additional-information files, a product filter
// and product messages.
class FilterStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        Store()->WritePreference(QStringLiteral("ProductRange"), 2); // all four products
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("customer")));
        // Two search keys, 4711 for 10000 and 4712 for 163489, and an expiration date already
        // past, which yields the single reminder the first test takes.
        Write("AdditionalSearchkey.txt",
            "[Settings]\nAdditionalSearchDescription=Material no.\nExpirationDate=31-12-2022\n"
            "ExpirationTitle=Old keys\nExpirationMessage=Please renew the keys\n"
            "[Additional_SearchKey]\n4711=10000\n4712=163489\n");
        // File 1 sets the column title, empty-value text, colour, a filter panel and left
        // alignment. The test expects Color=$0000CCFF to come out as QColor(0xFF, 0xCC, 0x00).
        // 163489 has no entry here, so it gets "-".
        Write("AdditionalInformation1.txt",
            "[Settings]\nAdditionalInformationDescription=Stock\nEmptyValueAdditionalInformation=-\n"
            "Color=$0000CCFF\nShowFilter=1\nColumnAlignmentLeft=1\n"
            "[Additional_Information]\n10000=12\n9997=3\n");
        // File 2 has no ShowFilter, so its column is active but gets no filter panel.
        Write("AdditionalInformation2.txt",
            "[Settings]\nAdditionalInformationDescription=Remark\n[Additional_Information]\n163489=spare\n");
        // Product filter 3 gives the third filter button, caption S, and a tree node named by the
        // long description. It covers 163489 and 8100554.
        Write("ProductFilter3.txt",
            "[Settings]\nFilterDescriptionShort=S\nFilterDescriptionLong=Stock items\nColor=$000000FF\n"
            "[PartNumbers]\n163489\n8100554\n");
        // Only 8100554 has a message, and the text before the semicolon becomes the label.
        Write("AdditionalMessage.txt", "[Additional_Information]\n8100554=Call sales;https://example.org/m\n");
    }

    // Opens a new store on the same preference file at each call. SetUp writes through one such
    // handle, and each started state gets another.
    std::unique_ptr<PreferenceStore> Store()
    {
        return PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
    }

    // Writes a customer file whole; the file closes when it goes out of scope. An ASSERT failure
    // here returns only from this helper, not from the test.
    void Write(const char* name, const char* text)
    {
        QFile file(m_dir.filePath(QStringLiteral("customer/") + QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Builds a complete state for one run, and the default argument list holds only the program
    // name. SetView comes before FirstActivation so the recording view sees the changes of the
    // first activation, such as the Filters flag checked below.
    std::unique_ptr<MainFormState> Start(QStringList arguments = {QStringLiteral("pardex")})
    {
        auto state = std::make_unique<MainFormState>();
        StartupOptions options;
        options.Arguments = std::move(arguments);
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.CustomerDir = m_dir.filePath(QStringLiteral("customer"));
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = Store();
        options.Online = false; // no request leaves the test for the maker's site
        state->Create(std::move(options));
        state->SetView(&m_view);
        state->FirstActivation();
        return state;
    }

    // Looks up a top-level row by part number. On a miss it records a failure and returns a static
    // empty record, so the caller's checks fail instead of reading past the list.
    static const ProductRecord& RowOf(MainFormState& state, const char* partNo)
    {
        for (RowId row : state.List().TopLevelRows())
            if (state.List().Record(row).PartNo == QLatin1String(partNo))
                return state.List().Record(row);
        static const ProductRecord none;
        ADD_FAILURE() << "no row " << partNo;
        return none;
    }

    // Part numbers of the visible top-level rows, in list order.
    static QStringList ShownParts(MainFormState& state)
    {
        QStringList parts;
        for (RowId row : state.List().TopLevelRows())
            if (state.List().IsVisible(row))
                parts << state.List().Record(row).PartNo;
        return parts;
    }

    // The "shown/total" counter, e.g. "4/4" with no filter on.
    static QString Counter(const MainFormState& state) { return state.Detail().NoOfItemsInProductList; }

    QTemporaryDir m_dir;
    RecordingView m_view;
};

TEST_F(FilterStateTest, CustomerFilesReachColumnsButtonsAndReminders)
{
    auto state = Start();
    // The customer folder comes back with a trailing slash.
    EXPECT_EQ(state->CustomerDataFolder(), m_dir.filePath(QStringLiteral("customer")) + u'/');

    const auto& columns = state->AddInfoColumns();
    EXPECT_TRUE(columns[0].Active);
    EXPECT_EQ(columns[0].Title, QStringLiteral("Stock"));
    EXPECT_EQ(columns[0].Colour, QColor(0xFF, 0xCC, 0x00));
    EXPECT_TRUE(columns[0].AlignLeft);
    EXPECT_TRUE(columns[1].Active);
    EXPECT_FALSE(columns[2].Active);
    EXPECT_EQ(RowOf(*state, "10000").AddInfo[0], QStringLiteral("12"));
    EXPECT_EQ(RowOf(*state, "163489").AddInfo[0], QStringLiteral("-")); // the empty value
    EXPECT_EQ(RowOf(*state, "163489").AddInfo[1], QStringLiteral("spare"));
    // Column 5 is the first additional-information column. Only a row with a real value gets the
    // column colour, and 163489's empty value "-" does not.
    EXPECT_EQ(CellBackground(RowOf(*state, "10000"), 5, state->PaintContext()), QColor(0xFF, 0xCC, 0x00));
    EXPECT_NE(CellBackground(RowOf(*state, "163489"), 5, state->PaintContext()), QColor(0xFF, 0xCC, 0x00));

    const FilterControls& bar = state->FilterBar();
    EXPECT_TRUE(bar.PanelShown(TextFilterId::AddInfo1));
    EXPECT_FALSE(bar.PanelShown(TextFilterId(int(TextFilterId::AddInfo1) + 1))); // no "ShowFilter"
    EXPECT_TRUE(bar.BtnFilterByAddSearchKey.Visible);
    EXPECT_EQ(bar.BtnFilterByAddSearchKey.Hint, QStringLiteral("Filter by >Material no.<"));
    EXPECT_TRUE(m_view.Changes & ViewChange::Filters);

    // The expired search-key file is named once; it is still used.
    const QList<ExpiryReminder> reminders = state->TakeExpiryReminders();
    ASSERT_EQ(reminders.size(), 1);
    EXPECT_EQ(reminders[0].Title, QStringLiteral("Old keys"));
    // The line break between the message and the file name may be CRLF or LF.
    EXPECT_TRUE(reminders[0].Text.startsWith(QStringLiteral("Please renew the keys\r\n\r\n"))
        || reminders[0].Text.startsWith(QStringLiteral("Please renew the keys\n\n")))
        << qPrintable(reminders[0].Text);
    EXPECT_TRUE(reminders[0].Text.endsWith(QStringLiteral("AdditionalSearchkey.txt")));
    // Taking the reminders empties them, so a second call returns none.
    EXPECT_TRUE(state->TakeExpiryReminders().isEmpty());
    ASSERT_NE(state->Customer().SearchKeys(), nullptr);
    EXPECT_EQ(state->Customer().SearchKeys()->Keys.size(), 2);

    // The message of the shown product.
    EXPECT_TRUE(state->MessageActive());
    // Activating the first row and then 8100554 leaves 8100554 shown, and its message appears as
    // the label.
    state->ListRowActivated(state->List().TopLevelRows()[0]);
    for (RowId row : state->List().TopLevelRows())
        if (state->List().Record(row).PartNo == u"8100554")
            state->ListRowActivated(row);
    EXPECT_EQ(state->LabelAddMessage(), QStringLiteral("Call sales"));
}

TEST_F(FilterStateTest, SwitchesSkipAdditionalInformationFiles)
{
    struct Case {
        const char* name;
        QStringList arguments;
        bool column1;
        bool column2;
    };
    // "/1" skips only file 1 and "-N" skips both files. Neither affects the search-key file.
    const Case cases[] = {
        {"none skipped", {QStringLiteral("pardex")}, true, true},
        {"/1 skips file 1", {QStringLiteral("pardex"), QStringLiteral("/1")}, false, true},
        {"-N skips all", {QStringLiteral("pardex"), QStringLiteral("-N")}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = Start(c.arguments);
        EXPECT_EQ(state->AddInfoColumns()[0].Active, c.column1);
        EXPECT_EQ(state->AddInfoColumns()[1].Active, c.column2);
        EXPECT_EQ(state->FilterBar().PanelShown(TextFilterId::AddInfo1), c.column1);
        EXPECT_EQ(RowOf(*state, "10000").AddInfo[0].isEmpty(), !c.column1);
        EXPECT_NE(state->Customer().SearchKeys(), nullptr); // the keys are read either way
    }
}

TEST_F(FilterStateTest, TextFiltersAndButtonsChangeTheShownRows)
{
    auto state = Start();
    EXPECT_EQ(Counter(*state), QStringLiteral("4/4"));

    // Switching a text filter on asks the view to focus its box.
    state->SwitchTextFilter(TextFilterId::Type, true);
    EXPECT_TRUE(state->Filters().FilterByType.On);
    EXPECT_EQ(m_view.Focused, QList<int>({int(TextFilterId::Type)}));
    // The pattern is stored upper-cased, and with it only 9997 stays shown.
    state->FilterTextEdited(TextFilterId::Type, QStringLiteral("*kxv?a"));
    EXPECT_EQ(state->Filters().FilterByType.Text, QStringLiteral("*KXV?A"));
    EXPECT_EQ(Counter(*state), QStringLiteral("1/4"));
    EXPECT_EQ(ShownParts(*state), QStringList({QStringLiteral("9997")})); // PLM-32-    -KXV-A
    EXPECT_EQ(m_view.Busy, 0); // the hourglass went off again

    // Off: every row again, the text stays for the next switch-on.
    state->SwitchTextFilter(TextFilterId::Type, false);
    EXPECT_EQ(Counter(*state), QStringLiteral("4/4"));
    EXPECT_EQ(state->Filters().FilterByType.Text, QStringLiteral("*KXV?A"));

    // Only 10000 and 163489 have search keys, so the key filter leaves 2 of 4.
    state->ToggleAddSearchKeyFilter();
    EXPECT_TRUE(state->Filters().BtnFilterByAddSearchKey);
    EXPECT_EQ(Counter(*state), QStringLiteral("2/4"));

    // Additional information 1 ("12" for 10000, the empty value "-" for 163489).
    state->SwitchTextFilter(TextFilterId::AddInfo1, true);
    // With the key filter on, "1" matches 10000's "12" but not 163489's "-". With the key filter
    // off, "3" leaves only 9997, the one row with value 3.
    state->FilterTextEdited(TextFilterId::AddInfo1, QStringLiteral("1"));
    EXPECT_EQ(Counter(*state), QStringLiteral("1/4"));
    state->ToggleAddSearchKeyFilter();
    state->FilterTextEdited(TextFilterId::AddInfo1, QStringLiteral("3"));
    EXPECT_EQ(Counter(*state), QStringLiteral("1/4"));

    // A filter without a panel and a product filter without a button change nothing.
    state->SwitchTextFilter(TextFilterId(int(TextFilterId::AddInfo1) + 1), true);
    EXPECT_FALSE(state->Filters().FilterAddInfo[1].On);
    // The product-filter argument counts from 1 and the array from 0. Filter 4 is
    // BtnFilterProductList[3], which has no file and stays off.
    state->ToggleProductFilter(4);
    EXPECT_FALSE(state->Filters().BtnFilterProductList[3]);
    EXPECT_EQ(Counter(*state), QStringLiteral("1/4"));
}

TEST_F(FilterStateTest, CustomerNumberBoxShowsTheKeysProduct)
{
    auto state = Start();
    // -1 means no customer number is chosen.
    EXPECT_EQ(state->CustomerNumberIndex(), -1);
    state->CustomerNumberSelected(1); // 4712 = 163489
    EXPECT_EQ(state->Detail().LabelPartNo, QStringLiteral("163489"));
    EXPECT_EQ(state->CustomerNumberIndex(), 1);
    state->CustomerNumberSelected(7); // outside the list: nothing changes
    EXPECT_EQ(state->CustomerNumberIndex(), 1);
    // A product shown from the list shows its own key, or none.
    const auto rowOf = [&](const char* partNo) {
        for (RowId row : state->List().TopLevelRows())
            if (state->List().Record(row).PartNo == QLatin1String(partNo))
                return row;
        return NoRow;
    };
    // 10000 has key 4711 at index 0. 8100554 has no key, so the choice goes back to -1.
    state->ListRowActivated(rowOf("10000"));
    EXPECT_EQ(state->CustomerNumberIndex(), 0); // 4711
    state->ListRowActivated(rowOf("8100554"));
    EXPECT_EQ(state->CustomerNumberIndex(), -1);
}

TEST_F(FilterStateTest, TypedCustomerNumbersFindTheirProducts)
{
    // Keys with fast type display name their products by type code; typing a customer number
    // (or its beginning) in the search box finds the product.
    QString type10000, type163489;
    {
        // This first run only learns the type codes, and it is destroyed before the keys file is
        // rewritten.
        auto first = Start();
        type10000 = RowOf(*first, "10000").TypeCode;
        type163489 = RowOf(*first, "163489").TypeCode;
    }
    // With ShowFastType, each key carries its product's type code after a semicolon.
    const QByteArray keys = "[Settings]\nShowFastType=1\n[Additional_SearchKey]\n4711=10000;" + type10000.toLatin1()
        + "\n4712=163489;" + type163489.toLatin1() + "\n";
    Write("AdditionalSearchkey.txt", keys.constData());
    auto state = Start();
    // "471" is a beginning shared by both keys, and the test expects it to find 10000, the product
    // of the first key.
    const std::pair<const char*, const char*> cases[] = {{"4712", "163489"}, {"471", "10000"}};
    for (const auto& [number, partNo] : cases) {
        QString typed;
        for (const QChar c : QString::fromLatin1(number)) {
            typed += c;
            state->InputEdited(InputBox::EditID1, typed);
            state->EditKeyUp(InputKey::Other);
        }
        EXPECT_EQ(state->Detail().LabelPartNo, QString::fromLatin1(partNo)) << number;
    }
}

TEST_F(FilterStateTest, ProductFilterButtonAndTreeNode)
{
    auto state = Start();
    // ProductFilter3.txt fills index 2, while index 1 has no file and stays hidden. The test
    // expects Color=$000000FF as font colour QColor(0xFF, 0x00, 0x00).
    const FilterButtonLook& button = state->FilterBar().BtnFilterProductList[2];
    EXPECT_TRUE(button.Visible);
    EXPECT_EQ(button.Caption, QStringLiteral("S"));
    EXPECT_EQ(button.FontColour, QColor(0xFF, 0x00, 0x00));
    EXPECT_FALSE(state->FilterBar().BtnFilterProductList[1].Visible);

    // Toggling filter 3 on shows its two products, and toggling it off again shows all four.
    state->ToggleProductFilter(3);
    EXPECT_TRUE(state->Filters().BtnFilterProductList[2]);
    EXPECT_EQ(ShownParts(*state).size(), 2);
    EXPECT_TRUE(ShownParts(*state).contains(QStringLiteral("163489")));
    state->ToggleProductFilter(3);
    EXPECT_EQ(Counter(*state), QStringLiteral("4/4"));

    // The filter's tree node shows its products although the type filter would hide them.
    state->SwitchTextFilter(TextFilterId::Type, true);
    state->FilterTextEdited(TextFilterId::Type, QStringLiteral("*KXV?A"));
    EXPECT_EQ(ShownParts(*state), QStringList({QStringLiteral("9997")}));
    // The node is found by id 8503 and carries the filter's long description as its name.
    const TreeNodeIndex node = state->Tree().FindTreeNode(8503);
    ASSERT_NE(node, NoTreeNode);
    EXPECT_EQ(state->Tree().Node(node).Name, QStringLiteral("Stock items"));
    // Choosing the node shows both of the filter's products, although the type filter alone would
    // show only 9997, which is not among them.
    state->TreeNodeActivated(node);
    EXPECT_EQ(Counter(*state), QStringLiteral("2/4"));
    EXPECT_FALSE(ShownParts(*state).contains(QStringLiteral("9997")));

    // Editing the filter text filters the node's rows as well; the node stays chosen.
    state->FilterTextEdited(TextFilterId::Type, QStringLiteral("KVRA"));
    EXPECT_EQ(ShownParts(*state), QStringList({QStringLiteral("163489")}));
}

TEST_F(FilterStateTest, ASearchThatFindsAProductSwitchesTheTextFiltersOff)
{
    auto state = Start();
    state->SwitchTextFilter(TextFilterId::Type, true);
    state->FilterTextEdited(TextFilterId::Type, QStringLiteral("*KXV?A"));
    EXPECT_EQ(Counter(*state), QStringLiteral("1/4"));
    // Cleared so the check below sees only the changes the search causes.
    m_view.Changes = {};

    QString typed;
    // Typing "1634" finds 163489, which switches the type filter off and shows every row again.
    for (const QChar c : QStringLiteral("1634")) {
        typed += c;
        state->InputEdited(InputBox::EditID1, typed);
        state->EditKeyUp(InputKey::Other);
    }
    EXPECT_EQ(state->Detail().LabelPartNo, QStringLiteral("163489"));
    EXPECT_FALSE(state->Filters().FilterByType.On);
    EXPECT_TRUE(m_view.Changes & ViewChange::Filters); // the panel narrows
    EXPECT_EQ(Counter(*state), QStringLiteral("4/4"));
}

} // namespace
} // namespace pardex
