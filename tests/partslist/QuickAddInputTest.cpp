// Quick add, the dialog's rules and the parsing of input lines.

#include "partslist/QuickAddInput.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

using B = QuickAddBox;
using F = QuickAddField;

// For each mode, every box index from 0 to QuickAddBoxCount - 1 is checked, and only the boxes in
// that mode's list may be enabled. For example, in PartNoFirst the three RB1 boxes and both
// customer boxes must all report disabled.
TEST(QuickAddSettings, OnlyTheBoxesOfTheSelectedModeAreEnabled)
{
    QuickAddSettings s;
    // The customer mode has to be offered before the loop starts, or SetMode(CustomerNumber) in
    // the third case is ignored and the mode stays QuantityFirst.
    s.SetCustomerModeShown(true);
    struct Case {
        QuickAddMode mode;
        std::vector<B> enabled;
    };
    const Case cases[] = {
        {QuickAddMode::QuantityFirst, {B::QA_No, B::QA_PartNo, B::QA_Type}},
        {QuickAddMode::PartNoFirst, {B::QA_PartNo2, B::QA_No2, B::QA_Type2}},
        {QuickAddMode::CustomerNumber, {B::QC_No, B::QC_CustPartNo}},
    };
    for (const Case& c : cases) {
        s.SetMode(c.mode);
        for (int b = 0; b < QuickAddBoxCount; ++b) {
            // B(b) turns the loop index back into the enum, so this check relies on the box values
            // running without gaps from 0 up to QuickAddBoxCount - 1.
            const bool expected = std::find(c.enabled.begin(), c.enabled.end(), B(b)) != c.enabled.end();
            EXPECT_EQ(s.BoxEnabled(B(b)), expected) << int(c.mode) << " box " << b;
        }
    }
}

TEST(QuickAddSettings, CustomerModeOnlyWhileOffered)
{
    QuickAddSettings s;
    s.SetMode(QuickAddMode::CustomerNumber);
    EXPECT_EQ(s.Mode(), QuickAddMode::QuantityFirst); // not offered: ignored
    s.SetCustomerModeShown(true);
    s.SetMode(QuickAddMode::CustomerNumber);
    EXPECT_EQ(s.Mode(), QuickAddMode::CustomerNumber);
    EXPECT_FALSE(s.Ticked(B::QC_No)); // unticked initially
    EXPECT_TRUE(s.Ticked(B::QC_CustPartNo));
    // Withdrawing the offer while the customer mode is selected drops back to QuantityFirst, so
    // Mode() never reports a mode the dialog does not show.
    s.SetCustomerModeShown(false);
    EXPECT_EQ(s.Mode(), QuickAddMode::QuantityFirst);
}

// Add is enabled once a part-number or type box of the selected mode is ticked. A ticked quantity
// box is not enough, and ticks on the other radio button's boxes are ignored. The customer mode
// enables Add even with nothing ticked.
TEST(QuickAddSettings, BoxRuleEnablesAddForAPartNumberOrTypeBox)
{
    struct Case {
        const char* name;
        QuickAddMode mode;
        std::vector<B> unticked;
        bool addEnabled;
    };
    const Case cases[] = {
        {"RB1 all ticked", QuickAddMode::QuantityFirst, {}, true},
        {"RB1 type only", QuickAddMode::QuantityFirst, {B::QA_No, B::QA_PartNo}, true},
        {"RB1 part number only", QuickAddMode::QuantityFirst, {B::QA_No, B::QA_Type}, true},
        {"RB1 quantity only (the ticked boxes of RB2 do not count)", QuickAddMode::QuantityFirst,
            {B::QA_PartNo, B::QA_Type}, false},
        {"RB2 nothing", QuickAddMode::PartNoFirst, {B::QA_PartNo2, B::QA_No2, B::QA_Type2}, false},
        {"RB2 type", QuickAddMode::PartNoFirst, {B::QA_PartNo2}, true},
        {"customer, nothing ticked", QuickAddMode::CustomerNumber, {B::QC_No, B::QC_CustPartNo}, true},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh settings so that unticks from one case cannot leak into the
        // next. The first case shows that the RB1 boxes start out ticked.
        QuickAddSettings s;
        s.SetCustomerModeShown(true);
        s.SetMode(c.mode);
        for (B box : c.unticked)
            s.SetTicked(box, false);
        EXPECT_EQ(s.AddEnabled(), c.addEnabled) << c.name;
    }
}

