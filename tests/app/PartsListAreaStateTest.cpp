// The parts-list window's state: start-up with the crash-surviving copies, following a line, the
// in-place editor, the enable rules, the headers, the files and the placement of the window.

#include "app/PartsListAreaState.h"
#include "app/PartsListPlacement.h"
#include "base/PreferenceStore.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Queues every task instead of running it and ignores the delay, so a test decides when a deferred
// write happens by calling the stored function.
class ManualScheduler final : public Scheduler {
public:
    explicit ManualScheduler(std::vector<std::function<void()>>& pending)
        : m_pending(pending)
    {
    }
    void RunOnce(int, std::function<void()> task) override { m_pending.push_back(std::move(task)); }

private:
    // The fixture's vector, which holds the queued tasks.
    std::vector<std::function<void()>>& m_pending;
};

// Plays both the main window and its line search. Products and inputs come from its own members,
// and there is no customer source. Each search call is logged in searches with a prefix (clear,
// id:, type:, take:), so a test can check the order of the calls.
class FakeHost final : public PartsListHost, public LineSearchTarget {
public:
    const ProductList& Products() const override { return products; }
    MainWindowAddInputs AddInputs() const override { return inputs; }
    LineSearchTarget& LineSearch() override { return *this; }
    const CustomerDataSource* CustomerSource() const override { return nullptr; }
    LinkContext Links() const override { return {}; }

    void ClearProductSelection() override { searches << QStringLiteral("clear"); }
    bool SearchIdCode(const QString& first, const QString& second) override
    {
        searches << QStringLiteral("id:") + first + u'|' + second;
        // Reports no hit, and the expected order in the tests shows that the type search comes
        // next.
        return false;
    }
    bool SearchAppStoreProduct(const QString&) override { return false; }
    bool SearchType(const QString& typeCode) override
    {
        searches << QStringLiteral("type:") + typeCode;
        // Reports a hit, after which the expected order shows the line's values being taken.
        return true;
    }
    void TakeLineValues(const QString& stroke, const QString& id1, const QString&) override
    {
        // Logged as id1/stroke; the stroke is empty for the fixture's lines.
        searches << QStringLiteral("take:") + id1 + u'/' + stroke;
    }

    ProductList products;
    MainWindowAddInputs inputs;
    QStringList searches;
};

// The description is built from the part number, and the packing unit defaults to "1".
ProductRecord Product(const char* partNo, const char* typeCode, const char* packingUnit = "1")
{
    ProductRecord r;
    r.PartNo = QString::fromLatin1(partNo);
    r.TypeCode = QString::fromLatin1(typeCode);
    r.PackingUnit = QString::fromLatin1(packingUnit);
    r.Description = QStringLiteral("Description of ") + r.PartNo;
    return r;
}

class AreaState : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two products, with packing units 10 and 5.
        a = host.products.AppendRow(Product("163489", "DSBC-32-100", "10"));
        b = host.products.AppendRow(Product("8100554", "LMWP-GF-10-10-K-A", "5"));
        area.SetHost(&host);
        // Each change the area reports counts one render.
        area.SetChangeListener([this] { ++renders; });
    }
    std::unique_ptr<PreferenceStore> Store() { return PreferenceStore::OpenFile(dir.filePath("Pardex.ini")); }
    // The folder for the crash-safe copies of the lists.
    QString Folder() const { return dir.filePath("data"); }
    // Adds the rows to the current list, each selected on its own.
    void AddRows(std::initializer_list<RowId> rows)
    {
        for (RowId row : rows) {
            // The selection is cleared before each row, so each AddSelection adds exactly that row
            // to the current list.
            host.products.ClearSelection();
            host.products.SetSelected(row, true);
            area.AddSelection(area.Lists().CurrentNumber());
        }
        // The selection is left empty when done.
        host.products.ClearSelection();
    }
    // Line indices of the selection and the current line, which is -1 for none.
    void Select(std::vector<int> rows, int current) { area.SelectionChanged({std::move(rows), current}); }
    const PartsList& Current() const { return area.Current(); }

    QTemporaryDir dir;
    FakeHost host;
    PartsListAreaState area;
    RowId a = NoRow, b = NoRow;
    int renders = 0;
    std::vector<std::function<void()>> pending;
};

