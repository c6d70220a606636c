// The parts-list window in the real main window (offscreen), used as a user does: search and add,
// add several selected rows, edit a quantity in place key by key, delete, and find every list
// again after a restart. With PARDEX_UI_SHOTS=DIR set, the window is saved there after each step.

#include "WindowKeys.h"
#include "app/AppFixture.h"
#include "app/ui/MainForm.h"
#include "app/ui/PartListForm.h"
#include "app/ui/PartsListArea.h"
#include "base/PreferenceStore.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace pardex {
namespace {

using test::PressKey;
using test::TypeCharacter;

// Each test gets its own temporary folder holding the catalogue, the preference file, and the
// program and user folders. Open can therefore be called twice in one test, and the second window
// finds whatever the first one left on disk.
class PartsListWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT inside SetUp stops the test before any window opens if the catalogue cannot be
        // written.
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        // The store is opened on the same file that Open reopens later, so this value is already
        // there when the main window reads its preferences at startup.
        PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
            ->WritePreference(QStringLiteral("ProductRange"), 2); // all four products
    }

    // Builds the real main window with Online off and every folder inside the temporary folder. It
    // is shown at a fixed 1100x800 so the visualRect centres used for mouse clicks fall inside the
    // viewports. It then waits up to 20 seconds for startup to complete, and the caller owns the
    // window.
    std::unique_ptr<MainForm> Open()
    {
        StartupOptions options;
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
        options.Online = false;
        auto form = std::make_unique<MainForm>(std::move(options));
        form->resize(1100, 800);
        form->show();
        // EXPECT rather than ASSERT: a timeout is reported, but the form is still returned and the
        // later checks fail at their own lines.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->State().StartupCompleted(); }, 20000));
        return form;
    }
    // Finds a descendant by object name; a missing one records a failure naming it and returns
    // null.
    template <typename T> static T* Child(QWidget& parent, const QString& name)
    {
        T* child = parent.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << qPrintable(name);
        return child;
    }
    // Goes through the PartsListArea each time, so it follows whichever list form the area
    // currently holds; after switching to list 2 the view is ListView2.
    static PartListForm* Parts(MainForm& form) { return form.findChild<PartsListArea*>()->Form(); }
    static QTableView* PartsView(MainForm& form) { return Parts(form)->View(); }
    static QString Cell(MainForm& form, int row, int column)
    {
        QAbstractItemModel* model = PartsView(form)->model();
        return model->index(row, column).data().toString();
    }
    static int Lines(MainForm& form) { return PartsView(form)->model()->rowCount(); }
    // Focus is set and its event processed before typing, so every key event reaches the widget.
    // Each QChar is narrowed to a char, which suits the digit keys typed here.
    static void TypeInto(QWidget* widget, const QString& text)
    {
        widget->setFocus();
        QApplication::processEvents();
        for (const QChar c : text)
            TypeCharacter(char(c.unicode()));
    }
    // Does nothing unless PARDEX_UI_SHOTS is set. Pending events are processed first so the grab
    // shows the last step's layout, and the image is saved as NAME.png in that directory.
    static void Shot(QWidget& form, const char* name)
    {
        const QByteArray dir = qgetenv("PARDEX_UI_SHOTS");
        if (dir.isEmpty())
            return;
        QApplication::processEvents();
        form.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
    }

    QTemporaryDir m_dir;
};