// The first input line decides the ticks. If it contains the active separator, nothing changes. If
// its trimmed text is an integer, only the part-number boxes of RB1 and RB2 end up ticked.
// Anything else ticks only the type boxes, and that includes empty text and "2.5".
TEST(QuickAddSettings, FirstLineRule)
{
    struct Case {
        const char* name;
        const char* input;
        bool tab;
        std::vector<B> ticked; // of the six boxes of RB1 and RB2 afterwards
    };
    const std::vector<B> all {B::QA_No, B::QA_PartNo, B::QA_Type, B::QA_PartNo2, B::QA_No2, B::QA_Type2};
    const Case cases[] = {
        {"an integer: part numbers", "163489\r\nKVRA", true, {B::QA_PartNo, B::QA_PartNo2}},
        {"a text: type codes", "KVRA-32\n163489", true, {B::QA_Type, B::QA_Type2}},
        {"separator present: nothing changes", "2\t163489", true, all},
        {"semicolon present", "2;163489", false, all},
        {"TAB is no separator in ; mode", "2\t163489", false, {B::QA_Type, B::QA_Type2}},
        {"empty input counts as text", "", true, {B::QA_Type, B::QA_Type2}},
        {"blanks around an integer", " 163489 \n", true, {B::QA_PartNo, B::QA_PartNo2}},
        {"a decimal is text", "2.5", true, {B::QA_Type, B::QA_Type2}},
    };
    for (const Case& c : cases) {
        QuickAddSettings s;
        // true selects TAB as the separator and false selects ';'. So "2\t163489" holds no
        // separator in ';' mode and is read as text.
        s.SetSeparatorTab(c.tab);
        s.ApplyFirstLineRule(QString::fromUtf8(c.input));
        for (B box : all) {
            const bool expected = std::find(c.ticked.begin(), c.ticked.end(), box) != c.ticked.end();
            EXPECT_EQ(s.Ticked(box), expected) << c.name << " box " << int(box);
        }
        EXPECT_TRUE(s.Ticked(B::QC_CustPartNo)) << c.name; // the customer boxes are not touched
    }
}

// Fields() lists what is read from each line, in the order the separated fields arrive, and leaves
// out boxes that are unticked.
TEST(QuickAddSettings, FieldsFollowTheModeOrder)
{
    QuickAddSettings s;
    s.SetCustomerModeShown(true);
    EXPECT_EQ(s.Fields(), (QList<F> {F::Quantity, F::PartNo, F::Type}));
    s.SetMode(QuickAddMode::PartNoFirst);
    EXPECT_EQ(s.Fields(), (QList<F> {F::PartNo, F::Quantity, F::Type}));
    s.SetTicked(B::QA_No2, false);
    EXPECT_EQ(s.Fields(), (QList<F> {F::PartNo, F::Type}));
    s.SetMode(QuickAddMode::CustomerNumber);
    // In the customer mode QC_No starts unticked, so only the customer number is read.
    EXPECT_EQ(s.Fields(), (QList<F> {F::CustomerNo}));
    s.SetTicked(B::QC_No, true);
    s.SetTicked(B::QC_CustPartNo, false); // the customer number is read whatever its box shows
    // Ticking QC_No puts the quantity ahead of the customer number.
    EXPECT_EQ(s.Fields(), (QList<F> {F::Quantity, F::CustomerNo}));
}