TEST_F(AreaState, ALineAddedBeforeACrashIsBackAtTheNextStartAndSaidOnce)
{
    // One minute in the past, so the copy written below is newer than this start time when the
    // restarted Load compares them.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-60);
    {
        auto store = Store();
        area.Load(*store, start, Folder(), std::make_unique<ManualScheduler>(pending));
        EXPECT_TRUE(area.Message().isEmpty());
        AddRows({a});
        ASSERT_EQ(pending.size(), 1u) << "the change schedules one write";
        // Running the queued task by hand is the write of list 1's crash-safe copy.
        pending.front()();
        EXPECT_TRUE(QFileInfo::exists(CrashSafeListPath(Folder(), 1)));
        // The program dies here: no Save, no store written.
    }
    // A new host with no products: the restored line can only come from the copy on disk.
    FakeHost host2;
    PartsListAreaState restarted;
    restarted.SetHost(&host2);
    auto store = Store();
    restarted.Load(*store, start, Folder(), std::make_unique<ManualScheduler>(pending));
    ASSERT_EQ(restarted.Current().Lines.size(), 1);
    EXPECT_EQ(restarted.Current().Lines[0][PartsListCell::PartNo], QStringLiteral("163489"));
    // The restore is reported once, with the fixed message.
    EXPECT_EQ(restarted.Message(), CrashSafeLists::RestoredMessage());
    // The tab caption is the list name followed by its line count in brackets.
    EXPECT_EQ(restarted.Captions().TabCaptions[0], QStringLiteral("Parts list 1[1]"));

    // A clean exit writes the copies first and then the stored lists; with the store newer than
    // the copies the next start reads the store and says nothing.
    restarted.Save(*store, nullptr);
    ASSERT_TRUE(store->Sync());
    PartsListAreaState clean;
    clean.SetHost(&host2);
    // The start time given is one second after the store was written.
    clean.Load(*Store(), QFileInfo(store->Location()).lastModified().addSecs(1), Folder(),
        std::make_unique<ManualScheduler>(pending));
    EXPECT_EQ(clean.Current().Lines.size(), 1);
    EXPECT_TRUE(clean.Message().isEmpty());
}

TEST_F(AreaState, ASingleSelectedLineIsFollowedOnceOnlyWhenTheSelectionChanges)
{
    // Loaded with an empty folder and no scheduler; nothing in these tests waits on a deferred
    // write.
    area.Load(*Store(), {}, QString(), nullptr);
    AddRows({a, b});
    Select({1}, 1);
    // Following line index 1 (8100554) clears the product selection, tries the ID code with an
    // empty second part, then the type, and finally takes the line's values.
    EXPECT_EQ(host.searches,
        (QStringList {"clear", "id:LMWP-GF-10-10-K-A|", "type:LMWP-GF-10-10-K-A", "take:LMWP-GF-10-10-K-A/"}));
    host.searches.clear();
    Select({1}, 1); // the view reporting the same selection again
    Select({0, 1}, 0); // two lines: nothing is searched
    EXPECT_TRUE(host.searches.isEmpty());
    // The counter shows the selected lines over all lines, with a trailing blank; the number box
    // shows the first selected line counted from 1.
    EXPECT_EQ(area.Captions().Counter, QStringLiteral("2/2 "));
    EXPECT_EQ(area.Captions().LineNumberBox, QStringLiteral("1"));
}

