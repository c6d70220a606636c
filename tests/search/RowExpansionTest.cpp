/*
 * Tests how expanding a product row fills its children. FillRowChildren replaces a row's children
 * with group headers and accessory rows, taken from the DescCode entries of an additional product
 * or from the ExpansionServices in the ExpansionContext. FakeServices records each request and
 * returns preset replies, where nullopt stands for a failed request, so tests can check both what
 * was asked and in which order. Children flattens child rows into comparable values. The reply
 * parsers and address builders are tested on their own at the end.
 */
#include "search/RowExpansion.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CustomerDataSource.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// The description names the part number, so a child's description shows which catalogue row it was
// copied from.
ProductRecord Product(const char* partNo, const char* typeCode, const char* packingUnit, bool hasAccessories)
{
    ProductRecord r;
    r.PartNo = QString::fromUtf8(partNo);
    r.TypeCode = QString::fromUtf8(typeCode);
    r.PackingUnit = QString::fromUtf8(packingUnit);
    r.Description = QStringLiteral("Description of ") + r.PartNo;
    r.HasAccessories = hasAccessories;
    r.SigId = QString(32, QLatin1Char('B'));
    return r;
}

// Records the questions and answers with what it was given; nullopt answers are failures.
class FakeServices : public ExpansionServices {
public:
    // Logs "spare:" with both ids joined by "|", then returns the preset reply.
    std::optional<QString> SpareParts(const QString& id1, const QString& id2) override
    {
        Asked << QStringLiteral("spare:") + id1 + u'|' + id2;
        return SparePartsReply;
    }
    std::optional<QList<AccessoryGroup>> Accessories(const QString& partNo) override
    {
        Asked << QStringLiteral("acc:") + partNo;
        return AccessoriesReply;
    }
    QStringList Asked;
    std::optional<QString> SparePartsReply;
    // Accessories default to an empty reply that succeeds; spare parts start as nullopt, a
    // failure, until a test sets a reply.
    std::optional<QList<AccessoryGroup>> AccessoriesReply = QList<AccessoryGroup> {};
};

// What a child row shows: part number, type code, packing unit and its kind.
struct Child {
    QString PartNo;
    QString TypeCode;
    QString PackingUnit;
    // Set in Children: a header is checked before the accessory flag, and a row that is neither
    // counts as a copied product row.
    char Kind; // 'H' group header, 'A' accessory row, 'C' copied product row
    friend bool operator==(const Child&, const Child&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Child& c)
    {
        return out << c.Kind << ' ' << c.PartNo.toStdString() << " / " << c.TypeCode.toStdString() << " / "
                   << c.PackingUnit.toStdString();
    }
};

class RowExpansionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 8100554 is listed in this table, and the manifold row with that part number is the one
        // whose expansion asks for spare parts.
        m_catalogue.AddTable(CatalogueTable(QStringLiteral("PartNoIDCodeTool"), {QStringLiteral("8100554")}));
        m_cylinder = m_list.AppendRow(Product("163489", "KVRA-32-100-KXVA-N3", "10", true));
        // An empty child stands for a collapsed row's placeholder; m_plain has none and
        // HasAccessories false.
        m_list.AppendChild(m_cylinder, ProductRecord {});
        m_clevis = m_list.AppendRow(Product("174556", "SNCL-32", "1", true));
        m_list.AppendChild(m_clevis, ProductRecord {});
        m_manifold = m_list.AppendRow(Product("8100554", "LMWP-GF-10-10-K-A", "1", true));
        m_list.AppendChild(m_manifold, ProductRecord {});
        m_plain = m_list.AppendRow(Product("9997", "PLM-32-    -KXV-A", "1", false));
        m_context.CatalogueData = &m_catalogue;
        m_context.Services = &m_services;
        m_context.SparePartsCaption = QStringLiteral("Spare parts");
    }

    // OrderKind "A" marks an additional product. Its DescCode holds comma-separated entries, each
    // a part number or customer key with an optional "|quantity".
    RowId Additional(const char* accessories)
    {
        ProductRecord r = Product("-1", "MY-ADAPTER", "1", true);
        r.OrderKind = QStringLiteral("A");
        r.DescCode = QString::fromUtf8(accessories);
        const RowId row = m_list.AppendRow(r);
        m_list.AppendChild(row, ProductRecord {});
        return row;
    }

    QList<Child> Children(RowId row) const
    {
        QList<Child> children;
        for (RowId c : m_list.Children(row)) {
            const ProductRecord& r = m_list.Record(c);
            children.append(
                {r.PartNo, r.TypeCode, r.PackingUnit, r.IsGroupHeader ? 'H' : (r.IsAccessoryRow ? 'A' : 'C')});
        }
        return children;
    }

    Catalogue m_catalogue;
    ProductList m_list;
    FakeServices m_services;
    ExpansionContext m_context;
    RowId m_cylinder = NoRow, m_clevis = NoRow, m_manifold = NoRow, m_plain = NoRow;
};

