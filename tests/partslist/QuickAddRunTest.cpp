// Quick add, the look-up chain and the lines it appends: found and grey lines, order codes,
// customer numbers, both accessories sources, steps, Cancel and the own-copy flag.

#include "partslist/QuickAddRun.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CustomerDataSource.h"
#include "search/RowExpansion.h"
#include "services/MakerServices.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <map>

namespace pardex {
namespace {

// Builds a catalogue row from Latin-1 text with a packing unit of "1" and a description derived
// from the part number, for example "Description of 163489". The row class defaults to "W".
ProductRecord Product(const char* partNo, const char* typeCode, const char* kind = "", const char* rowClass = "W")
{
    ProductRecord r;
    r.PartNo = QString::fromLatin1(partNo);
    r.TypeCode = QString::fromLatin1(typeCode);
    r.OrderKind = QString::fromLatin1(kind);
    r.RowClass = QString::fromLatin1(rowClass);
    r.PackingUnit = QStringLiteral("1");
    r.Description = QStringLiteral("Description of ") + r.PartNo;
    return r;
}

// The order-code service: a reply text per first ID-code part; a part without reply fails.
class FakeOrderCodes : public MakerServices {
public:
    // Reply texts keyed by the first ID-code part. An ID code with no entry makes RequestOrderCode
    // return nullopt, which the run treats as a failed request.
    std::map<QString, QString> Replies;
    // Every request is recorded as "id1|id2" in call order, so tests can see which input lines
    // reached the service.
    QStringList Asked;

    std::optional<ProductKeyMatch> ResolveProductKey(const QString&) override { return std::nullopt; }
    std::optional<OrderCodeReply> RequestOrderCode(const QString& id1, const QString& id2) override
    {
        Asked << id1 + u'|' + id2;
        const auto it = Replies.find(id1);
        if (it == Replies.end())
            return std::nullopt;
        return OrderCodeReply::FromText(it->second);
    }
    QString PartNoForOrderId(const QString&) override { return {}; }
};

class FakeAccessories : public ExpansionServices {
public:
    // Accessory groups keyed by part number. A part number with no entry makes Accessories return
    // nullopt, a failed request.
    std::map<QString, QList<AccessoryGroup>> Groups;
    QStringList Asked;

    std::optional<QString> SpareParts(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QList<AccessoryGroup>> Accessories(const QString& partNo) override
    {
        Asked << partNo;
        const auto it = Groups.find(partNo);
        if (it == Groups.end())
            return std::nullopt;
        return it->second;
    }
};

class QuickAdd : public ::testing::Test {
protected:
    ProductList products;
    Catalogue tables;
    PartsLists lists;
    FakeOrderCodes orderCodes;
    FakeAccessories accessories;
    CustomerSearchKeys keys;
    QuickAddSettings settings;
    QuickAddContext context;
    std::vector<bool> ownCopy;
    std::vector<int> changes;