// The first window lives in an inner scope and is closed and destroyed at its end. The second Open
// then has to rebuild both lists from the files the first one left.
TEST_F(PartsListWindowTest, AddEditInPlaceDeleteAndFindTheListsAfterARestart)
{
    {
        auto form = Open();
        auto* edit = Child<QLineEdit>(*form, QStringLiteral("EditID1"));
        // With everything selected, the first typed key replaces the old search text.
        edit->selectAll();
        TypeInto(edit, QStringLiteral("163489"));
        // The label showing the part number proves the search resolved before the add button is
        // clicked.
        ASSERT_EQ(Child<QLabel>(*form, QStringLiteral("LabelPartNo"))->text(), QStringLiteral("163489"));
        QTest::mouseClick(Child<QToolButton>(*form, QStringLiteral("BtnAdd2PartsList")), Qt::LeftButton);
        ASSERT_EQ(Lines(*form), 1);
        EXPECT_EQ(Cell(*form, 0, 1), QStringLiteral("163489"));
        // One row: the quantity box's value.
        const QString quantity = Child<QLineEdit>(*form, QStringLiteral("EditNo"))->text();
        // An empty quantity box yields a quantity of 1.
        EXPECT_EQ(Cell(*form, 0, 0), quantity.isEmpty() ? QStringLiteral("1") : quantity);
        // Column 20, headed "#", numbers the lines: 1 for the first.
        EXPECT_EQ(Cell(*form, 0, 20), QStringLiteral("1"));
        // After adding, the search box is the focus with its whole text selected.
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), edit->text());
        // The tab caption ends with the list's line count in brackets, here [1] after one add.
        EXPECT_EQ(Child<QTabBar>(*form, QStringLiteral("SmartTabs"))->tabText(0), QStringLiteral("L10:53 1[1]"));

        // Three selected rows of the product list: their quantities are their packaging units.
        auto* list = Child<QTreeView>(*form, QStringLiteral("ProductList"));
        QAbstractItemModel* products = list->model();
        QStringList units;
        // The first click is plain and the next two hold Ctrl, so rows 0 to 2 end up selected
        // together; each unit is read from column 4 of the same row.
        for (int r = 0; r < 3; ++r) {
            const QModelIndex index = products->index(r, 1);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, r ? Qt::ControlModifier : Qt::NoModifier,
                list->visualRect(index).center());
            units << products->index(r, 4).data().toString();
        }
        auto* multiAdd = Child<QToolButton>(*form, QStringLiteral("BtnAdd2PartsListMulti"));
        ASSERT_TRUE(multiAdd->isEnabled());
        QTest::mouseClick(multiAdd, Qt::LeftButton);
        // One earlier line plus three new ones makes 4; the new lines follow it, hence row r + 1.
        ASSERT_EQ(Lines(*form), 4);
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(Cell(*form, r + 1, 0), units[r]) << r;
        Shot(*form, "partslist-1-added");

        // A quantity edited in place: F2 on the line, typing key by key, Enter.
        QTableView* view = PartsView(*form);
        // Focus on the view, the current cell in column 0 and the whole row selected, so F2 opens
        // the editor on the quantity cell.
        view->setFocus();
        view->setCurrentIndex(view->model()->index(0, 0));
        view->selectRow(0);
        PressKey(Qt::Key_F2);
        auto* editor = Child<QLineEdit>(*form, QStringLiteral("CellEditor"));
        ASSERT_TRUE(editor->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(editor->text(), Cell(*form, 0, 0));
        // The editor opens with its text all selected, so typing 'a' replaces it and the text is
        // exactly "a".
        EXPECT_EQ(editor->selectedText(), editor->text());
        QString typed;
        for (const char c : {'a', 'b', 'c'}) {
            TypeCharacter(c);
            typed += QLatin1Char(c);
            EXPECT_EQ(editor->text(), typed);
        }
        PressKey(Qt::Key_Return);
        EXPECT_FALSE(editor->isVisible());
        // Return closes the editor, and the quantity cell still reads 1 after "abc" was typed.
        EXPECT_EQ(Cell(*form, 0, 0), QStringLiteral("1"));
        // Escape leaves the cell as it was.
        PressKey(Qt::Key_F2);
        TypeCharacter('7');
        PressKey(Qt::Key_Escape);
        EXPECT_EQ(Cell(*form, 0, 0), QStringLiteral("1"));

        // Del deletes the selected line; the counter follows.
        view->setFocus();
        // Row 3 is the last of four lines. After Del three remain, and the counter reads "1/3 "
        // with a trailing space.
        view->selectRow(3);
        PressKey(Qt::Key_Delete);
        EXPECT_EQ(Lines(*form), 3);
        EXPECT_EQ(Child<QLabel>(*form, QStringLiteral("LabelCounter"))->text(), QStringLiteral("1/3 "));

        // A second list through the main window's entry "PL2", then back.
        Child<QAction>(*form, QStringLiteral("DMAdd2Partslist2"))->trigger();
        Child<QAction>(*form, QStringLiteral("PL2"))->trigger();
        EXPECT_EQ(PartsView(*form)->objectName(), QStringLiteral("ListView2"));
        EXPECT_EQ(Lines(*form), 1);
        Child<QAction>(*form, QStringLiteral("PL1"))->trigger();
        form->close();
    }
    // A fresh window on the same files: list 1 keeps its three lines and list 2 its one.
    auto form = Open();
    EXPECT_EQ(Lines(*form), 3);
    EXPECT_EQ(Cell(*form, 0, 1), QStringLiteral("163489"));
    auto* tabs = Child<QTabBar>(*form, QStringLiteral("SmartTabs"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("L10:53 2[1]"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    // "DelAllPL2" empties list 2 at once.
    Child<QAction>(*form, QStringLiteral("DelAllPL2"))->trigger();
    // Only list 2's count in the caption drops, to [0].
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("L10:53 2[0]"));
}

// No translations are loaded, so captions appear as language-keyed placeholders; after
// ApplyLanguage(4) the same keys show L4 instead of L10.
TEST_F(PartsListWindowTest, HeadersFollowTheLanguageAndSortingAsksFirst)
{
    auto form = Open();
    // With nothing typed, the add button still adds one line, which the title later shows as [1].
    Child<QToolButton>(*form, QStringLiteral("BtnAdd2PartsList"))->click();
    QTableView* view = PartsView(*form);
    EXPECT_EQ(view->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("L10:43"));
    EXPECT_EQ(view->model()->headerData(20, Qt::Horizontal).toString(), QStringLiteral("#"));
    form->State().ApplyLanguage(4);
    EXPECT_EQ(view->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("L4:43"));
    EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("L4:15"));
    // The title pairs the new language's caption with the list's name, which still reads with L10.
    EXPECT_EQ(Parts(*form)->windowTitle(), QStringLiteral("L4:53 - L10:53 1[1]"));

    // The background of column 20 and of a white line.
    EXPECT_EQ(view->model()->index(0, 20).data(Qt::BackgroundRole).value<QColor>(), QColor(0xF3, 0xF3, 0xF3));

    // Confirm is swapped for a recorder that notes each question and returns answer, so the header
    // click runs without a modal box.
    PartsListPrompts prompts = PartsListPrompts::Default();
    QStringList asked;
    bool answer = false;
    prompts.Confirm = [&](QWidget*, const QString&, const QString& text) {
        asked << text;
        return answer;
    };
    Parts(*form)->SetPrompts(prompts);
    // The signal is emitted directly instead of clicking the header. The first answer is No and
    // leaves the list unsorted; the second click, answered Yes, sorts by column 1.
    view->horizontalHeader()->sectionClicked(1);
    ASSERT_EQ(asked.size(), 1);
    // The column's caption is framed in > < between two keys, with a CRLF blank line before the
    // second key.
    EXPECT_EQ(asked[0], QStringLiteral("L4:210 >L4:14<\r\n\r\nL4:211"));
    EXPECT_FALSE(view->horizontalHeader()->isSortIndicatorShown()) << "No leaves the list";
    answer = true;
    view->horizontalHeader()->sectionClicked(1);
    EXPECT_TRUE(view->horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorSection(), 1);
}