TEST_F(RowExpansionTest, AdditionalProductListsItsAccessoryEntries)
{
    const QString cylinder = QStringLiteral("KVRA-32-100-KXVA-N3");
    struct Case {
        const char* accessories;
        QList<Child> expected;
    };
    // In the last case, spaces around an entry are trimmed and empty entries are skipped, so two
    // rows result.
    const Case cases[] = {
        // The catalogue row of 163489 with the entry's quantity as packing unit.
        {"163489|4", {{"163489", cylinder, "4", 'A'}}},
        // Without a quantity the packing unit is "1".
        {"163489", {{"163489", cylinder, "1", 'A'}}},
        // A part number the list does not know: only part number and packing unit.
        {"999999|2", {{"999999", "", "2", 'A'}}},
        {"163489|4, 174556,,", {{"163489", cylinder, "4", 'A'}, {"174556", "SNCL-32", "1", 'A'}}},
    };
    for (const Case& c : cases) {
        const RowId row = Additional(c.accessories);
        // The return value is the number of children appended.
        EXPECT_EQ(FillRowChildren(m_list, row, m_context), c.expected.size()) << c.accessories;
        EXPECT_EQ(Children(row), c.expected) << c.accessories;
    }
    EXPECT_TRUE(m_services.Asked.isEmpty()); // additional products ask no service
    // The quantity goes into the child only; the listed row keeps its packing unit 10.
    EXPECT_EQ(m_list.Record(m_cylinder).PackingUnit, QStringLiteral("10"));

    // An accessory row of a product that has accessories can be expanded in turn.
    const RowId row = Additional("174556");
    FillRowChildren(m_list, row, m_context);
    // The child copied from 174556 carries HasAccessories, so it gets its own empty placeholder
    // and can be expanded later.
    const RowId clevis = m_list.FirstChild(row);
    EXPECT_EQ(m_list.Children(clevis).size(), 1);
    EXPECT_EQ(m_list.Record(m_list.FirstChild(clevis)), ProductRecord {});
}

TEST_F(RowExpansionTest, AdditionalProductEntryOfACustomerKeyCopiesTheKeysRow)
{
    CustomerSearchKeys keys;
    AddSearchKey key;
    key.SearchKey = QStringLiteral("CUST-7");
    key.PartNo = QStringLiteral("163489");
    key.Id1 = QStringLiteral("KVRA-32-100-KXVA-N3");
    keys.Keys.append(key);
    m_context.SearchKeys = &keys;

    // CUST-7 is a known key naming 163489, so it becomes a copied product row with quantity 3.
    // CUST-8 matches neither a key nor a row, so it stays a bare accessory row with packing unit
    // 1.
    const RowId row = Additional("CUST-7|3,CUST-8");
    FillRowChildren(m_list, row, m_context);
    EXPECT_EQ(Children(row), (QList<Child> {{"163489", "KVRA-32-100-KXVA-N3", "3", 'C'}, {"CUST-8", "", "1", 'A'}}));
    // The quantity is the copy's; the listed product keeps its packing unit.
    EXPECT_EQ(m_list.Record(m_cylinder).PackingUnit, QStringLiteral("10"));
}

TEST_F(RowExpansionTest, AccessoryGroupsBecomeHeadersAndAccessoryRows)
{
    // The empty group still yields a header. 174556 is in the list and takes its catalogue packing
    // unit but the reply's type code; 555000 is unknown and keeps an empty packing unit.
    m_services.AccessoriesReply = QList<AccessoryGroup> {
        {QStringLiteral("Mounting"), {{"174556", "SNCL-32-X"}, {"555000", "ABC-9"}}},
        {QStringLiteral("Empty"), {}},
    };
    // Two headers and two accessories.
    EXPECT_EQ(FillRowChildren(m_list, m_cylinder, m_context), 4);
    EXPECT_EQ(Children(m_cylinder),
        (QList<Child> {{"", "Mounting", "", 'H'}, {"174556", "SNCL-32-X", "1", 'A'}, {"555000", "ABC-9", "", 'A'},
            {"", "Empty", "", 'H'}}));
    EXPECT_EQ(m_services.Asked, QStringList {QStringLiteral("acc:163489")});
    // Accessories copy their catalogue row: description and pictures come along.
    const RowId clevis = m_list.Children(m_cylinder)[1];
    EXPECT_EQ(m_list.Record(clevis).Description, QStringLiteral("Description of 174556"));
    // The copy's HasAccessories gives it an empty placeholder of its own.
    EXPECT_EQ(m_list.Children(clevis).size(), 1); // its own placeholder

    // Expanding again rebuilds the children instead of adding to them.
    FillRowChildren(m_list, m_cylinder, m_context);
    EXPECT_EQ(m_list.Children(m_cylinder).size(), 4);
}

