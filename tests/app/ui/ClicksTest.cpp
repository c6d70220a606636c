// Mouse clicks into the tree and the list of the real window (offscreen): the tree expands and
// collapses as the user asks, the list's right button never changes what is shown.

#include "app/AppFixture.h"
#include "app/ui/MainForm.h"
#include "base/PreferenceStore.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace pardex {
namespace {

class ClicksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
            ->WritePreference(QStringLiteral("ProductRange"), 2); // all four products
        StartupOptions options;
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
        options.Online = false;
        m_form = std::make_unique<MainForm>(std::move(options));
        m_form->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_form->State().StartupCompleted(); }, 20000));
        m_tree = m_form->findChild<QTreeView*>(QStringLiteral("ProductTree"));
        m_list = m_form->findChild<QTreeView*>(QStringLiteral("ProductList"));
        ASSERT_NE(m_tree, nullptr);
        ASSERT_NE(m_list, nullptr);
    }
    QString Label(const char* name) const { return m_form->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    // The label of a tree node, clicked in its middle (not on its expand button).
    void ClickTreeLabel(const QModelIndex& index)
    {
        QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, m_tree->visualRect(index).center());
    }
    QModelIndex ListRow(const QString& partNo) const
    {
        QAbstractItemModel* model = m_list->model();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 2).data().toString() == partNo)
                return model->index(r, 1);
        return {};
    }

    QTemporaryDir m_dir;
    std::unique_ptr<MainForm> m_form;
    QTreeView* m_tree = nullptr;
    QTreeView* m_list = nullptr;
};

TEST_F(ClicksTest, ANodesLabelExpandsItAndTheTitleNodeCollapsesTheTree)
{
    // The fixture tree: the title node, node 1 with node 2 below it.
    QAbstractItemModel* model = m_tree->model();
    const QModelIndex title = model->index(0, 0);
    QModelIndex node1;
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->hasChildren(model->index(r, 0)))
            node1 = model->index(r, 0);
    ASSERT_TRUE(node1.isValid());
    m_tree->collapseAll();
    ClickTreeLabel(node1);
    EXPECT_TRUE(m_tree->isExpanded(node1));
    EXPECT_EQ(m_tree->currentIndex(), node1);
    ClickTreeLabel(node1); // a second click on the label collapses it again
    EXPECT_FALSE(m_tree->isExpanded(node1));
    ClickTreeLabel(node1);
    ASSERT_TRUE(m_tree->isExpanded(node1));

    ClickTreeLabel(title);
    EXPECT_FALSE(m_tree->isExpanded(node1));
    EXPECT_EQ(m_tree->currentIndex(), title);
    EXPECT_EQ(Label("NoOfItemsInProductList"), QStringLiteral("4/4"));
    EXPECT_EQ(m_list->model()->rowCount(), 4);
}

TEST_F(ClicksTest, ANodesExpandButtonMakesItTheShownNode)
{
    // The fixture tree: the title node with node 0 below it.
    QAbstractItemModel* model = m_tree->model();
    const QModelIndex title = model->index(0, 0);
    const QModelIndex child = model->index(0, 0, title);
    ASSERT_TRUE(child.isValid());
    m_tree->expandAll();
    ClickTreeLabel(child);
    ASSERT_EQ(m_tree->currentIndex(), child);
    ASSERT_NE(Label("NoOfItemsInProductList"), QStringLiteral("4/4"));

    // The view toggles the node on its expand button and sends no click for it; the window still
    // makes the node current and shows its products.
    const QRect label = m_tree->visualRect(title);
    ASSERT_GE(label.left(), m_tree->indentation());
    QTest::mouseClick(
        m_tree->viewport(), Qt::LeftButton, {}, QPoint(label.left() - m_tree->indentation() / 2, label.center().y()));
    EXPECT_EQ(m_tree->currentIndex(), title);
    EXPECT_EQ(Label("NoOfItemsInProductList"), QStringLiteral("4/4"));
}

TEST_F(ClicksTest, TheRightButtonLeavesTheSelectionAndTheShownProduct)
{
    const QString shown = Label("LabelPartNo");
    const QModelIndex current = m_list->currentIndex();
    const QString other = shown == QStringLiteral("9997") ? QStringLiteral("163489") : QStringLiteral("9997");
    const QModelIndex target = ListRow(other);
    ASSERT_TRUE(target.isValid());
    QTest::mouseClick(m_list->viewport(), Qt::RightButton, {}, m_list->visualRect(target).center());
    EXPECT_EQ(m_list->currentIndex(), current);
    EXPECT_EQ(m_list->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(Label("LabelPartNo"), shown);
    // The left button shows the row.
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, m_list->visualRect(ListRow(other)).center());
    EXPECT_EQ(Label("LabelPartNo"), other);
}

} // namespace
} // namespace pardex