TEST(QuickAddSettings, ExampleAndItsLabel)
{
    QuickAddTexts texts;
    QuickAddExampleData data;
    QuickAddSettings s;
    // Default settings are QuantityFirst with TAB and every RB1 box ticked. Each ticked caption is
    // followed by the separator, including the last one.
    EXPECT_EQ(s.ExampleLabel(texts), "Quantity<TAB>Part no.<TAB>Type / ID<TAB>");
    const QStringList lines = s.ExampleInput(data).split(u'\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "1\t163489\tKVRA-32-100-KXVA-N3\t");
    EXPECT_EQ(lines[1], "5\t10000\tNRV-1/4\t");
    // The fourth example row has a two-part type, so the type fills two fields: "326MBH-2P" and
    // "8M-4J".
    EXPECT_EQ(lines[3], "2\t533070\t326MBH-2P\t8M-4J\t");

    s.SetSeparatorTab(false);
    s.SetMode(QuickAddMode::PartNoFirst);
    s.SetTicked(B::QA_Type2, false);
    // With ';', PartNoFirst and the type unticked, only part number then quantity remain, and the
    // separator choice shows as "<;>".
    EXPECT_EQ(s.ExampleLabel(texts), "Part no.<;>Quantity<;>");
    EXPECT_EQ(s.ExampleInput(data).split(u'\n')[1], "10000;5;");
}

TEST(QuickAddTexts, Captions)
{
    QuickAddTexts texts;
    texts.TypeHeader = QStringLiteral("Typ");
    texts.CustomerDescription = QStringLiteral("Kundennummer");
    // The type caption gets " / ID" appended, the QC_No box reuses the quantity header, and
    // QC_CustPartNo shows CustomerDescription.
    EXPECT_EQ(texts.BoxCaption(B::QA_Type2), "Typ / ID");
    EXPECT_EQ(texts.BoxCaption(B::QC_No), texts.QuantityHeader);
    EXPECT_EQ(texts.BoxCaption(B::QC_CustPartNo), "Kundennummer");
    EXPECT_EQ(texts.TabChoice(), "<TAB>");
    EXPECT_EQ(texts.Footnote(), "* make sure to check quantities and delete unwanted accessories");
    EXPECT_TRUE(texts.RecommendedBox().endsWith(u'*'));
}

// Only empty input stays empty. Text that yields no usable number falls back to "1", as with
// "abc", ",5" and the eleven-digit "99999999999". Blanks are removed, so " 3 " gives "3" and "1
// 000" gives "1000". A minus sign survives, so "-4" stays "-4".
TEST(QuickAddParsing, Quantity)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2.000", "2"},
        {"1,5", "1"},
        {"abc", "1"},
        {"", ""},
        {" 3 ", "3"},
        {"1 000", "1000"},
        {"2.5,1", "2"},
        {"-4", "-4"},
        {"99999999999", "1"},
        {",5", "1"},
    };
    for (const auto& [field, expected] : cases)
        EXPECT_EQ(QuickAddQuantity(QString::fromUtf8(field)), QString::fromUtf8(expected)) << field;
}

