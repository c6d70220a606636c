/*
 * Checks how ShowSelectedProduct fills a DetailView and updates SearchInputs from the focused row
 * of a product list. Show builds a one-row list, focuses that row, marks the search as deferred
 * and passes an optional length. Each test then reads back the panel colour, visibility flags and
 * labels that the single call set. The second test leaves every row unfocused and starts from a
 * stale label, to see that the view is cleared.
 */
#include "detail/DetailView.h"

#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Keeps the view and the inputs together because ShowSelectedProduct writes to both, and the tests
// check each after one call.
struct Shown {
    DetailView view;
    SearchInputs inputs;
};

// The row must be focused before the call, because with no focused row the empty view of the
// second test results. SearchDeferred starts true so the tests can see the call reset it, and
// ShownRowCount 1 over the single row gives the "1/1" count.
Shown Show(ProductRecord record, QString length = {})
{
    ProductList list;
    const RowId row = list.AppendRow(std::move(record));
    list.SetFocusedRow(row);
    Catalogue catalogue;
    Shown s;
    s.inputs.Edit_X = std::move(length);
    s.inputs.SearchDeferred = true;
    DetailContext context;
    context.StrokeLabel = QStringLiteral(" Stroke length ");
    context.ShownRowCount = 1;
    ShowSelectedProduct(list, catalogue, context, s.inputs, s.view);
    return s;
}

// The type code keeps a four-blank gap where the length goes; the X case below expects 120 to fill
// that gap.
ProductRecord Product(QString kind, QString pu = QStringLiteral("1"), QString rowClass = QStringLiteral("W"))
{
    ProductRecord r;
    r.PartNo = QStringLiteral("163489");
    r.TypeCode = QStringLiteral("PLM-32-    -KXV-A");
    r.Description = QStringLiteral("Cylinder");
    r.PackingUnit = std::move(pu);
    r.OrderKind = std::move(kind);
    r.RowClass = std::move(rowClass);
    return r;
}

TEST(DetailView, PanelColourQuantityAndKindControls)
{
    const Shown ordinary = Show(Product(QStringLiteral("HGO")));
    EXPECT_EQ(ordinary.view.PanelColour, DetailColours::Ordinary);
    EXPECT_EQ(ordinary.view.EditNoColour, QColor(Qt::white));
    EXPECT_FALSE(ordinary.inputs.SearchDeferred);
    EXPECT_EQ(ordinary.view.NoOfItemsInProductList, QStringLiteral("1/1"));

    // An empty order kind with packing unit 10 gives the no-product colour for the number field.
    EXPECT_EQ(Show(Product({}, QStringLiteral("10"))).view.EditNoColour, DetailColours::NoProduct);

    const Shown f = Show(Product(QStringLiteral("F"), QStringLiteral("1"), QStringLiteral("A")));
    EXPECT_TRUE(f.view.BtnConfigureVisible);
    EXPECT_TRUE(f.view.LabelStarVisible);
    EXPECT_FALSE(f.view.LabelStar3Visible); // a configurable core product is no "Standard"
    EXPECT_EQ(f.view.PanelColour, DetailColours::CoreRange);

    // Kind X with length 120: the length panel shows the context's stroke label, and the blank gap
    // in the type code is filled with 120.
    const Shown x = Show(Product(QStringLiteral("X")), QStringLiteral("120"));
    EXPECT_EQ(x.view.PanelColour, DetailColours::LengthConfigured);
    EXPECT_TRUE(x.view.Panel_XLengthVisible);
    EXPECT_EQ(x.view.Label_X, QStringLiteral(" Stroke length "));
    EXPECT_EQ(x.view.LabelTypeCode, QStringLiteral("PLM-32-120-KXV-A"));
    EXPECT_EQ(x.inputs.Edit_X, QStringLiteral("120"));
}

TEST(DetailView, NoFocusedRowGivesThePinkEmptyView)
{
    ProductList list;
    list.AppendRow(Product({}));
    Catalogue catalogue;
    SearchInputs inputs;
    DetailView view;
    view.LabelPartNo = QStringLiteral("old");
    // Passes a default DetailContext; the appended row is never focused.
    ShowSelectedProduct(list, catalogue, {}, inputs, view);
    EXPECT_FALSE(view.HasProduct);
    // The stale part number set above must be cleared.
    EXPECT_TRUE(view.LabelPartNo.isEmpty());
    EXPECT_EQ(view.PanelColour, DetailColours::NoProduct);
    EXPECT_EQ(view.InputBoxColour, DetailColours::NoProduct);
    EXPECT_TRUE(inputs.EditID2Visible);
    EXPECT_FALSE(view.ProductButtonsEnabled);
}

} // namespace
} // namespace pardex
