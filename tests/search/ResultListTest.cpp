#include "search/ResultList.h"

#include "catalogue/CustomerDataSource.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

ProductRecord Row(QString kind, QString rowClass = QStringLiteral("W"))
{
    ProductRecord r;
    r.PartNo = QStringLiteral("163489");
    r.TypeCode = QStringLiteral("PLM-32-    -KXV-A");
    r.OrderKind = std::move(kind);
    r.RowClass = std::move(rowClass);
    return r;
}

TEST(ResultList, CellColoursByKindCoreRangeAndHeader)
{
    struct Case {
        const char* name;
        ProductRecord row;
        QColor background;
        QColor marker;
    };
    ProductRecord header = Row(QString());
    header.IsGroupHeader = true;
    const Case cases[] = {
        {"ordinary", Row(QStringLiteral("HGO")), QColor(), RowColours::MarkerOrdinary},
        {"configurable", Row(QStringLiteral("F")), RowColours::Configurable, RowColours::MarkerConfigurable},
        {"length", Row(QStringLiteral("X")), RowColours::LengthConfigured, RowColours::MarkerLength},
        {"outdated", Row(QStringLiteral("O")), RowColours::OutdatedBackground, RowColours::OutdatedMarker},
        // Core range overrides the kind background; the kind marker still wins in column 0.
        {"core F", Row(QStringLiteral("F"), QStringLiteral("A")), RowColours::CoreRange,
            RowColours::MarkerConfigurable},
        {"core", Row(QString(), QStringLiteral("A")), RowColours::CoreRange, RowColours::MarkerCoreRange},
        {"header", header, RowColours::GroupHeader, RowColours::MarkerGroupHeader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CellBackground(c.row, 1, {}), c.background);
        EXPECT_EQ(CellBackground(c.row, 0, {}), c.marker);
    }
}

TEST(ResultList, CustomerKeyRowsTakeTheLegendColours)
{
    CustomerSearchKeys keys;
    AddSearchKey key;
    key.PartNo = QStringLiteral("163489");
    key.SearchKey = QStringLiteral("C-100");
    keys.Keys.append(key);
    RowPaintContext context;
    context.SearchKeys = &keys;
    const ProductRecord r = Row(QString());
    EXPECT_EQ(CellBackground(r, 2, context), keys.BackColour);
    EXPECT_EQ(CellBackground(r, 0, context), keys.Colour);
    keys.ShowFastType = true;
    keys.Keys[0].Id1 = r.TypeCode;
    EXPECT_EQ(CellText(r, 2, context), QStringLiteral("C-100"));
}

TEST(ResultList, RowPassesCombinesTheFilters)
{
    ListFilters f;
    ProductRecord r = Row(QString(), QStringLiteral("A"));
    EXPECT_TRUE(RowPasses(r, f, nullptr));
    f.FilterByType = {QStringLiteral("*KXV?A"), true};
    EXPECT_TRUE(RowPasses(r, f, nullptr));
    r.TypeCode = QStringLiteral("PLM-32-KXVA");
    EXPECT_FALSE(RowPasses(r, f, nullptr));
    f.FilterByType.On = false;
    f.BtnFilterCoreRange = true;
    EXPECT_TRUE(RowPasses(r, f, nullptr));
    f.BtnFilterByAddSearchKey = true;
    EXPECT_FALSE(RowPasses(r, f, nullptr)); // no customer keys loaded
    EXPECT_TRUE(AnyFilterActive(f));
}

TEST(ResultList, ZoomLabelAndFontSizes)
{
    EXPECT_EQ(SetZoom(18).LabelZoom, QStringLiteral("150%"));
    EXPECT_EQ(SetZoom(6).LabelZoom, QStringLiteral("50%"));
    EXPECT_EQ(SetZoom(12).TreeFontSize, 11);
    EXPECT_EQ(SetZoom(40).Position, ZoomMaximum);
    EXPECT_EQ(ZoomRowHeight(16), 18);
}

} // namespace
} // namespace pardex