    void SetUp() override
    {
        // The cylinder is row class "A" with packing unit 10 and has accessories. Its first
        // additional-info slot feeds the AddInfo cell, which is checked as "shelf 4".
        ProductRecord cylinder = Product("163489", "KVRA-32-100-KXVA-N3", "", "A");
        cylinder.PackingUnit = QStringLiteral("10");
        cylinder.HasAccessories = true;
        cylinder.AddInfo.Set(0, QStringLiteral("shelf 4"));
        products.AppendRow(cylinder);
        products.AppendRow(Product("10000", "NRV-1/4", "", "B"));
        // The blank run inside this type code stands for a free length. Typed codes such as
        // "PLM-32-120-KXV-A" match it, and the typed value fills the Stroke cell.
        products.AppendRow(Product("533099", "PLM-32-    -KXV-A", "X"));
        products.AppendRow(Product("564212", "VTEZ-14-FB-8", "F"));
        // 197330 also appears in the ZweiZeiligerIDCode table, which marks it as a product that
        // keeps the second ID part.
        products.AppendRow(Product("197330", "VTMX-15-PN-16", "F"));
        // Product 65379 is the target of the outdated customer key K-200 and must show the
        // outdated colour.
        products.AppendRow(Product("65379", "KVR-32-15-KX", "O"));
        ProductRecord additional = Product("900001", "ADD-1", "A");
        // Kind "A" marks an additional product whose DescCode lists "partNo|quantity" entries
        // separated by commas. Here 163489 takes quantity 4, 10000 takes the default 1, and 555
        // has no product so it is skipped.
        additional.DescCode = QStringLiteral("163489|4, 10000 ,555");
        products.AppendRow(additional);
        products.AppendRow(Product("174354", "HBX-32"));
        products.AppendRow(Product("539601", "DSX-KVRA-32"));
        products.AppendRow(Product("9262", "QSV-1/4-8"));

        // Only ID codes that begin with "03" or "32" are sent to the order-code service. Any other
        // text that matches no product gives a grey line without a request.
        tables.AddTable(CatalogueTable(QStringLiteral("LBStartIDCode"), {QStringLiteral("03"), QStringLiteral("32")}));
        tables.AddTable(CatalogueTable(QStringLiteral("ZweiZeiligerIDCode"), {QStringLiteral("197330")}));

        context.Products = &products;
        context.Tables = &tables;
        context.Online = true;
        context.OrderCodes = &orderCodes;
        context.Accessories = &accessories;
        context.DeliveryDateCaption = QStringLiteral("On request");
        // Each call is recorded so tests can check that the flag is set when the run starts work
        // and cleared when it ends.
        context.SetOwnCopyFlag = [this](bool on) { ownCopy.push_back(on); };
        // Every change notice from the parts lists is recorded with its count, so tests can count
        // how many notices a run produced.
        lists.SetChangeHandler([this](int n) { changes.push_back(n); });
    }

