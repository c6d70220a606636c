// The quick-add dialog as a user meets it: typing into the input key by key, the mode and
// separator choices, the example, "Import file…" with its column mapping, and the adding with the
// progress panel and Cancel. With PARDEX_SHOT_DIR set the dialog and the mapping are also saved as
// pictures there (for looking at them).

#include "partslist/ui/QuickAddForm.h"
#include "partslist/ui/QuickAddImportDialog.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace pardex {
namespace {

using B = QuickAddBox;

// Saves a picture of the widget only when PARDEX_SHOT_DIR is set and not empty, straight into that
// folder under the given name; without the variable the call does nothing, so the tests run the
// same either way.
void Shot(QWidget* widget, const char* name)
{
    const QByteArray dir = qgetenv("PARDEX_SHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().save(QString::fromUtf8(dir) + u'/' + QString::fromLatin1(name));
}

class QuickAddFormTest : public ::testing::Test {
protected:
    // Each test gets a fresh form with the customer mode shown, so the customer radio button and
    // the QC_ boxes take part, and with a customer description that the first test reads back as
    // the QC_CustPartNo label. Messages go into messages instead of appearing on screen. Showing,
    // activating and focusing the memo before processing events is what lets Type send its keys to
    // QApplication::focusWidget().
    void SetUp() override
    {
        QuickAddSettings settings;
        settings.SetCustomerModeShown(true);
        texts.CustomerDescription = QStringLiteral("Customer part no.");
        form = std::make_unique<QuickAddForm>(settings, texts, QuickAddExampleData(), QColor(0xFF, 0xFF, 0xCE));
        form->SetMessageShower([this](const QString& message) { messages << message; });
        form->show();
        form->activateWindow();
        form->Memo()->setFocus();
        QApplication::processEvents();
    }
    // Finds a child by object name; the result is null when no child of type T carries that name.
    template <typename T> T* Child(const char* name) { return form->findChild<T*>(QString::fromLatin1(name)); }
    // Types text into the focused widget one key at a time; after each key, check(typed so far).
    void Type(const QString& text, const std::function<void(const QString&)>& check = {})
    {
        // Grows by one character per key, so check sees "1", then "16", then "163" and so on for
        // "163489".
        QString typed;
        for (const QChar c : text) {
            // The focus is asked for again before every key, because Return or Tab may have moved
            // it; the ASSERT_NE leaves only Type, not the calling test.
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            // Return and Tab go in as key presses, not as text, so the widget handles them as it
            // would a user's keys.
            if (c == u'\n')
                QTest::keyClick(focus, Qt::Key_Return);
            else if (c == u'\t')
                QTest::keyClick(focus, Qt::Key_Tab); // the input takes TAB as text
            else
                QTest::keyClicks(focus, QString(c));
            // check runs after the key has been processed, so it sees the state the form reached
            // for exactly this prefix.
            typed += c;
            if (check)
                check(typed);
        }
    }
    // Reads the check state of one of the form's boxes.
    bool Ticked(B box) { return form->Box(box)->isChecked(); }

    // Declared before form, so it is built before the form and destroyed after it.
    QuickAddTexts texts;
    std::unique_ptr<QuickAddForm> form;
    // Every text handed to the message shower, in order, so a test can count them.
    QStringList messages;
};

// The default texts come first; then each digit of a part number must leave only the QA_PartNo box
// ticked.
TEST_F(QuickAddFormTest, TypingAPartNumberUnticksQuantityAndType)
{
    EXPECT_EQ(form->windowTitle(), "Quick add..");
    EXPECT_EQ(Child<QLabel>("HintLabel")->text(), "Please paste from clipboard here:");
    EXPECT_EQ(form->AddButton()->text(), "Add");
    EXPECT_EQ(Child<QRadioButton>("RBTAB")->text(), "<TAB>");
    EXPECT_EQ(form->Box(B::QA_Type)->text(), "Type / ID");
    EXPECT_EQ(form->Box(B::QC_CustPartNo)->text(), "Customer part no.");
    EXPECT_TRUE(form->AddButton()->isEnabled());

    // After every digit the input equals what has been typed, Add stays enabled and the example
    // button stays visible.
    Type(QStringLiteral("163489"), [&](const QString& typed) {
        EXPECT_EQ(form->Input(), typed);
        EXPECT_FALSE(Ticked(B::QA_No)) << typed.toStdString();
        EXPECT_FALSE(Ticked(B::QA_Type)) << typed.toStdString();
        EXPECT_FALSE(Ticked(B::QA_Type2)) << typed.toStdString();
        EXPECT_TRUE(Ticked(B::QA_PartNo)) << typed.toStdString();
        EXPECT_TRUE(form->AddButton()->isEnabled()) << typed.toStdString();
        EXPECT_TRUE(Child<QPushButton>("ButtonExample")->isVisible());
    });
    // Once a part number has been typed, the example lists only the part-number column, followed
    // by the TAB separator.
    EXPECT_EQ(Child<QLabel>("ExampleLabel")->text(), "Part no.<TAB>");

    // A first line that becomes text unticks the part-number boxes too: nothing left to add by.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    // Home put the cursor at the start, so the first line becomes "K163489". From that key on, no
    // box is ticked, Add is disabled, the example button is hidden and the hint is greyed out.
    Type(QStringLiteral("K"), [&](const QString&) {
        EXPECT_FALSE(Ticked(B::QA_PartNo));
        EXPECT_FALSE(form->AddButton()->isEnabled());
        EXPECT_FALSE(Child<QPushButton>("ButtonExample")->isVisible());
        EXPECT_FALSE(Child<QLabel>("HintLabel")->isEnabled());
    });
    // Ticking the type box by hand enables Add again.
    QTest::mouseClick(form->Box(B::QA_Type), Qt::LeftButton, {}, QPoint(8, form->Box(B::QA_Type)->height() / 2));
    // The click just before this line ticked the type box by hand; that is enough to make Add
    // usable again.
    EXPECT_TRUE(Ticked(B::QA_Type));
    EXPECT_TRUE(form->AddButton()->isEnabled());
}

TEST_F(QuickAddFormTest, ModesSeparatorAndExample)
{
    // RB2 switches to PartNoFirst. The boxes of the other order are then disabled and the boxes
    // ending in 2 are enabled.
    QTest::mouseClick(Child<QRadioButton>("RB2"), Qt::LeftButton);
    EXPECT_EQ(form->Settings().Mode(), QuickAddMode::PartNoFirst);
    for (B box : {B::QA_No, B::QA_PartNo, B::QA_Type, B::QC_No})
        EXPECT_FALSE(form->Box(box)->isEnabled()) << int(box);
    for (B box : {B::QA_PartNo2, B::QA_No2, B::QA_Type2})
        EXPECT_TRUE(form->Box(box)->isEnabled()) << int(box);
    // With the semicolon separator the example label names all three columns, each followed by
    // <;>.
    QTest::mouseClick(Child<QRadioButton>("RBSemicolon"), Qt::LeftButton);
    EXPECT_FALSE(form->Settings().SeparatorTab());
    EXPECT_EQ(Child<QLabel>("ExampleLabel")->text(), "Part no.<;>Quantity<;>Type / ID<;>");
    // The example button replaces the input; split on '\n' it gives four parts, the first holding
    // a part number, a quantity and a type, each followed by ';'.
    QTest::mouseClick(Child<QPushButton>("ButtonExample"), Qt::LeftButton);
    const QStringList lines = form->Input().split(u'\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "163489;1;KVRA-32-100-KXVA-N3;");
    // The example's first line holds the separator: the boxes stay.
    EXPECT_TRUE(Ticked(B::QA_No2));

    // The customer mode enables QC_No and keeps Add usable.
    QTest::mouseClick(Child<QRadioButton>("RB_CustPartNo"), Qt::LeftButton);
    EXPECT_TRUE(form->Box(B::QC_No)->isEnabled());
    EXPECT_TRUE(form->AddButton()->isEnabled());
    // The click lands at (8, 8), near the box's top-left corner; ticking recommended accessories
    // must leave all accessories off.
    QTest::mouseClick(Child<QCheckBox>("AddRecomAcc"), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(form->Settings().RecommendedAccessories());
    EXPECT_FALSE(form->Settings().AllAccessories());
    Shot(form.get(), "quickadd-dialog.png");
}

// The file chooser and mapping chooser are replaced by lambdas, so neither dialog opens and the
// test controls the path and the mapping.
TEST_F(QuickAddFormTest, ImportFileWithColumnMapping)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("order.csv");
    {
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A semicolon-separated file with CRLF line ends: a header and two data rows, so the
        // mapping chooser sees three rows.
        file.write("Pos;Qty;Material;Text\r\n1;2;163489;cylinder\r\n2;5;10000;valve\r\n");
    }
    // Receives the guess that the form offers to the mapping chooser.
    ImportColumns offered;
    form->SetFileChooser([&] { return csv; });
    // Accepts the guess unchanged, so the import uses exactly the columns that were guessed.
    form->SetMappingChooser([&](const ImportedTable& table, const ImportColumns& guess) {
        offered = guess;
        EXPECT_EQ(table.Rows.size(), 3);
        return std::optional<ImportColumns>(guess);
    });
    QTest::mouseClick(Child<QPushButton>("ButtonImport"), Qt::LeftButton);
    EXPECT_EQ(offered, (ImportColumns {1, 2, -1, true}));
    // One line per data row, quantity TAB part number, each ending in '\n'. The header row and the
    // Pos and Text columns are left out.
    EXPECT_EQ(form->Input(), "2\t163489\n5\t10000\n");
    // The boxes and separator follow the imported columns: quantity and part number are ticked,
    // type is not, and the separator is TAB.
    EXPECT_TRUE(Ticked(B::QA_No));
    EXPECT_TRUE(Ticked(B::QA_PartNo));
    EXPECT_FALSE(Ticked(B::QA_Type));
    EXPECT_TRUE(form->Settings().SeparatorTab());

    // A damaged workbook: one message, the input stays.
    const QString damaged = dir.filePath("damaged.xlsx");
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Content that cannot be read as a workbook.
        file.write("PK\x03\x04 broken");
    }
    form->SetFileChooser([&] { return damaged; });
    QTest::mouseClick(Child<QPushButton>("ButtonImport"), Qt::LeftButton);
    // A failed import shows exactly one message, records LastImportError and leaves the earlier
    // input as it was.
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(form->LastImportError().isEmpty());
    EXPECT_EQ(form->Input(), "2\t163489\n5\t10000\n");
}

// GuessImportColumns supplies the dialog's starting mapping, as the form would.
TEST(QuickAddImportDialogTest, MappingPreviewMarksTheChosenColumns)
{
    ImportedTable table;
    table.Rows = {{"Pos", "Qty", "Material"}, {"1", "2", "163489"}, {"2", "5", "10000"}};
    QuickAddImportDialog dialog(table, GuessImportColumns(table.Rows), QuickAddTexts());
    dialog.show();
    EXPECT_EQ(dialog.ColumnBox(1)->currentText(), "C: Material");
    EXPECT_EQ(dialog.Preview()->rowCount(), 2); // the header row is not previewed
    EXPECT_EQ(dialog.Preview()->item(0, 2)->text(), "163489");
    // Cells of a mapped column get a different background from cells of the unmapped column A.
    EXPECT_NE(dialog.Preview()->item(0, 2)->background(), dialog.Preview()->item(0, 0)->background());
    Shot(&dialog, "quickadd-import.png");

    // Index 0 in a column box means no column, so with no quantity and no part number mapped, Ok
    // is disabled.
    dialog.ColumnBox(1)->setCurrentIndex(0); // no part-number column
    dialog.ColumnBox(0)->setCurrentIndex(0); // no quantity either
    EXPECT_TRUE(dialog.Buttons()->button(QDialogButtonBox::Ok)->isEnabled() == false);
    // Index 3 is the third column after "no column", so column C, which appears as 2 in Columns();
    // one type column alone is enough to enable Ok.
    dialog.ColumnBox(2)->setCurrentIndex(3); // type codes in column C
    EXPECT_TRUE(dialog.Buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_EQ(dialog.Columns(), (ImportColumns {-1, -1, 2, true}));
    dialog.HeaderBox()->setChecked(false);
    EXPECT_EQ(dialog.Preview()->rowCount(), 3);
    EXPECT_EQ(dialog.ColumnBox(2)->currentText(), "C");
}

// A catalogue of one product whose part number matches half the input lines. The LinesAdded
// callback presses Cancel during the adding, and a click queued on another button must never
// arrive.
TEST(QuickAddProgress, CancelKeepsWhatWasAddedAndHoldsOtherInput)
{
    ProductList products;
    ProductRecord cylinder;
    cylinder.PartNo = QStringLiteral("163489");
    cylinder.TypeCode = QStringLiteral("KVRA-32-100-KXVA-N3");
    products.AppendRow(cylinder);
    PartsLists lists;
    QWidget window;
    window.resize(600, 400);
    // A second button in the same window; its click count shows whether input got through while
    // lines were being added.
    auto* other = new QPushButton(QStringLiteral("other"), &window);
    int otherClicks = 0;
    QObject::connect(other, &QPushButton::clicked, [&] { ++otherClicks; });
    window.show();

    QuickAddWindowInputs inputs;
    inputs.Window = &window;
    inputs.Lists = &lists;
    inputs.Context.Products = &products;
    std::vector<bool> ownCopy;
    inputs.Context.SetOwnCopyFlag = [&](bool on) { ownCopy.push_back(on); };
    QStringList notes;
    inputs.ShowNote = [&](const QString& note) { notes << note; };
    int cancelled = 0;
    inputs.Cancelled = [&] { ++cancelled; };
    QStringList countersSeen;
    bool panelShown = false;
    // At the first repaint: a click elsewhere is held back, then Cancel is pressed.
    inputs.LinesAdded = [&] {
        auto* panel = window.findChild<QuickAddProgressPanel*>(QStringLiteral("PanelQuickAddInProgress"));
        if (!panel || !panel->isVisible() || panelShown)
            return;
        panelShown = true;
        countersSeen << panel->Counter();
        Shot(&window, "quickadd-progress.png");
        // Both zero-delay timers fire, in order, only when the adding loop processes events: first
        // a click on the other button, then Cancel.
        QTimer::singleShot(0, [other] { QTest::mouseClick(other, Qt::LeftButton); });
        QTimer::singleShot(0, [panel] { QTest::mouseClick(panel->CancelButton(), Qt::LeftButton); });
    };

    QString input;
    // 100000 lines: even i gives "no-such-type", odd i gives "163489", so 50000 lines match the
    // product.
    for (int i = 0; i < 100000; ++i)
        input += i % 2 ? QStringLiteral("163489\n") : QStringLiteral("no-such-type\n");
    QuickAddSettings settings;
    // The first-line rule is applied to a part number, and the type box is then ticked by hand on
    // top of it.
    settings.ApplyFirstLineRule(QStringLiteral("163489"));
    settings.SetTicked(QuickAddBox::QA_Type, true);
    const QuickAddSummary summary = AddQuickAddLines(inputs, input, settings);

    // A single note warns about the number of items before the adding starts.
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].startsWith("You are about to add 100000 items"));
    EXPECT_TRUE(panelShown);
    ASSERT_FALSE(countersSeen.isEmpty());
    // The counter's total is the full line count; the part before the slash grows as lines are
    // added.
    EXPECT_TRUE(countersSeen[0].endsWith("/100000")) << countersSeen[0].toStdString();
    EXPECT_TRUE(summary.Cancelled);
    EXPECT_EQ(cancelled, 1);
    // Cancel keeps the lines added so far: more than none, fewer than all, and exactly as many as
    // the summary reports.
    EXPECT_GT(lists.List(1).Lines.size(), 0);
    EXPECT_LT(lists.List(1).Lines.size(), 100000);
    EXPECT_EQ(lists.List(1).Lines.size(), summary.LinesAdded);
    // The click queued during the adding never reached the button, yet a click after the return
    // does.
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(ownCopy, (std::vector<bool> {true, false}));
    QTest::mouseClick(other, Qt::LeftButton); // input flows again afterwards
    EXPECT_EQ(otherClicks, 1);
}

} // namespace
} // namespace pardex