TEST_F(PartsListWindowTest, CommandsThroughTheirDialogsAndFollowingALine)
{
    auto form = Open();
    auto* edit = Child<QLineEdit>(*form, QStringLiteral("EditID1"));
    auto* add = Child<QToolButton>(*form, QStringLiteral("BtnAdd2PartsList"));
    // 163489 is added twice so Consolidate later has two lines to merge.
    for (const char* key : {"163489", "8100554", "163489"}) {
        edit->selectAll();
        TypeInto(edit, QString::fromLatin1(key));
        add->click();
    }
    ASSERT_EQ(Lines(*form), 3);
    PartListForm* parts = Parts(*form);
    QTableView* view = PartsView(*form);

    // Selecting one line shows its product in the main window.
    view->setFocus();
    // Selecting a line loads its product into the main window: the part number label, and the
    // search box set to that line's column 4.
    view->selectRow(1);
    EXPECT_EQ(Child<QLabel>(*form, QStringLiteral("LabelPartNo"))->text(), QStringLiteral("8100554"));
    EXPECT_EQ(edit->text(), Cell(*form, 1, 4));
    view->selectRow(0);
    EXPECT_EQ(Child<QLabel>(*form, QStringLiteral("LabelPartNo"))->text(), QStringLiteral("163489"));

    PartsListPrompts prompts = PartsListPrompts::Default();
    QStringList questions;
    prompts.Confirm = [&](QWidget*, const QString&, const QString& text) {
        questions << text;
        return true;
    };
    // The edit dialog: the double-clicked column's field has the focus; ">" writes the line back
    // and steps on; OK writes the fields.
    prompts.EditLine = [](QWidget* parent, PartsListAreaState& area, int row, int column) {
        PartsListEditForm dialog(area, row, column, parent);
        dialog.show();
        // The field of the double-clicked column takes the dialog's focus, its text selected.
        EXPECT_EQ(dialog.focusWidget(), dialog.Field(LineEditField::Remarks));
        dialog.Field(LineEditField::Remarks)->setText(QStringLiteral("first"));
        dialog.findChild<QPushButton*>(QStringLiteral("ButtonNext"))->click();
        EXPECT_EQ(dialog.Field(LineEditField::PartNo)->text(), QStringLiteral("8100554"));
        dialog.Field(LineEditField::Remarks)->setText(QStringLiteral("second"));
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
    // Save and Load are pointed at one fixed path in the user folder, so Load reads back exactly
    // what Save wrote.
    QString savedPath = m_dir.filePath(QStringLiteral("user/Kept.PX+"));
    prompts.SaveFile
        = [&](QWidget*, const QString& folder, const QString& name, const QString& suffix, const QString&) {
              EXPECT_EQ(QDir::cleanPath(folder), m_dir.filePath(QStringLiteral("user")));
              EXPECT_EQ(name, QStringLiteral("L10:53 1"));
              EXPECT_EQ(suffix, QStringLiteral("PX+"));
              return savedPath;
          };
    prompts.OpenFile = [&](QWidget*, const QString&, const QString&) { return savedPath; };
    // current is 1 here while captions[0] is list 1's. The answer ticks list 1 alone and resets
    // the names; the caption shows [2] because Consolidate already ran.
    prompts.DeleteAll = [](QWidget*, const QString&, const std::array<QString, PartsListCount>& captions, int current,
                            const QString&, const QString&) -> std::optional<DeleteAllAnswer> {
        EXPECT_EQ(current, 1);
        EXPECT_EQ(captions[0], QStringLiteral("L10:53 1[2]"));
        DeleteAllAnswer answer;
        answer.Ticked[0] = true;
        answer.ResetNames = true;
        return answer;
    };
    parts->SetPrompts(prompts);
    bool edited = false;
    const auto editLine = prompts.EditLine;
    // The wrapper checks that the double-click arrived on row 0, column 7, then runs the dialog
    // above. The second SetPrompts replaces the first.
    prompts.EditLine = [&](QWidget* parent, PartsListAreaState& area, int row, int column) {
        edited = true;
        EXPECT_EQ(row, 0);
        EXPECT_EQ(column, 7);
        editLine(parent, area, row, column);
    };
    parts->SetPrompts(prompts);
    // The single click makes the Remarks cell current before the double-click opens the edit
    // dialog.
    const QPoint remarks = view->visualRect(view->model()->index(0, 7)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, remarks);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, remarks);
    ASSERT_TRUE(edited);
    EXPECT_EQ(Cell(*form, 0, 7), QStringLiteral("first"));
    EXPECT_EQ(Cell(*form, 1, 7), QStringLiteral("second"));

    // Consolidate asks first, then merges the two lines of 163489.
    view->selectRow(0);
    QMenu* menu = Child<QMenu>(*parts, QStringLiteral("PopupMenuPartsList"));
    Child<QAction>(*parts, QStringLiteral("Consolidate"))->trigger();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0], QStringLiteral("L10:171?"));
    // Consolidate leaves one line of 163489 and one of 8100554.
    EXPECT_EQ(Lines(*form), 2);
    EXPECT_NE(menu, nullptr);

    Child<QAction>(*parts, QStringLiteral("Save"))->trigger();
    EXPECT_TRUE(QFileInfo::exists(savedPath));
    // Delete all with the names reset, then Load names the list after the file.
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    view->setFocus();
    PressKey(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Lines(*form), 0);
    // With the names reset and the list emptied, the caption shows the default name with [0].
    EXPECT_EQ(Child<QTabBar>(*form, QStringLiteral("SmartTabs"))->tabText(0), QStringLiteral("L10:531[0]"));
    Child<QAction>(*parts, QStringLiteral("Load"))->trigger();
    EXPECT_EQ(Lines(*form), 2);
    // Load renames the list after the file's base name, Kept.
    EXPECT_EQ(Child<QTabBar>(*form, QStringLiteral("SmartTabs"))->tabText(0), QStringLiteral("Kept[2]"));
}

