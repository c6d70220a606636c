// The selection, expansion and legend events of the product list, driven through the main window's
// core on the fixture catalogue (four products; 163489 has accessories).

#include "app/AppFixture.h"
#include "app/MainFormState.h"
#include "base/PreferenceStore.h"
#include "catalogue/ProductModel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace pardex {
namespace {

class FixedServices : public ExpansionServices {
public:
    std::optional<QString> SpareParts(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QList<AccessoryGroup>> Accessories(const QString& partNo) override
    {
        Asked << partNo;
        return QList<AccessoryGroup> {{QStringLiteral("Mounting"), {{"9997", "PLM-32-    -KXV-A"}}}};
    }
    QStringList& Asked;
    explicit FixedServices(QStringList& asked)
        : Asked(asked)
    {
    }
};

class ListSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::WriteAppFixtureCatalogue(m_dir.filePath(QStringLiteral("catalogue"))));
        PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")))
            ->WritePreference(QStringLiteral("ProductRange"), 2);
        m_state = std::make_unique<MainFormState>();
        StartupOptions options;
        options.CatalogueDir = m_dir.filePath(QStringLiteral("catalogue"));
        options.ProgramFolder = m_dir.filePath(QStringLiteral("program"));
        options.UserDataFolder = m_dir.filePath(QStringLiteral("user"));
        options.Store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.ini")));
        options.CustomerDir = m_dir.filePath(QStringLiteral("customer"));
        options.Online = false;
        // Two additional-information columns; only the first lets its values go to the clipboard.
        QDir().mkpath(options.CustomerDir);
        Write("AdditionalInformation1.txt",
            "[Settings]\nAdditionalInformationDescription=Stock\n[Additional_Information]\n10000=12\n9997=3\n");
        Write("AdditionalInformation2.txt",
            "[Settings]\nAdditionalInformationDescription=Remark\n"
            "NotShowOnClipboard=1\n[Additional_Information]\n10000=spare\n");
        m_state->Create(std::move(options));
        m_state->FirstActivation();
        m_state->SetExpansionServices(std::make_unique<FixedServices>(m_asked));
    }
    void Write(const char* name, const char* text)
    {
        QFile file(m_dir.filePath(QStringLiteral("customer/") + QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    RowId Row(const char* partNo) const { return FindProductRowByPartNo(m_state->List(), QString::fromLatin1(partNo)); }
    void Select(std::vector<RowId> rows)
    {
        const RowId current = rows.front();
        m_state->ListSelectionChanged(rows, current);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<MainFormState> m_state;
    QStringList m_asked;
};

TEST_F(ListSelectionTest, ExpandingARowFocusesItAndFillsItsAccessories)
{
    const RowId cylinder = Row("163489");
    ASSERT_NE(cylinder, NoRow);
    ProductList& list = m_state->List();
    ASSERT_EQ(list.Children(cylinder).size(), 1); // the placeholder
    Select({Row("9997")});
    m_state->ListClicked(Row("9997"), 2, 10, false);

    m_state->ExpandRow(cylinder);
    EXPECT_EQ(list.FocusedRow(), cylinder);
    EXPECT_TRUE(list.IsSelected(cylinder));
    EXPECT_EQ(list.SelectedCount(), 1);
    EXPECT_TRUE(list.IsExpanded(cylinder));
    EXPECT_EQ(m_state->Inputs().EditID1, list.Record(cylinder).TypeCode);
    EXPECT_EQ(m_state->Detail().LabelPartNo, QStringLiteral("163489"));
    EXPECT_EQ(m_asked, QStringList {QStringLiteral("163489")});
    const QList<RowId> children = list.Children(cylinder);
    ASSERT_EQ(children.size(), 2);
    EXPECT_TRUE(list.Record(children[0]).IsGroupHeader);
    EXPECT_EQ(list.Record(children[0]).TypeCode, QStringLiteral("Mounting"));
    EXPECT_EQ(list.Record(children[1]).PartNo, QStringLiteral("9997"));
    EXPECT_TRUE(list.Record(children[1]).IsAccessoryRow);

    // A click that only hit the expand button of another row shows nothing new.
    m_state->ListClicked(Row("10000"), 1, 10, true);
    EXPECT_EQ(m_state->Detail().LabelPartNo, QStringLiteral("163489"));
}

TEST_F(ListSelectionTest, SeveralSelectedRowsOpenTheSummaryOneRowClosesIt)
{
    Select({Row("163489"), Row("9997"), Row("10000")});
    m_state->ListClicked(Row("163489"), 3, 40, false);
    const SelectionSummary& s = m_state->Summary();
    EXPECT_TRUE(s.Open);
    EXPECT_EQ(s.ProductCount, 3);
    EXPECT_EQ(s.ListBoxMultiSelect.size(), 3);
    EXPECT_TRUE(s.LabelMultiSelect.startsWith(QStringLiteral("3 ")));
    EXPECT_TRUE(s.Buttons.BtnCompareMulti);
    EXPECT_FALSE(s.Buttons.BtnCADCompareMulti);
    EXPECT_TRUE(s.Enabled().BtnCompareMulti);
    EXPECT_FALSE(s.Enabled().BtnCADCompareMulti); // no CAD comparison in this program yet
    EXPECT_FALSE(m_state->Detail().Panel_XLengthVisible);
    // Type code, part number, description and the clipboard columns of the additional information.
    EXPECT_TRUE(s.ListBoxMultiSelect.contains(QStringLiteral("RDT-24DC/AC\t10000\tCylinder\t12")))
        << s.ListBoxMultiSelect.join(u'|').toStdString();

    Select({Row("8100554")});
    m_state->ListCursorKeyUp();
    EXPECT_FALSE(m_state->Summary().Open);
    EXPECT_EQ(m_state->Detail().LabelPartNo, QStringLiteral("8100554"));
    EXPECT_EQ(m_state->Inputs().EditID1, QStringLiteral("LMWP-GF-10-10-K-A"));

    // Ctrl+A: every shown row; fewer than 10,000 open the summary.
    m_state->SelectAllRows();
    EXPECT_EQ(m_state->List().SelectedCount(), 4); // not the placeholder under the collapsed 163489
    EXPECT_TRUE(m_state->Summary().Open);
    EXPECT_EQ(m_state->Summary().ProductCount, 4);

    // A tree selection closes the summary.
    m_state->TreeNodeActivated(m_state->Tree().DisplayOrder().front());
    EXPECT_FALSE(m_state->Summary().Open);
}

TEST_F(ListSelectionTest, ClickIntoTheMarkerColumnOpensTheLegend)
{
    m_state->ListClicked(Row("9997"), 0, 55, false);
    EXPECT_TRUE(m_state->Legend().Visible);
    EXPECT_EQ(m_state->Legend().Y, 55);
    ASSERT_EQ(m_state->Legend().Entries.size(), 6);
    EXPECT_EQ(m_state->Legend().Entries[0].Text, QStringLiteral("L10:138")); // "Core Product Range"
    m_state->ListClicked(Row("9997"), 3, 55, false);
    EXPECT_FALSE(m_state->Legend().Visible);
}

TEST_F(ListSelectionTest, WithoutPictureArchiveNoPictureColumnAndNoHoverPicture)
{
    EXPECT_FALSE(m_state->PictureColumnVisible());
    m_state->ListHover(Row("163489"), 14);
    EXPECT_FALSE(m_state->Hover().Visible);
    EXPECT_TRUE(m_state->LineDrawing(m_state->List().Record(Row("163489"))).isNull());
}

} // namespace
} // namespace pardex