TEST_F(AreaState, CellEditorCommitsWithTheQuantityRuleAndEscapeOrScrollingLeaveTheCell)
{
    area.Load(*Store(), {}, QString(), nullptr);
    AddRows({a});
    struct Case {
        const char* typed;
        int column;
        enum { Enter, Escape, Scroll } end;
        const char* quantity;
        const char* remark;
    };
    // Text that is not a number, and a negative number, both commit as quantity 1, while 12
    // commits as is. Escape and scrolling keep the 12. Column 7 writes the remark and leaves the
    // quantity alone.
    const Case cases[] = {
        {"abc", 0, Case::Enter, "1", ""},
        {"-3", 0, Case::Enter, "1", ""},
        {"12", 0, Case::Enter, "12", ""},
        {"99", 0, Case::Escape, "12", ""},
        {"77", 0, Case::Scroll, "12", ""},
        {"urgent", 7, Case::Enter, "12", "urgent"},
    };
    for (const Case& c : cases) {
        // The same cell is opened for every case, so each case starts from the previous one's
        // result; false opens it without a selected line.
        ASSERT_TRUE(area.OpenEditor(0, c.column, false)) << c.typed;
        area.EditorTextEdited(QString::fromLatin1(c.typed));
        if (c.end == Case::Enter)
            area.CommitEditor();
        else if (c.end == Case::Escape)
            area.CancelEditor();
        else
            area.ListScrolled();
        EXPECT_FALSE(area.Editor().IsOpen()) << c.typed;
        EXPECT_EQ(Current().Lines[0].Quantity, QString::fromLatin1(c.quantity)) << c.typed;
        EXPECT_EQ(Current().Lines[0][PartsListCell::Remarks], QString::fromLatin1(c.remark)) << c.typed;
    }
    // Delete while the editor is open clears the editor's text, not the line.
    Select({0}, 0);
    // true is the Edit entry, which needs a selected line.
    area.OpenEditor(0, 0, true);
    area.EditorTextEdited(QStringLiteral("5"));
    area.DeleteSelected();
    EXPECT_EQ(Current().Lines.size(), 1);
    EXPECT_TRUE(area.Editor().Text().isEmpty());
    // The "Edit" entry opens only with a line selected.
    area.CancelEditor();
    Select({}, -1);
    // With no line selected only the Edit entry is refused; the plain open still works.
    EXPECT_FALSE(area.OpenEditor(0, 0, true));
    EXPECT_TRUE(area.OpenEditor(0, 0, false));
}

TEST_F(AreaState, CommandsAreEnabledAndShownByTheSelection)
{
    area.Load(*Store(), {}, QString(), nullptr);
    EXPECT_FALSE(area.Commands().HasLines);
    AddRows({a, b, a});
    PartsList& list = area.Lists().Current();
    list.Lines[0][PartsListCell::ID2] = QStringLiteral("P1");
    list.Lines[1][PartsListCell::ID2] = QStringLiteral("P2");
    struct Case {
        std::vector<int> selected;
        bool line, compare, target;
    };
    // Compare needs at least two selected lines; the target entry also needs a second ID part on
    // each of them.
    const Case cases[] = {
        {{}, false, false, false},
        {{0}, true, false, false},
        {{0, 1}, true, true, true},
        {{0, 2}, true, true, false}, // the third line has no second ID-code part
        {{0, 1, 2}, true, true, false},
    };
    for (const Case& c : cases) {
        Select(c.selected, c.selected.empty() ? -1 : c.selected.front());
        const PartsListCommandStates s = area.Commands();
        // HasLines stays true whatever is selected, because the list has three lines.
        EXPECT_TRUE(s.HasLines);
        EXPECT_EQ(s.LineSelected, c.line) << c.selected.size();
        EXPECT_EQ(s.CompareVisible, c.compare) << c.selected.size();
        EXPECT_EQ(s.TargetProductVisible, c.target) << c.selected.size();
    }
}

