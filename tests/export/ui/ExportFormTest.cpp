// The export dialog as a user meets it: clicks on its boxes, Space on the focused entry of the
// column and link lists, and what the dialog shows after each.

#include "export/ui/ExportForm.h"
#include "catalogue/ProductList.h"
#include "export/ui/ExportCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Builds the form for the spreadsheet export with list 2 preselected, then shows it. Visibility
// checks and the mouse and key events below need an exposed window.
class ExportFormTest : public ::testing::Test {
protected:
    ExportFormTest()
    {
        std::array<QString, ExportListCount> tabs;
        for (int n = 0; n < ExportListCount; ++n)
            tabs[size_t(n)] = QStringLiteral("List %1[%2]").arg(n + 1).arg(n);
        m_labels.AddInfoTitles[0] = QStringLiteral("Stock");
        m_state.SetColumnCaptions(m_labels.ColumnCaptions());
        m_state.PrepareForSpreadsheet(tabs, 2, QStringLiteral("Excel Export"), QStringLiteral("Excel  \u2714"));
        m_form = std::make_unique<ExportForm>(m_state, m_labels);
        m_form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
    }
    // The widget is looked up by object name anywhere below the form. A missing name is recorded
    // as a test failure, and nullptr is returned.
    template <typename T> T* Find(const char* name)
    {
        T* w = m_form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Clicks 8 pixels in from the left edge, halfway down the widget, rather than at its centre.
    void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
    // Focuses a list, moves to an entry and presses Space, as a user toggles an entry.
    void ToggleEntry(QListWidget* list, int row)
    {
        // Focus and the current row are set first, so that the Space below goes to the list and
        // toggles that entry's check state as it would for a keyboard user.
        list->setFocus();
        list->setCurrentRow(row);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }

    ExportLabels m_labels;
    ExportFormState m_state;
    std::unique_ptr<ExportForm> m_form;
};

// All-in-one is enabled only while at least two lists are ticked: 2 and 5 enable it, and unticking
// 2 disables it again. The In_Row choice is shown only while all-in-one is enabled, and clicking
// it ticks all-in-one. The Outlook button is hidden in the spreadsheet dialog.
TEST_F(ExportFormTest, ListBoxesEnableAllInOne)
{
    auto* allInOne = Find<QCheckBox>("CheckBoxAllInOneTab");
    EXPECT_TRUE(Find<QCheckBox>("CBPartslist2")->isChecked());
    EXPECT_EQ(Find<QCheckBox>("CBPartslist2")->text(), QStringLiteral("List 2[1]"));
    EXPECT_FALSE(allInOne->isEnabled());
    EXPECT_FALSE(Find<QWidget>("In_Row")->isVisible());
    Click(Find<QCheckBox>("CBPartslist5"));
    EXPECT_TRUE(allInOne->isEnabled());
    EXPECT_TRUE(Find<QWidget>("In_Row")->isVisible());
    Click(Find<QWidget>("In_Row"));
    EXPECT_TRUE(allInOne->isChecked());
    Click(Find<QCheckBox>("CBPartslist2"));
    EXPECT_FALSE(allInOne->isEnabled());
    EXPECT_EQ(Find<QPushButton>("BtnOK")->text(), QStringLiteral("Excel  \u2714"));
    EXPECT_FALSE(Find<QPushButton>("BtnOutlook")->isVisible());
}

// The "all checked" box ticks every column and the photo. After that it follows the entries: link
// entry 0 is ignored, while link entry 1 or any column entry clears it and ticking that entry back
// sets it again.
TEST_F(ExportFormTest, AllCheckedFollowsTheEntries)
{
    auto* all = Find<QCheckBox>("CheckBoxAllChecked");
    auto* columns = Find<QListWidget>("CBExport");
    auto* links = Find<QListWidget>("CBExportLinks");
    Click(all);
    EXPECT_TRUE(all->isChecked());
    for (int i = 0; i < ExportColumnCount; ++i)
        EXPECT_EQ(columns->item(i)->checkState(), Qt::Checked) << i;
    EXPECT_TRUE(Find<QCheckBox>("CB_Photo")->isChecked());
    // Link kind 0 does not count; kind 1 does.
    ToggleEntry(links, 0);
    EXPECT_EQ(links->item(0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(all->isChecked());
    ToggleEntry(links, 1);
    EXPECT_FALSE(all->isChecked());
    ToggleEntry(links, 1);
    EXPECT_TRUE(all->isChecked());
    ToggleEntry(columns, 3);
    EXPECT_FALSE(all->isChecked());
    // The additional-information entry that is not loaded cannot be ticked by the user.
    EXPECT_FALSE(columns->item(10)->flags() & Qt::ItemIsEnabled);
}

// The Up button moves the current column one place up and the selection moves with it. The form's
// state gets the new order, so position 2 now holds column 3. A link-language combo is disabled
// until its box is ticked.
TEST_F(ExportFormTest, ColumnOrderButtonsAndLanguageBoxes)
{
    auto* columns = Find<QListWidget>("CBExport");
    columns->setCurrentRow(3);
    Click(Find<QPushButton>("BtnUp"));
    EXPECT_EQ(columns->item(2)->text(), QStringLiteral("Designation"));
    EXPECT_EQ(columns->currentRow(), 2);
    EXPECT_EQ(m_state.Options().Columns[2].Column, 3);

    auto* combo = Find<QComboBox>("ComboAddLinkLanguage1");
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ(combo->currentText(), QStringLiteral("Spanish"));
    Click(Find<QCheckBox>("CBAddLinkLanguage1"));
    EXPECT_TRUE(combo->isEnabled());
}

// The orange legend button ticks the colour codes and the red one unticks them, and the state
// follows.
TEST_F(ExportFormTest, LegendColoursToggleColourCodes)
{
    auto* box = Find<QCheckBox>("CB_ColourCodes");
    EXPECT_FALSE(box->isChecked());
    QTest::mouseClick(Find<QPushButton>("LabelOrange"), Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    QTest::mouseClick(Find<QPushButton>("LabelRed"), Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(m_state.Options().ColourCodes);
}

TEST_F(ExportFormTest, ButtonsEndTheDialogWithTheirResult)
{
    // The zero-delay timer fires only once Run has entered the dialog's own event loop. So the
    // click ends that run with the button's result, and Run can be called again on the same form.
    QTimer::singleShot(0, m_form.get(), [this] { Find<QPushButton>("BtnOK")->click(); });
    EXPECT_EQ(m_form->Run(), ExportFormResult::Ok);
    QTimer::singleShot(0, m_form.get(), [this] { Find<QPushButton>("BtnCancel")->click(); });
    EXPECT_EQ(m_form->Run(), ExportFormResult::Cancel);
}

} // namespace
} // namespace pardex

namespace pardex {
namespace {

// The two commands of the parts-list window, with the dialog answered by a click on one of its buttons.
class ExportCommandsTest : public ::testing::Test {
protected:
    // List 1 gets two lines of part 163489. The Type text is formula-like and starts with "=".
    ExportCommandsTest()
    {
        m_links.SiteBase = QStringLiteral("https://www.orvex.example/");
        m_links.LocaleCode = QStringLiteral("en-gb_gb");
        m_products.emplace(nullptr, m_list);
        m_environment.Input.Labels = &m_labels;
        m_environment.Input.Links = &m_links;
        m_environment.Input.Products = &*m_products;
        PartsListLabels labels;
        m_lists.ResetNames(labels);
        PartsListLine line;
        line.Quantity = QStringLiteral("2");
        line[PartsListCell::PartNo] = QStringLiteral("163489");
        line[PartsListCell::Type] = QStringLiteral("=cmd|' /C calc'!A0");
        m_lists.List(1).Lines = {line, line};
        m_lists.RefreshPartsListCaptions(labels);
    }
    // Clicks the named button of the dialog once it is shown.
    static void AnswerWith(const char* button)
    {
        // The zero-delay timer fires inside the modal dialog's event loop. It clicks the named
        // button of whatever dialog is modal at that moment. A failed ASSERT only leaves the
        // lambda.
        QTimer::singleShot(0, [button] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QPushButton*>(QLatin1String(button))->click();
        });
    }

    ProductList m_list;
    std::optional<ExportProducts> m_products;
    LinkContext m_links;
    ExportLabels m_labels;
    ExportEnvironment m_environment;
    ExportFormState m_state;
    PartsLists m_lists;
};

TEST_F(ExportCommandsTest, CopyPutsBothTextsOnTheClipboardAndHandsOffWithTheTabCaption)
{
    QString subject;
    ExportFormResult handedOff = ExportFormResult::Cancel;
    // The hand-off gets the HTML table, the chosen result and a subject that equals the current
    // list's tab caption.
    m_environment.HandOff = [&](const HtmlTable& table, ExportFormResult result, const QString& s) {
        subject = s;
        handedOff = result;
        EXPECT_TRUE(table.HtmlText.contains(QStringLiteral("163489")));
        return QString();
    };
    bool listGroupShown = true;
    // Visibility of the list group can only be checked while the dialog is up, so it is read
    // inside the timer before the Outlook click ends the dialog.
    QTimer::singleShot(0, [&listGroupShown] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        // The copy dialog works on the current list: no list boxes, and no empty frame for them.
        listGroupShown = dialog->findChild<QWidget*>(QStringLiteral("GroupLists"))->isVisible();
        dialog->findChild<QPushButton*>(QStringLiteral("BtnOutlook"))->click();
    });
    EXPECT_EQ(CopyListAsHtml(nullptr, m_state, m_lists, m_environment), ExportFormResult::Outlook);
    EXPECT_FALSE(listGroupShown);
    EXPECT_EQ(handedOff, ExportFormResult::Outlook);
    EXPECT_EQ(subject, QStringLiteral("Parts list 1[2]"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // The clipboard holds both forms: HTML with cell colours, and tab-separated text that starts
    // with the captions.
    EXPECT_TRUE(data->html().contains(QStringLiteral("<td bgcolor=\"#FFFFFF\"")));
    EXPECT_TRUE(data->text().startsWith(QStringLiteral("Quantity\tPart no.\tType\t")));

    // An empty list shows no dialog and copies nothing.
    m_lists.List(1).Lines.clear();
    // No timer is armed for this call, so showing a dialog here would block. The Cancel result
    // without a dialog is what is expected.
    EXPECT_EQ(CopyListAsHtml(nullptr, m_state, m_lists, m_environment), ExportFormResult::Cancel);
}

// OK writes the workbook and passes its path to OpenWorkbook. The file starts with "PK", the
// signature of the ZIP container an .xlsx file uses. Cancel returns an empty path and opens
// nothing.
TEST_F(ExportCommandsTest, SpreadsheetExportWritesAndOpensTheWorkbook)
{
    QString opened;
    m_environment.OpenWorkbook = [&](const QString& path) {
        opened = path;
        return true;
    };
    AnswerWith("BtnOK");
    QString error;
    const QString path = ExportListsToSpreadsheet(nullptr, m_state, m_lists, m_environment, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(opened, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(2) == "PK");
    file.close();
    QFile::remove(path);

    AnswerWith("BtnCancel");
    opened.clear();
    EXPECT_TRUE(ExportListsToSpreadsheet(nullptr, m_state, m_lists, m_environment, &error).isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
} // namespace pardex