// The line is split at the given separator, and the pieces are assigned to fields in the order of
// the fields list. Quantity is "1" when it is not among the fields, but empty when its field
// exists and is empty. The part number loses blanks and leading zeros. A type field also takes the
// following piece as ID2.
TEST(QuickAddParsing, LinesByTheTickedFields)
{
    struct Case {
        const char* name;
        const char* line;
        QChar separator;
        QList<F> fields;
        struct {
            const char* Quantity;
            const char* PartNo;
            const char* ID1;
            const char* ID2;
        } expected;
    };
    const Case cases[] = {
        {"part number alone, leading zeros and blanks", " 0163 489 ", u'\t', {F::PartNo}, {"1", "163489", "", ""}},
        {"type alone is trimmed", "  PLM-32-120-KXV-A ", u'\t', {F::Type}, {"1", "", "PLM-32-120-KXV-A", ""}},
        {"type takes two fields", "326MBH-2P\t 8M-4J ", u'\t', {F::Type}, {"1", "", "326MBH-2P", "8M-4J"}},
        {"RB1 all three", "3\t163489\tKVRA", u'\t', {F::Quantity, F::PartNo, F::Type}, {"3", "163489", "KVRA", ""}},
        {"RB2 with ;", "163489;3", u';', {F::PartNo, F::Quantity, F::Type}, {"3", "163489", "", ""}},
        {"field beyond the last separator is empty", "163489;", u';', {F::PartNo, F::Quantity}, {"", "163489", "", ""}},
        {"missing fields are empty", "7", u'\t', {F::Quantity, F::PartNo, F::Type}, {"7", "", "", ""}},
        {"other separator stays in the field", "2;163489", u'\t', {F::Quantity}, {"1", "", "", ""}},
        {"a zero part number stays 0", "000", u'\t', {F::PartNo}, {"1", "0", "", ""}},
    };
    for (const Case& c : cases) {
        const QuickAddParsedLine p = ParseQuickAddLine(QString::fromUtf8(c.line), c.separator, c.fields);
        EXPECT_EQ(p.Quantity, QString::fromUtf8(c.expected.Quantity)) << c.name;
        EXPECT_EQ(p.PartNo, QString::fromUtf8(c.expected.PartNo)) << c.name;
        EXPECT_EQ(p.ID1, QString::fromUtf8(c.expected.ID1)) << c.name;
        EXPECT_EQ(p.ID2, QString::fromUtf8(c.expected.ID2)) << c.name;
    }

    // The customer number keeps its blanks and sets HasCustomerNo, so lookups compare it exactly
    // as typed.
    const QuickAddParsedLine customer
        = ParseQuickAddLine(QStringLiteral("2\t K-100 "), u'\t', {F::Quantity, F::CustomerNo});
    EXPECT_EQ(customer.Quantity, "2");
    EXPECT_EQ(customer.CustomerNo, " K-100 "); // unchanged
    EXPECT_TRUE(customer.HasCustomerNo);
}

TEST(QuickAddParsing, AMegabyteLineIsCutToTheFieldLength)
{
    // One million '7' characters; as a quantity this is out of range and falls back to "1", while
    // as a field it is cut to MaxQuickAddFieldLength.
    const QString huge = QString(1 << 20, u'7');
    const QuickAddParsedLine p = ParseQuickAddLine(huge + u'\t' + huge, u'\t', {F::PartNo, F::Type});
    EXPECT_EQ(p.PartNo.size(), MaxQuickAddFieldLength);
    EXPECT_EQ(p.ID1.size(), MaxQuickAddFieldLength);
    EXPECT_EQ(QuickAddQuantity(huge), "1");
}

// QuickAddLines splits at "\r\n", "\n" or a lone "\r". A break at the very end adds no empty line,
// so "\n" gives one empty line and "a\r\n\r\n" gives "a" and "".
TEST(QuickAddParsing, InputLines)
{
    const auto lines = [](const char* text) {
        QStringList out;
        const QString s = QString::fromUtf8(text);
        for (QStringView v : QuickAddLines(s))
            out << v.toString();
        return out;
    };
    EXPECT_EQ(lines(""), QStringList());
    EXPECT_EQ(lines("a"), QStringList({"a"}));
    EXPECT_EQ(lines("a\r\nb\r\n"), QStringList({"a", "b"}));
    EXPECT_EQ(lines("a\n\nb\rc"), QStringList({"a", "", "b", "c"}));
    EXPECT_EQ(lines("\n"), QStringList({""}));
    EXPECT_EQ(lines("a\r\n\r\n"), QStringList({"a", ""}));
}

} // namespace
} // namespace pardex