TEST_F(RowExpansionTest, IdCodeToolProductListsSparePartsBeforeAccessories)
{
    // The manifold is in PartNoIDCodeTool, so spare parts are asked for first with EditID1 and,
    // because it is visible, EditID2. The header joins the caption and these ids.
    m_context.EditID1 = QStringLiteral("VTOR-10-FT1");
    m_context.EditID2 = QStringLiteral("+ZV1");
    m_context.EditID2Visible = true;
    // Two lines for 174556 with the same type code merge into one row of quantity 1 + 3 = 4, and
    // the quantity becomes the packing unit. 9262 appears again later with an empty packing unit,
    // as an accessory.
    m_services.SparePartsReply = QStringLiteral(
        "PARTNO;POS;TYPE;DESCRIPTION;QUANTITY\r\n174556;-;SNCL-32;Clevis;1\r\n9262;-;QS-1/4-8;Fitting;2\r\n"
        "174556;-;SNCL-32;Clevis;3\r\n");
    m_services.AccessoriesReply = QList<AccessoryGroup> {{QStringLiteral("Fittings"), {{"9262", "QS-1/4-8"}}}};
    FillRowChildren(m_list, m_manifold, m_context);
    EXPECT_EQ(Children(m_manifold),
        (QList<Child> {{"", "Spare parts VTOR-10-FT1 | +ZV1", "", 'H'}, {"174556", "SNCL-32", "4", 'A'},
            {"9262", "QS-1/4-8", "2", 'A'}, {"", "Fittings", "", 'H'}, {"9262", "QS-1/4-8", "", 'A'}}));
    EXPECT_EQ(
        m_services.Asked, (QStringList {QStringLiteral("spare:VTOR-10-FT1|+ZV1"), QStringLiteral("acc:8100554")}));
    // A spare part unknown to the list keeps the reply's description.
    EXPECT_EQ(m_list.Record(m_list.Children(m_manifold)[2]).Description, QStringLiteral("Fitting"));

    // A hidden EditID2 is not part of the header.
    m_context.EditID2Visible = false;
    FillRowChildren(m_list, m_manifold, m_context);
    EXPECT_EQ(m_list.Record(m_list.FirstChild(m_manifold)).TypeCode, QStringLiteral("Spare parts VTOR-10-FT1"));
}

TEST_F(RowExpansionTest, FailureKeepsTheChildrenAppendedSoFar)
{
    // The spare parts are kept although the accessories request after them fails: 2 is the header
    // plus one part. With empty ids, the header is the caption and a space.
    m_services.SparePartsReply
        = QStringLiteral("PARTNO;POS;TYPE;DESCRIPTION;QUANTITY\r\n9262;-;QS-1/4-8;Fitting;2\r\n");
    m_services.AccessoriesReply = std::nullopt; // the accessories request fails
    EXPECT_EQ(FillRowChildren(m_list, m_manifold, m_context), 2);
    EXPECT_EQ(Children(m_manifold), (QList<Child> {{"", "Spare parts ", "", 'H'}, {"9262", "QS-1/4-8", "2", 'A'}}));

    // A failed spare-parts request ends the filling before the accessories are asked for; the
    // placeholder is gone, the row has no children.
    m_services.SparePartsReply = std::nullopt;
    m_services.Asked.clear();
    EXPECT_EQ(FillRowChildren(m_list, m_manifold, m_context), 0);
    EXPECT_FALSE(m_list.HasChildren(m_manifold));
    EXPECT_EQ(m_services.Asked.size(), 1);

    // Offline: nothing is asked, nothing filled.
    m_context.Services = nullptr;
    EXPECT_EQ(FillRowChildren(m_list, m_cylinder, m_context), 0);
}