    QuickAddSummary Run(const QString& input)
    {
        // Every run appends to list 1 of the shared lists, so tests that run more than once clear
        // the lines first.
        QuickAddRun run(lists, 1, input, settings, context);
        run.RunToEnd();
        return run.Summary();
    }
    const QList<PartsListLine>& Lines() { return lists.List(1).Lines; }
    QString Cell(int i, PartsListCell cell) { return Lines()[i][cell]; }
};

TEST_F(QuickAdd, AColumnOfPartNumbersGivesOneLineEach)
{
    // Four input lines, one of them blank; the final "\r\n" does not count as a fifth. The first
    // line is an integer, so the first-line rule switches to part numbers. "0010000" drops its
    // leading zeros, and 99999 matches nothing.
    const QString input = QStringLiteral("163489\r\n0010000\r\n\r\n99999\r\n");
    settings.ApplyFirstLineRule(input);
    const QuickAddSummary summary = Run(input);
    EXPECT_EQ(summary.InputLines, 4);
    EXPECT_EQ(summary.LinesAdded, 3);
    EXPECT_EQ(summary.NotFound, 1);
    ASSERT_EQ(Lines().size(), 3);

    const PartsListLine& cylinder = Lines()[0];
    EXPECT_EQ(cylinder.Quantity, "1");
    EXPECT_EQ(cylinder[PartsListCell::PartNo], "163489");
    EXPECT_EQ(cylinder[PartsListCell::Type], "KVRA-32-100-KXVA-N3");
    EXPECT_EQ(cylinder[PartsListCell::Designation], "Description of 163489");
    EXPECT_EQ(cylinder[PartsListCell::ID1], "KVRA-32-100-KXVA-N3");
    EXPECT_EQ(cylinder[PartsListCell::DelTime], "On request");
    EXPECT_EQ(cylinder[PartsListCell::AddInfo], "shelf 4");
    EXPECT_EQ(cylinder[PartsListCell::PU], "10");
    // Number is the line's position in the list, so the grey third line reads "3".
    EXPECT_EQ(cylinder[PartsListCell::Number], "1");
    EXPECT_EQ(cylinder[PartsListCell::Remarks], "");
    EXPECT_EQ(cylinder.Links, (TOnlineLinks {{}, false, CoreRangeLineColour}));

    EXPECT_EQ(Cell(1, PartsListCell::PartNo), "10000");
    // Row class "B" takes the core-range colour in quick add.
    EXPECT_EQ(Lines()[1].Links.Colour, CoreRangeLineColour);

    const PartsListLine& grey = Lines()[2];
    EXPECT_EQ(grey[PartsListCell::PartNo], "99999");
    EXPECT_EQ(grey[PartsListCell::Designation], "");
    EXPECT_EQ(grey[PartsListCell::DelTime], "");
    EXPECT_EQ(grey[PartsListCell::Number], "3");
    EXPECT_EQ(grey.Links, (TOnlineLinks {{}, true, NotFoundLineColour}));
    // Part-number input never reaches the order-code service.
    EXPECT_TRUE(orderCodes.Asked.isEmpty());
}

TEST_F(QuickAdd, AColumnOfTypeCodesResolvesCompactAndFreeLengthCodes)
{
    // Type codes match regardless of case, and compact codes like "PLM32120KXVA" match even
    // without hyphens. "NRV 1/4" with a blank finds NRV-1/4.
    const QString input = QStringLiteral("kvra-32-100-kxva-n3\nPLM32120KXVA\nPLM-32-250-KXV-A\nNRV 1/4\n");
    settings.ApplyFirstLineRule(input);
    const QuickAddSummary summary = Run(input);
    EXPECT_EQ(summary.NotFound, 0);
    ASSERT_EQ(Lines().size(), 4);
    EXPECT_EQ(Cell(0, PartsListCell::PartNo), "163489");
    // The typed ID code is kept for an ordinary product.
    EXPECT_EQ(Cell(0, PartsListCell::ID1), "kvra-32-100-kxva-n3");
    for (int i : {1, 2}) {
        EXPECT_EQ(Cell(i, PartsListCell::PartNo), "533099") << i;
        EXPECT_EQ(Cell(i, PartsListCell::Type), "PLM-32-    -KXV-A") << i;
        EXPECT_EQ(Lines()[i].Links.Colour, XLengthLineColour) << i;
    }
    EXPECT_EQ(Cell(1, PartsListCell::ID1), "PLM-32-120-KXV-A");
    EXPECT_EQ(Cell(1, PartsListCell::Stroke), "120");
    EXPECT_EQ(Cell(2, PartsListCell::ID1), "PLM-32-250-KXV-A");
    EXPECT_EQ(Cell(2, PartsListCell::Stroke), "250");
    EXPECT_EQ(Cell(3, PartsListCell::PartNo), "10000");
}

TEST_F(QuickAdd, QuantitiesAndFieldOrders)
{
    struct Case {
        const char* name;
        QuickAddMode mode;
        bool tab;
        const char* line;
        const char* quantity;
        const char* partNo;
    };
    const Case cases[] = {
        {"RB2 with ;", QuickAddMode::PartNoFirst, false, "163489;3", "3", "163489"},
        {"2.000 gives 2", QuickAddMode::QuantityFirst, true, "2.000\t163489", "2", "163489"},
        {"empty quantity stays empty", QuickAddMode::QuantityFirst, true, "\t163489", "", "163489"},
        {"text quantity gives 1", QuickAddMode::QuantityFirst, true, "abc\t163489", "1", "163489"},
    };
    for (const Case& c : cases) {
        // Lines and settings are reset for each case so that earlier lines and ticks do not affect
        // Lines()[0].
        lists.List(1).Lines.clear();
        settings = QuickAddSettings();
        settings.SetMode(c.mode);
        settings.SetSeparatorTab(c.tab);
        Run(QString::fromUtf8(c.line));
        ASSERT_EQ(Lines().size(), 1) << c.name;
        EXPECT_EQ(Lines()[0].Quantity, QString::fromUtf8(c.quantity)) << c.name;
        EXPECT_EQ(Cell(0, PartsListCell::PartNo), QString::fromUtf8(c.partNo)) << c.name;
    }
}

TEST_F(QuickAdd, IdCodesThroughTheOrderCodeService)
{
    orderCodes.Replies[QStringLiteral("03LY3D-M4C")] = QStringLiteral(
        "<Envelope><Data><Optimal>0000564212</Optimal><Variant>0000564212</Variant></Data></Envelope>");
    orderCodes.Replies[QStringLiteral("326MBH-2P")] = QStringLiteral("<Optimal>197330</Optimal>");
    orderCodes.Replies[QStringLiteral("03ZZZZ")] = QStringLiteral("ERROR: unknown <Optimal>564212</Optimal>");
    // Unticking quantity and part number leaves only the type field. The first field is then the
    // ID code and the second field is its second part.
    settings.SetTicked(QuickAddBox::QA_No, false);
    settings.SetTicked(QuickAddBox::QA_PartNo, false);
    const QuickAddSummary summary = Run(QStringLiteral("03LY3D-M4C\tSECOND\n326MBH-2P\t8M-4J\n03ZZZZ\nXX123\n"));
    // XX123 is never sent because its start is not in LBStartIDCode. The "03ZZZZ" request is sent
    // with an empty second part.
    EXPECT_EQ(orderCodes.Asked, QStringList({"03LY3D-M4C|SECOND", "326MBH-2P|8M-4J", "03ZZZZ|"}));
    ASSERT_EQ(Lines().size(), 4);
    // Not a two-line product: the typed second part is dropped; the typed ID code stays.
    EXPECT_EQ(Cell(0, PartsListCell::PartNo), "564212");
    EXPECT_EQ(Cell(0, PartsListCell::ID1), "03LY3D-M4C");
    EXPECT_EQ(Cell(0, PartsListCell::ID2), "");
    EXPECT_EQ(Lines()[0].Links.Colour, ConfigurableLineColour);
    // A two-line product keeps it.
    EXPECT_EQ(Cell(1, PartsListCell::PartNo), "197330");
    EXPECT_EQ(Cell(1, PartsListCell::ID2), "8M-4J");
    // An "ERROR" reply and a start code not in the list give grey lines with what was typed.
    EXPECT_EQ(Cell(2, PartsListCell::Type), "03ZZZZ");
    EXPECT_EQ(Lines()[2].Links.Colour, NotFoundLineColour);
    EXPECT_EQ(Cell(3, PartsListCell::ID1), "XX123");
    // The two grey lines are 03ZZZZ, whose reply contains ERROR, and XX123.
    EXPECT_EQ(summary.NotFound, 2);

    // Offline nothing is asked.
    orderCodes.Asked.clear();
    // With Online off, even a valid start code gives a grey line without any request.
    context.Online = false;
    Run(QStringLiteral("03LY3D-M4C"));
    EXPECT_TRUE(orderCodes.Asked.isEmpty());
    EXPECT_EQ(Lines().last().Links.Colour, NotFoundLineColour);
}

TEST_F(QuickAdd, AFailedOrderCodeRequestEndsTheRunKeepingWhatWasAdded)
{
    settings.SetTicked(QuickAddBox::QA_No, false);
    settings.SetTicked(QuickAddBox::QA_PartNo, false);
    // The first NRV-1/4 is added. "03NOANSWER" has no reply, so the request fails and the run
    // stops; the third line is never processed and only one line remains.
    const QuickAddSummary summary = Run(QStringLiteral("NRV-1/4\n03NOANSWER\nNRV-1/4\n"));
    EXPECT_TRUE(summary.OrderCodeFailed);
    ASSERT_EQ(Lines().size(), 1);
    EXPECT_EQ(ownCopy, (std::vector<bool> {true, false}));
}

TEST_F(QuickAdd, CustomerNumbersAndFastType)
{
    AddSearchKey key;
    key.SearchKey = QStringLiteral("K-100");
    key.PartNo = QStringLiteral("163489");
    key.Id1 = QStringLiteral("KVRA-32-100-KXVA-N3");
    keys.Keys << key;
    AddSearchKey outdatedKey;
    outdatedKey.SearchKey = QStringLiteral("K-200");
    outdatedKey.PartNo = QStringLiteral("65379");
    outdatedKey.Id1 = QStringLiteral("KVR-32-15-KX");
    keys.Keys << outdatedKey;
    context.Keys = &keys;
    context.KeysShown = true;
    context.Colours.CustomerKey = ColourFromRgb(1, 2, 3);
    settings.SetCustomerModeShown(true);
    settings.SetMode(QuickAddMode::CustomerNumber);
    // Ticking QC_No makes the first field the quantity, giving lines like "3\tK-100".
    settings.SetTicked(QuickAddBox::QC_No, true);

    // " K-100" keeps its leading blank and so matches no key. K-999 has no key at all.
    Run(QStringLiteral("3\tK-100\n1\tK-200\n1\tK-999\n1\t K-100\n"));
    ASSERT_EQ(Lines().size(), 4);
    EXPECT_EQ(Lines()[0].Quantity, "3");
    EXPECT_EQ(Cell(0, PartsListCell::PartNo), "163489");
    EXPECT_EQ(Cell(0, PartsListCell::CustPartNo), "K-100");
    EXPECT_EQ(Lines()[0].Links, (TOnlineLinks {{}, false, ColourFromRgb(1, 2, 3)}));
    // An outdated product keeps its legend colour.
    EXPECT_EQ(Cell(1, PartsListCell::CustPartNo), "K-200");
    // The true flag marks this as a line to be flagged, as with the grey line in the first test,
    // and the colour is the outdated colour rather than the customer-key colour.
    EXPECT_EQ(Lines()[1].Links, (TOnlineLinks {{}, true, context.Colours.Outdated}));
    // No key: a grey line with empty part number and type; the number is compared unchanged.
    for (int i : {2, 3}) {
        EXPECT_EQ(Cell(i, PartsListCell::PartNo), "") << i;
        EXPECT_EQ(Cell(i, PartsListCell::Type), "") << i;
        EXPECT_EQ(Lines()[i].Links.Colour, NotFoundLineColour) << i;
    }

    // With fast type display a fast-type row shows the customer number as its part number.
    lists.List(1).Lines.clear();
    keys.ShowFastType = true;
    ProductRecord keyRow = Product("163489", "KVRA-32-100-KXVA-N3", "T");
    // The catalogue is replaced by a single row of kind "T", and the default settings read
    // quantity then part number. K-100 points to 163489, so the customer number is shown in place
    // of the part number.
    products.Clear();
    products.AppendRow(keyRow);
    settings = QuickAddSettings();
    Run(QStringLiteral("1\t163489"));
    ASSERT_EQ(Lines().size(), 1);
    EXPECT_EQ(Cell(0, PartsListCell::PartNo), "K-100");
}

TEST_F(QuickAdd, AccessoriesOfAnAdditionalProduct)
{
    // Ticking either accessory box alone must give the same three lines. The entries come from
    // DescCode, so the accessory service is never asked.
    for (const bool recommended : {true, false}) {
        lists.List(1).Lines.clear();
        settings.SetRecommendedAccessories(recommended);
        settings.SetAllAccessories(!recommended);
        context.AccessoriesCaption = QStringLiteral("Accessories");
        Run(QStringLiteral("2\t900001"));
        // Both boxes act alike; the entry without a product (555) is skipped.
        ASSERT_EQ(Lines().size(), 3) << recommended;
        EXPECT_EQ(Cell(0, PartsListCell::PartNo), "900001");
        EXPECT_EQ(Lines()[1].Quantity, "4");
        EXPECT_EQ(Cell(1, PartsListCell::PartNo), "163489");
        // Remarks name the parent's type and the caption in brackets. Number "2" shows that
        // accessory lines are counted like any other line.
        EXPECT_EQ(Cell(1, PartsListCell::Remarks), "ADD-1 [Accessories]");
        EXPECT_EQ(Cell(1, PartsListCell::ID1), "KVRA-32-100-KXVA-N3");
        EXPECT_EQ(Cell(1, PartsListCell::Number), "2");
        EXPECT_EQ(Lines()[2].Quantity, "1");
        EXPECT_EQ(Cell(2, PartsListCell::PartNo), "10000");
        EXPECT_EQ(Cell(2, PartsListCell::Remarks), "ADD-1 [Accessories]");
    }
    EXPECT_TRUE(accessories.Asked.isEmpty());
}

TEST_F(QuickAdd, RecommendedAndAllAccessoryGroups)
{
    // The third field marks the group as recommended, with sub-groups. Entry 777 has no product
    // and so never yields a line.
    AccessoryGroup mounting {QStringLiteral("Mounting attachments"),
        {{QStringLiteral("174354"), QStringLiteral("HBX-32")}, {QStringLiteral("777"), QStringLiteral("NONE")}}, true};
    AccessoryGroup spare {QStringLiteral("Spare parts"), {{QStringLiteral("539601"), QStringLiteral("DSX")}}, false};
    accessories.Groups[QStringLiteral("163489")] = {mounting, spare};
    struct Case {
        const char* name;
        bool recommended;
        bool all;
        QStringList partNos;
    };
    const Case cases[] = {
        {"none", false, false, {"163489"}},
        {"recommended: groups with sub-groups", true, false, {"163489", "174354"}},
        {"all: groups without sub-groups", false, true, {"163489", "539601"}},
        {"both", true, true, {"163489", "174354", "539601"}},
    };
    for (const Case& c : cases) {
        lists.List(1).Lines.clear();
        settings.SetRecommendedAccessories(c.recommended);
        settings.SetAllAccessories(c.all);
        Run(QStringLiteral("5\t163489"));
        QStringList partNos;
        for (const PartsListLine& line : Lines())
            partNos << line[PartsListCell::PartNo];
        EXPECT_EQ(partNos, c.partNos) << c.name;
        for (qsizetype i = 1; i < Lines().size(); ++i) {
            // Accessory lines take the quantity 5 from their input line, not a quantity of their
            // own.
            EXPECT_EQ(Lines()[i].Quantity, "5") << c.name; // the input line's quantity
            EXPECT_TRUE(Lines()[i][PartsListCell::Remarks].startsWith("KVRA-32-100-KXVA-N3 [")) << c.name;
        }
    }
    EXPECT_EQ(Cell(1, PartsListCell::Remarks), "KVRA-32-100-KXVA-N3 [Mounting attachments]");

    // A failed request ends that product's accessories silently; the next input line follows.
    lists.List(1).Lines.clear();
    // With no groups every accessory request fails. The product line stays, nothing counts as not
    // found, and 10000 is still added.
    accessories.Groups.clear();
    const QuickAddSummary summary = Run(QStringLiteral("1\t163489\n1\t10000"));
    EXPECT_EQ(Lines().size(), 2);
    EXPECT_EQ(summary.NotFound, 0);
}

TEST_F(QuickAdd, StepsCounterCancelAndTheOwnCopyFlag)
{
    settings.ApplyFirstLineRule(QStringLiteral("163489"));
    QuickAddRun run(lists, 1, QStringLiteral("163489\n\n10000\n163489\n"), settings, context);
    // Total counts every input line, the blank one included, and the counter reads "done/total".
    EXPECT_EQ(run.Total(), 4);
    EXPECT_EQ(run.Counter(), "0/4");
    EXPECT_TRUE(run.LargeInputNote().isEmpty());
    EXPECT_TRUE(run.Step());
    EXPECT_EQ(run.Counter(), "1/4");
    EXPECT_EQ(ownCopy, (std::vector<bool> {true}));
    // One Step adds the next non-blank line and passes over blank ones, so the counter jumps from
    // 1 to 3.
    EXPECT_TRUE(run.Step()); // the empty line is skipped on the way
    EXPECT_EQ(run.Counter(), "3/4");
    run.Cancel();
    EXPECT_FALSE(run.Step());
    EXPECT_TRUE(run.Finished());
    EXPECT_TRUE(run.Summary().Cancelled);
    EXPECT_EQ(Lines().size(), 2); // what was added stays
    EXPECT_EQ(ownCopy, (std::vector<bool> {true, false}));
    // Each added line produced one change notice with a count of 1.
    EXPECT_EQ(changes, (std::vector<int> {1, 1}));
}

TEST_F(QuickAdd, AnUnfinishedRunClearsTheOwnCopyFlagWhenDestroyed)
{
    {
        QuickAddRun run(lists, 1, QStringLiteral("163489\n10000\n"), settings, context);
        // One Step sets the flag, and destroying the unfinished run must clear it again.
        run.Step();
    }
    EXPECT_EQ(ownCopy, (std::vector<bool> {true, false}));
    ownCopy.clear();
    {
        // A run that never stepped never set the flag, so its destruction must not call the
        // handler.
        QuickAddRun unstarted(lists, 1, QStringLiteral("163489"), settings, context);
    }
    EXPECT_TRUE(ownCopy.empty());
}

TEST_F(QuickAdd, LargeAndGarbageInput)
{
    QString input;
    // 1001 lines is one more than the 1000 the note names, so the note appears.
    for (int i = 0; i < 1001; ++i)
        input += QStringLiteral("163489\n");
    QuickAddRun large(lists, 2, input, settings, context);
    EXPECT_EQ(large.LargeInputNote(),
        "You are about to add 1001 items to the parts list.\n\n"
        "Note: Due to limitations of Excel, only 1000 lines can be exported to Excel.");

    // Binary garbage and a line of a megabyte: every line that is not blank becomes a line, and no
    // cell holds more than a field's length.
    QString garbage;
    for (int i = 0; i < 3000; ++i)
        garbage += QChar(char16_t((i * 7919) % 0xD7FF));
    garbage += u'\n' + QString(1 << 20, u'x') + u'\n';
    // With quantity unticked, each line is read as part number then type.
    settings.SetTicked(QuickAddBox::QA_No, false);
    const QuickAddSummary summary = Run(garbage);
    EXPECT_EQ(summary.LinesAdded, int(Lines().size()));
    // Processed equals LinesAdded, so every non-blank garbage line, found or grey, became exactly
    // one list line.
    EXPECT_EQ(summary.Processed, summary.LinesAdded);
    EXPECT_GT(summary.LinesAdded, 1);
    for (const PartsListLine& line : Lines()) {
        for (const QString& cell : line.Cells)
            EXPECT_LE(cell.size(), MaxQuickAddFieldLength);
    }
}

TEST(QuickAddIndex, AnswersAsFindProductByKey)
{
    ProductList products;
    products.AppendRow(Product("100", "AB-1"));
    const RowId parent = products.AppendRow(Product("200", "AB-2"));
    ProductRecord accessory = Product("300", "AB-3");
    accessory.IsAccessoryRow = true;
    products.AppendChild(parent, accessory);
    products.AppendRow(Product("100", "AB-4")); // second row of a part number
    products.AppendRow(Product("400", ""));
    products.AppendRow(Product("500", "AB-1")); // second row of a type code
    const ProductKeyIndex index(products);
    // The keys cover duplicate part numbers and type codes, an accessory child row, other letter
    // case, a row with an empty type, the empty key, a leading zero, a sign and unknown text. The
    // index must answer every one of them as FindProductByKey does.
    for (const char* key :
        {"100", "200", "300", "400", "500", "AB-1", "ab-2", "AB-3", "AB-4", "", "0100", "+100", "999", "x"})
        EXPECT_EQ(index.Find(QString::fromLatin1(key)), FindProductByKey(products, QString::fromLatin1(key))) << key;
    EXPECT_FALSE(index.Stale(products));
    products.AppendRow(Product("600", "AB-6"));
    // Appending a row makes the index stale, so it has to be rebuilt before it is trusted again.
    EXPECT_TRUE(index.Stale(products));
}

TEST(QuickAddReplies, OrderCodePartNumberAndAccessoryEntries)
{
    // Only the first Optimal value counts, with leading zeros removed, so "000" becomes "0". Any
    // reply containing ERROR yields an empty part number.
    const std::pair<const char*, const char*> replies[] = {
        {"<a><Optimal>0000564212</Optimal></a>", "564212"},
        {"<Optimal>12</Optimal><Optimal>99</Optimal>", "12"},
        {"<x>ERROR</x><Optimal>12</Optimal>", ""},
        {"no optimal here", ""},
        {"<Optimal>000</Optimal>", "0"},
    };
    for (const auto& [reply, partNo] : replies)
        EXPECT_EQ(QuickAddOrderCodePartNo(QString::fromUtf8(reply)), QString::fromUtf8(partNo)) << reply;

    // Blanks around parts are trimmed and empty segments are skipped. "|9" has no part number and
    // is dropped, and "2" without a quantity gets "1".
    const QList<AccessoryEntry> entries = AdditionalAccessoryEntries(QStringLiteral("1|4,2, 3 | 7 ,,|9"));
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].PartNo, "1");
    EXPECT_EQ(entries[0].Quantity, "4");
    EXPECT_EQ(entries[1].Quantity, "1");
    EXPECT_EQ(entries[2].PartNo, "3");
    EXPECT_EQ(entries[2].Quantity, "7");
}

} // namespace
} // namespace pardex
