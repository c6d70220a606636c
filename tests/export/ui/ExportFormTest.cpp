// The export dialog as a user meets it: clicks on its boxes, Space on the focused entry of the
// column and link lists, and what the dialog shows after each.

#include "export/ui/ExportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace pardex {
namespace {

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
    template <typename T> T* Find(const char* name)
    {
        T* w = m_form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
    // Focuses a list, moves to an entry and presses Space, as a user toggles an entry.
    void ToggleEntry(QListWidget* list, int row)
    {
        list->setFocus();
        list->setCurrentRow(row);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }

    ExportLabels m_labels;
    ExportFormState m_state;
    std::unique_ptr<ExportForm> m_form;
};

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

TEST_F(ExportFormTest, ButtonsEndTheDialogWithTheirResult)
{
    QTimer::singleShot(0, m_form.get(), [this] { Find<QPushButton>("BtnOK")->click(); });
    EXPECT_EQ(m_form->Run(), ExportFormResult::Ok);
    QTimer::singleShot(0, m_form.get(), [this] { Find<QPushButton>("BtnCancel")->click(); });
    EXPECT_EQ(m_form->Run(), ExportFormResult::Cancel);
}

} // namespace
} // namespace pardex