TEST_F(RowExpansionTest, RowsWithoutAccessoriesAreLeftAlone)
{
    // A row without accessories, and NoRow, yield 0 with no request.
    EXPECT_EQ(FillRowChildren(m_list, m_plain, m_context), 0);
    EXPECT_TRUE(m_services.Asked.isEmpty());
    EXPECT_EQ(FillRowChildren(m_list, NoRow, m_context), 0);
}

// The first line is dropped as a header, and the other lines split on ";" into part number,
// position, type, description and quantity. Equal part number and type code add up their
// quantities; another type code stays a separate part, in first-seen order.
TEST(RowExpansionReplies, SparePartsAreMergedByPartNumberAndTypeCode)
{
    struct Case {
        const char* name;
        const char* reply;
        QList<SparePart> expected;
    };
    const Case cases[] = {
        {"header only", "PARTNO;POS;TYPE;DESCRIPTION;QUANTITY\r\n", {}},
        {"one part, LF line ends", "H\n1;-;A;Alpha;1\n", {{"1", "A", "Alpha", "1"}}},
        {"same part, other type code stays", "H\r\n1;-;A;Alpha;1\r\n1;-;B;Beta;2\r\n1;-;A;Alpha;5\r\n",
            {{"1", "A", "Alpha", "6"}, {"1", "B", "Beta", "2"}}},
        {"lines without part number are skipped", "H\r\n;-;A;x;1\r\n\r\n2;-;C;Gamma;1", {{"2", "C", "Gamma", "1"}}},
        {"a quantity that is no number counts as 0", "H\r\n3;-;D;Delta;x\r\n3;-;D;Delta;2\r\n",
            {{"3", "D", "Delta", "2"}}},
        {"short lines", "H\r\n4\r\n", {{"4", "", "", ""}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SparePartsFromReply(QString::fromUtf8(c.reply)), c.expected) << c.name;
}

TEST(RowExpansionReplies, AccessoryGroupsListTheProductsOfTheirSubGroups)
{
    // Top-level groups become AccessoryGroups. A group with sub-groups lists its sub-groups'
    // products but not its own (DIRECT is left out), a group without sub-groups lists its own,
    // part numbers are trimmed, and the last field is true only for the group with sub-groups.
    const QByteArray xml = R"(<?xml version="1.0" encoding="utf-8"?>
<xKTL:Document xmlns:xKTL="urn:orvex:xktl"><xKTL:ApplicationParameter><xKTLDocument>
<g><n>Mounting</n><g><n>Clevis</n><p><pn>174556</pn><pt>SNCL-32</pt></p></g>
   <g><n>Eyes</n><p><pn>174383</pn><pt>SGS-M10</pt></p></g><p><pn>111</pn><pt>DIRECT</pt></p></g>
<g><n>Fittings</n><p><pn> 9262 </pn><pt>QS-1/4-8</pt></p></g>
</xKTLDocument></xKTL:ApplicationParameter></xKTL:Document>)";
    const auto groups = AccessoryGroupsFromReply(xml);
    ASSERT_TRUE(groups);
    EXPECT_EQ(*groups,
        (QList<AccessoryGroup> {{"Mounting", {{"174556", "SNCL-32"}, {"174383", "SGS-M10"}}, true},
            {"Fittings", {{"9262", "QS-1/4-8"}}, false}}));
    // Malformed XML gives nullopt; well-formed XML without groups gives an empty list.
    EXPECT_FALSE(AccessoryGroupsFromReply("<broken"));
    EXPECT_EQ(AccessoryGroupsFromReply("<other/>")->size(), 0);
}

TEST(RowExpansionReplies, Addresses)
{
    // Ids are percent-encoded, a space as %20, "+" as %2B and a quote as %22, and the base's
    // trailing slash is not doubled.
    EXPECT_EQ(SparePartsUrl(QStringLiteral("https://www.orvex.example/"), QStringLiteral("VTOR 10"),
                  QStringLiteral("+ZV1 \"M\"")),
        QStringLiteral("https://www.orvex.example/spc/de_de/spare-parts-catalogue-backend/v1/checkExternalService"
                       "?item1=VTOR%2010&item2=%2BZV1%20%22M%22&typeOfService=IDENTCODE"));
    EXPECT_EQ(AccessoriesUrl(QStringLiteral("https://www.orvex.example/"), QStringLiteral("PXGUESTWW"),
                  QStringLiteral("engb"), QStringLiteral("163489")),
        QStringLiteral("https://www.orvex.example/cat/xktl/xktl.asp?xR=KTL3DatAccessoriesV1&xU=PXGUESTWW"
                       "&xP=PXGUESTWW&xL=engb&PartNo=163489&format=X"));
}

} // namespace
} // namespace pardex