// PL_RIGHT detaches the list into its own window next to the main window's right frame edge, and a
// show button appears. Moving the main window carries it along with the tops aligned. The button
// toggles the window's visibility, and PL_INTEGRATED puts it back inside.
TEST_F(PartsListWindowTest, ASeparateWindowSticksToTheChosenEdge)
{
    auto form = Open();
    PartsListArea* area = form->findChild<PartsListArea*>();
    ASSERT_NE(area, nullptr);
    auto* show = Child<QToolButton>(*form, QStringLiteral("ShowPartslist"));
    EXPECT_FALSE(show->isVisibleTo(form.get())) << "integrated: no separate show button";
    Child<QAction>(*form, QStringLiteral("PL_RIGHT"))->trigger();
    PartListForm* parts = Parts(*form);
    ASSERT_NE(parts, nullptr);
    EXPECT_TRUE(parts->isWindow());
    EXPECT_TRUE(parts->isVisible());
    EXPECT_TRUE(show->isVisibleTo(form.get()));
    EXPECT_EQ(parts->pos().x(), form->frameGeometry().left() + form->frameGeometry().width());
    // processEvents delivers the move so the detached window can follow before its position is
    // checked.
    form->move(form->pos() + QPoint(30, 20));
    QApplication::processEvents();
    EXPECT_EQ(parts->pos().x(), form->frameGeometry().left() + form->frameGeometry().width());
    EXPECT_EQ(parts->pos().y(), form->frameGeometry().top());
    show->click();
    EXPECT_FALSE(parts->isVisible());
    show->click();
    EXPECT_TRUE(parts->isVisible());
    Child<QAction>(*parts, QStringLiteral("PL_INTEGRATED"))->trigger();
    EXPECT_FALSE(parts->isWindow());
}

} // namespace
} // namespace pardex