TEST_F(AreaState, CommandsChangeTheCurrentListAndScrollToTheirLine)
{
    area.Load(*Store(), {}, QString(), nullptr);
    AddRows({a, b, a});
    // The row of the newest line is handed out once; the next call gives -1.
    EXPECT_EQ(area.TakeScrollRow(), 2) << "a new line is scrolled into view";
    EXPECT_EQ(area.TakeScrollRow(), -1) << "once";
    Select({2}, 2);
    // Moving line index 2 (163489) to the front puts it at index 0, makes it the current item and
    // asks to scroll there.
    area.MoveSelected(PartsListAreaState::Move::First);
    EXPECT_EQ(Current().Lines[0][PartsListCell::PartNo], QStringLiteral("163489"));
    EXPECT_EQ(Current().ItemIndex, 0);
    EXPECT_EQ(area.TakeScrollRow(), 0);

    // Text that is not a number is refused; 3 multiplies the selected line's quantity from 1 to 3.
    EXPECT_FALSE(area.MultiplyByText(QStringLiteral("abc")));
    EXPECT_TRUE(area.MultiplyByText(QStringLiteral("3")));
    EXPECT_EQ(Current().Lines[0].Quantity, QStringLiteral("3"));

    const ConsolidateResult merged = area.Consolidate();
    EXPECT_EQ(merged.Merged, 1);
    EXPECT_EQ(Current().Lines.size(), 2);
    EXPECT_EQ(Current().Lines[0].Quantity, QStringLiteral("4"));

    // List numbers start at 1 and TabIndex starts at 0, so list 4 is tab 3.
    area.CopySelectedTo(4);
    EXPECT_EQ(area.Lists().List(4).Lines.size(), 1);
    area.MakeCurrent(4);
    EXPECT_EQ(area.Lists().TabIndex(), 3);
    area.EmptyList(4);
    EXPECT_TRUE(area.Lists().List(4).Lines.isEmpty());
    // After emptying, the window caption names list 4 with 0 lines.
    EXPECT_EQ(area.Captions().WindowCaption, QStringLiteral("Parts list - Parts list 4[0]"));
}

TEST_F(AreaState, DroppedAndLoadedFilesNameTheCurrentList)
{
    area.Load(*Store(), {}, QString(), nullptr);
    AddRows({a, b});
    auto store = Store();
    const QString saved = dir.filePath("Project.PX+");
    // The upper-case file saved here is the one dropped later.
    ASSERT_TRUE(area.SaveCurrent(saved, store.get()).Ok);
    ASSERT_TRUE(QFile::copy(saved, dir.filePath("lower.px+")));
    area.MakeCurrent(2);
    // Neither the lower-case copy nor the folder is loaded: the count is 0 and list 2 stays empty.
    EXPECT_EQ(area.DropFiles({dir.filePath("lower.px+"), dir.path()}, store.get()), 0);
    EXPECT_TRUE(Current().Lines.isEmpty());
    EXPECT_EQ(area.DropFiles({saved}, store.get()), 1);
    EXPECT_EQ(Current().Lines.size(), 2);
    // The list takes the file name without its extension.
    EXPECT_EQ(Current().Name, QStringLiteral("Project"));
    EXPECT_EQ(area.Captions().TabCaptions[1], QStringLiteral("Project[2]"));
    // The CSV of a list with lines begins with the Position Number header.
    EXPECT_TRUE(area.OrvexCsv().startsWith("\xEF\xBB\xBFPosition Number,"));
    area.MakeCurrent(3);
    // List 3 has no lines, so its CSV is empty.
    EXPECT_TRUE(area.OrvexCsv().isEmpty());
}

// Each header comes from its source field; ID1, ID2 and # are fixed. An AddInfo column with no
// source falls back to AddInfo and its number counted from 1, so AddInfo[1] becomes AddInfo2.
TEST(PartsListHeaders, FollowTheirSourcesAndKeepTheFixedNames)
{
    PartsListHeaderSources s;
    s.Quantity = QStringLiteral("Qty");
    s.PartNo = QStringLiteral("Part");
    s.Type = QStringLiteral("Type");
    s.Designation = QStringLiteral("Desc");
    s.PackagingUnit = QStringLiteral("PU");
    s.Stroke = QStringLiteral("Stroke");
    s.Remarks = QStringLiteral("Rem");
    s.DeliveryTime = QStringLiteral("Date");
    s.CustomerNumber = QStringLiteral("Cust");
    s.AddInfo[0] = QStringLiteral("Price");
    s.AddInfo[4] = QStringLiteral("Stock");
    const QStringList h = PartsListColumnHeaders(s);
    EXPECT_EQ(h,
        (QStringList {"Qty", "Part", "Type", "Desc", "ID1", "ID2", "Stroke", "Rem", "Date", "Price", "AddInfo2", "Cust",
            "PU", "AddInfo3", "AddInfo4", "Stock", "AddInfo6", "AddInfo7", "AddInfo8", "AddInfo9", "#"}));
}

TEST(PartsListCaptions, TheCadBasketAndCopyAllEntriesCarryTheirOwnTexts)
{
    PartsLists lists;
    lists.RefreshPartsListCaptions(PartsListLabels());
    // With default labels both entries append their own text to the current list's caption.
    EXPECT_EQ(lists.Captions().CadBasketEntry, QStringLiteral("Parts list 1[0] > Orvex CAD Basket"));
    EXPECT_EQ(lists.Captions().CopyAllEntry, QStringLiteral("Parts list 1[0] > Copy all items"));
}

// Main at 100,200 with size 800x600, own size 500x350. Left gives x = 100 - 500 = -400, Right x =
// 100 + 800 = 900, Top y = 200 - 350 = -150, Bottom y = 200 + 600 = 800. None and Integrated keep
// the given point.
TEST(PartsListPlacement, StickyEdgesAndStoredFlags)
{
    const QRect main(100, 200, 800, 600);
    const QSize own(500, 350);
    const QPoint here(7, 9);
    struct Case {
        PartsListPlacement placement;
        QPoint expected;
    };
    const Case cases[] = {
        {PartsListPlacement::Left, {-400, 200}},
        {PartsListPlacement::Right, {900, 200}},
        {PartsListPlacement::Top, {100, -150}},
        {PartsListPlacement::Bottom, {100, 800}},
        {PartsListPlacement::None, here},
        {PartsListPlacement::Integrated, here},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StickyPosition(c.placement, main, own, here), c.expected) << int(c.placement);
        AppPreferences prefs;
        // SetPlacement followed by PlacementOf gives back every placement through the stored
        // flags.
        SetPlacement(prefs, c.placement);
        EXPECT_EQ(PlacementOf(prefs), c.placement);
    }
    AppPreferences none;
    none.PL_INTEGRATED = false;
    EXPECT_EQ(PlacementOf(none), PartsListPlacement::Integrated) << "no flag set";
}

TEST(PartsListPlacement, StoredGeometryWithItsDefaults)
{
    QTemporaryDir dir;
    auto store = PreferenceStore::OpenFile(dir.filePath("Pardex.ini"));
    const QRect main(600, 100, 800, 600);
    // With nothing stored the frame is 500x350, left of the main window with a gap of 4: x = 600 -
    // 500 - 4 = 96, and y is the main window's top.
    PartsListWindowGeometry g = ReadPartsListWindowGeometry(*store, PartsListPlacement::Left, main, 4);
    EXPECT_EQ(g.Frame, QRect(96, 100, 500, 350));
    EXPECT_TRUE(g.Shown);
    WritePartsListWindowGeometry(*store, {QRect(10, 20, 300, 40), false}); // a height below 100
    g = ReadPartsListWindowGeometry(*store, PartsListPlacement::None, main, 4);
    // The stored height of 40 is under 100, so the default 350 is read back; the position and the
    // width of 300 are kept.
    EXPECT_EQ(g.Frame, QRect(10, 20, 300, 350));
    EXPECT_FALSE(g.Shown);
    g = ReadPartsListWindowGeometry(*store, PartsListPlacement::Right, main, 4);
    // Here x comes from the main window's left, the stored width and the gap (600 - 300 - 4 =
    // 296), not from the stored 10.
    EXPECT_EQ(g.Frame.topLeft(), QPoint(600 - 300 - 4, 100)) << "the position is restored only when free";
}

} // namespace
} // namespace pardex
