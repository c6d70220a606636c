// The demo catalogue as the build generates it: every table with its encoding, header and line
// count, the relations between the tables, and the documented examples of docs/DEMO-CATALOGUE.md.

#include "catalogue/CatalogueTable.h"
#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace pardex::test {
namespace {

// Thirty-one characters, digits then consonants; a character's index is its digit value in the
// base-31 part numbers of ID codes and product keys, and in a key's check character.
const QString KeyAlphabet = QStringLiteral("0123456789BCDFGHJKLMNPQRSTVWXYZ");

// True when text is min to max ASCII digits.
bool Digits(const QString& text, int min, int max)
{
    // No sign, space or decimal point passes; with min above 0, empty text fails.
    return text.size() >= min && text.size() <= max
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

// Exactly 32 characters; lowercase hex letters fail.
bool UpperHex32(const QString& text)
{
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    });
}

// Empty, or digits each framed by ";" (";0;1;2;").
bool AccessoryList(const QString& text)
{
    if (text.isEmpty())
        return true;
    // A valid list alternates ";" and one digit, so its length is odd and at least 3: ";0;" has 3,
    // ";0;1;" has 5.
    if (text.size() < 3 || text.size() % 2 == 0)
        return false;
    // Even positions must hold ";" and odd positions a single digit, so a two-digit number such as
    // ";12;" fails.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (i % 2 == 0 ? text[i] != ';' : !text[i].isDigit())
            return false;
    return true;
}

QByteArray ReadGenerated(const QString& name)
{
    QFile file(QDir(QString::fromUtf8(GeneratedCatalogueDir)).filePath(name));
    // A file that can't be opened gives empty bytes, which EveryTableWithItsEncodingAndLineCount
    // then reports.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Decodes the folder once for the whole suite and shares the tables with every test through T, L,
// Column and ProductOf; the maps live on the heap from SetUpTestSuite to TearDownTestSuite.
class GeneratedCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_tables = new std::map<QString, CatalogueTable>;
        const QStringList names = QDir(QString::fromUtf8(GeneratedCatalogueDir)).entryList(QDir::Files);
        // Each file except a .qrc becomes a table under its file name, the name the tests look it
        // up by.
        for (const QString& name : names)
            if (!name.endsWith(".qrc"))
                s_tables->emplace(name, CatalogueTable::Decode(name, ReadGenerated(name)));
    }
    static void TearDownTestSuite()
    {
        delete s_tables;
        s_tables = nullptr;
        delete s_lines;
        s_lines = nullptr;
    }

    static const CatalogueTable& T(const QString& name)
    {
        // An unknown name gives this empty table rather than a failed lookup, so a misspelled name
        // shows up as failing checks.
        static const CatalogueTable empty;
        const auto it = s_tables->find(name);
        return it == s_tables->end() ? empty : it->second;
    }
    // The lines of a table as a list, made once per table.
    static const QStringList& L(const QString& name)
    {
        // Created on first use; std::map never moves its nodes on insert, so references handed out
        // earlier stay valid while later calls add tables.
        if (!s_lines)
            s_lines = new std::map<QString, QStringList>;
        auto it = s_lines->find(name);
        if (it == s_lines->end())
            it = s_lines->emplace(name, T(name).Lines()).first;
        return it->second;
    }

    // Line p of a product column (p = 1 … 35,560).
    static QString Column(const QString& name, qsizetype p) { return T(name).Line(p); }
    static qsizetype ProductOf(const QString& partNo) { return T("PARTNO_").IndexOf(partNo); }

    // Both pointers are null outside the suite's run; s_lines is filled lazily by L.
    static std::map<QString, CatalogueTable>* s_tables;
    static std::map<QString, QStringList>* s_lines;
};
std::map<QString, CatalogueTable>* GeneratedCatalogue::s_tables = nullptr;
std::map<QString, QStringList>* GeneratedCatalogue::s_lines = nullptr;

TEST_F(GeneratedCatalogue, EveryTableWithItsEncodingAndLineCount)
{
    // 35,561 lines are the header plus 35,560 products; the TreeNode tables have no header and so
    // one line fewer.
    const struct {
        const char* name;
        TableEncoding encoding;
        int lines;
    } tables[] = {
        {"PARTNO_", TableEncoding::Utf8Bom, 35561},
        {"TYPE_", TableEncoding::Utf8Bom, 35561},
        {"PIC_", TableEncoding::Utf8Bom, 35561},
        {"SIG_", TableEncoding::Utf8Bom, 35561},
        {"SYM_", TableEncoding::Utf8Bom, 35561},
        {"SORTTYPE_", TableEncoding::Utf8Bom, 35561},
        {"HASACC_", TableEncoding::Utf8Bom, 35561},
        {"PACKINGUNIT_", TableEncoding::Utf8Bom, 35561},
        {"XYNO_", TableEncoding::Utf8Bom, 35561},
        {"BTN_", TableEncoding::Utf8Bom, 35561},
        {"TreeNode1", TableEncoding::Utf8Bom, 35560},
        {"TreeNode2", TableEncoding::Utf8Bom, 35560},
        {"TreeNode3", TableEncoding::Utf8Bom, 35560},
        {"TreeNode4", TableEncoding::Utf8Bom, 35560},
        {"TreeNode5", TableEncoding::Utf8Bom, 35560},
        {"PARTNO_EU", TableEncoding::Utf8Bom, 31060},
        {"PARTNO_US", TableEncoding::Utf8Bom, 34853},
        {"BNN_ID", TableEncoding::Utf8Bom, 960},
        {"ProductStrings", TableEncoding::Utf8Bom, 24002},
        {"Strings_ET", TableEncoding::Utf8Bom, 961},
        {"Strings_CA", TableEncoding::Utf8Bom, 961},
        {"TREENODES_", TableEncoding::Utf8Bom, 2328},
        {"NodeNames", TableEncoding::Utf8Bom, 65184},
        {"ProgramStrings", TableEncoding::Utf8Bom, 15925},
        {"OUTDATEDPRODUCTS", TableEncoding::Utf16LeBom, 22086},
        {"X_PARTNO", TableEncoding::Utf8Bom, 956},
        {"VALMIN", TableEncoding::Utf8Bom, 956},
        {"VALMAX", TableEncoding::Utf8Bom, 956},
        {"UNITID", TableEncoding::Utf8Bom, 956},
        {"LFP_EMEA", TableEncoding::Ansi, 3137},
        {"LFP_NAM", TableEncoding::Ansi, 3821},
        {"LFP_GCN", TableEncoding::Ansi, 3525},
        {"LFP_DACH", TableEncoding::Ansi, 3137},
        {"LFP_NAS", TableEncoding::Ansi, 2197},
        {"LFP_SEA", TableEncoding::Ansi, 7316},
        {"LFP_IN", TableEncoding::Ansi, 1732},
        {"LFP_SAM", TableEncoding::Ansi, 1820},
        {"PartNoDrillTemplate", TableEncoding::Ansi, 23},
        {"PartNoIDCodeTool", TableEncoding::Utf8Bom, 249},
        {"RelDataSheet", TableEncoding::Ansi, 8451},
        {"OUTDATED_CAD", TableEncoding::Utf8Bom, 124},
        {"PRICEUSERS", TableEncoding::Utf8Bom, 913},
        {"PartNo_AppDepot", TableEncoding::Ansi, 31},
        {"ZweiZeiligerIDCode", TableEncoding::Ansi, 165},
        {"LBStartIDCode", TableEncoding::Ansi, 102},
    };
    // s_tables holds every file but the .qrc ones, so an extra or missing file changes its size.
    EXPECT_EQ(s_tables->size(), std::size(tables)) << "unexpected or missing tables in the generated folder";
    for (const auto& t : tables) {
        SCOPED_TRACE(t.name);
        const QByteArray bytes = ReadGenerated(t.name);
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_EQ(T(t.name).Encoding(), t.encoding);
        EXPECT_EQ(T(t.name).Count(), t.lines);
        // Lines end in CR LF, and only there.
        EXPECT_TRUE(bytes.endsWith(t.encoding == TableEncoding::Utf16LeBom ? QByteArray("\r\0\n\0", 4) : "\r\n"));
        // Counting single bytes would mislead in UTF-16, where a byte 0x0D or 0x0A can be half of
        // another character.
        if (t.encoding != TableEncoding::Utf16LeBom) {
            EXPECT_EQ(bytes.count('\r'), t.lines);
            EXPECT_EQ(bytes.count('\n'), t.lines);
        }
        // Tables without a mark hold ASCII only.
        if (t.encoding == TableEncoding::Ansi) {
            EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0; })) << "non-ASCII byte";
        }
    }
}

TEST_F(GeneratedCatalogue, HeaderLines)
{
    // Each product column's first line is its own file name.
    for (const char* column :
        {"PARTNO_", "TYPE_", "PIC_", "SIG_", "SYM_", "SORTTYPE_", "HASACC_", "PACKINGUNIT_", "XYNO_", "BTN_"})
        EXPECT_EQ(L(column).value(0), column);
    // These tables carry the header of the column they follow, not their own name.
    const std::pair<const char*, const char*> headers[] = {{"PARTNO_EU", "PARTNO_"}, {"PARTNO_US", "PARTNO_"},
        {"X_PARTNO", "PARTNO_"}, {"VALMIN", "VALMIN_"}, {"VALMAX", "VALMAX_"}, {"UNITID", "UNITID_"}};
    for (const auto& [table, header] : headers)
        EXPECT_EQ(L(table).value(0), header) << table;
    // The tree levels have no header: their first line is a node number.
    for (int level = 1; level <= 5; ++level)
        EXPECT_NE(L(QStringLiteral("TreeNode%1").arg(level)).value(0), QStringLiteral("TreeNode%1").arg(level));
}

TEST_F(GeneratedCatalogue, PartNumbersAreUniqueDigitsInOrdinalOrder)
{
    const QStringList& partNo = L("PARTNO_");
    for (qsizetype p = 1; p < partNo.size(); ++p) {
        ASSERT_TRUE(Digits(partNo[p], 4, 8)) << partNo[p].toStdString();
        if (p > 1) {
            // QString's < compares UTF-16 code units, the ordinal order, so each line above the
            // one before means no two lines are equal.
            ASSERT_LT(partNo[p - 1], partNo[p]) << "line " << p; // ordinal, so strictly ascending means unique
        }
    }
    // Ordinal, not numeric: "10000" stands before "9997".
    EXPECT_LT(ProductOf("10000"), ProductOf("9997"));
    EXPECT_GT(ProductOf("10000"), 0);
}

TEST_F(GeneratedCatalogue, MarketRangesAreOrderedSubsequencesEndingWithTheLastProduct)
{
    const QStringList& all = L("PARTNO_");
    for (const char* name : {"PARTNO_EU", "PARTNO_US"}) {
        SCOPED_TRACE(name);
        const QStringList& range = L(name);
        // The cursor only moves forward: each range entry is searched for after the last match,
        // which proves both membership in PARTNO_ and the same order.
        qsizetype cursor = 1;
        for (qsizetype i = 1; i < range.size(); ++i) {
            while (cursor < all.size() && all[cursor] != range[i])
                ++cursor;
            ASSERT_LT(cursor, all.size()) << range[i].toStdString() << " out of order or unknown";
            ++cursor;
        }
        // Both ranges end with the catalogue's last part number.
        EXPECT_EQ(range.last(), all.last());
    }
}

TEST_F(GeneratedCatalogue, CoreRangesAreProductsOfTheirMarketInCatalogueOrder)
{
    const struct {
        const char* table;
        const char* market;
    } regions[]
        = {{"LFP_EMEA", "PARTNO_EU"}, {"LFP_NAM", "PARTNO_US"}, {"LFP_GCN", "PARTNO_"}, {"LFP_DACH", "PARTNO_EU"},
            {"LFP_NAS", "PARTNO_"}, {"LFP_SEA", "PARTNO_"}, {"LFP_IN", "PARTNO_"}, {"LFP_SAM", "PARTNO_US"}};
    // Set when any core-range product has kind X in BTN_.
    bool lengthProductInCore = false;
    for (const auto& r : regions) {
        SCOPED_TRACE(r.table);
        qsizetype previous = 0;
        // These tables have no header: every line, the first included, must be a part number.
        for (const QString& partNo : L(r.table)) {
            const qsizetype p = ProductOf(partNo);
            // Strictly rising product lines mean no duplicates and catalogue order.
            ASSERT_GT(p, previous) << partNo.toStdString();
            previous = p;
            ASSERT_TRUE(T(r.market).Contains(partNo)) << partNo.toStdString();
            lengthProductInCore |= Column("BTN_", p) == "X";
        }
    }
    EXPECT_TRUE(lengthProductInCore) << "a core-range product of kind X shows the core class over the X class";
}

TEST_F(GeneratedCatalogue, ProductColumnValues)
{
    const QSet<QString> packingUnits {
        "1", "3", "4", "5", "10", "20", "30", "50", "100", "150", "200", "300", "400", "500", "1000"};
    const QSet<QString> kinds {"", "X", "F", "HGO", "FDT"};
    const QStringList &type = L("TYPE_"), &pic = L("PIC_"), &sig = L("SIG_"), &sym = L("SYM_"), &sort = L("SORTTYPE_"),
                      &acc = L("HASACC_"), &pack = L("PACKINGUNIT_"), &xyno = L("XYNO_"), &btn = L("BTN_");
    // The tree level tables have no header, so product p is at line p - 1.
    const QStringList* levels[] = {&L("TreeNode1"), &L("TreeNode2"), &L("TreeNode3"), &L("TreeNode4"), &L("TreeNode5")};
    int withoutSymbol = 0, withAccessories = 0;
    std::map<QString, int> perKind;
    for (qsizetype p = 1; p <= 35560; ++p) {
        ASSERT_FALSE(type[p].isEmpty()) << "line " << p;
        ASSERT_TRUE(UpperHex32(pic[p])) << "line " << p;
        ASSERT_TRUE(UpperHex32(sig[p])) << "line " << p;
        ASSERT_TRUE(sym[p].isEmpty() || Digits(sym[p], 8, 8)) << "line " << p;
        ASSERT_TRUE(Digits(sort[p], 1, 5)) << "line " << p;
        ASSERT_GT(sort[p].toInt(), 0);
        ASSERT_LT(sort[p].toInt(), 70000) << "catalogue rows sort before the outdated ones";
        ASSERT_TRUE(AccessoryList(acc[p])) << acc[p].toStdString();
        ASSERT_TRUE(packingUnits.contains(pack[p])) << "line " << p;
        ASSERT_TRUE(Digits(xyno[p], 4, 4)) << "line " << p;
        ASSERT_TRUE(kinds.contains(btn[p])) << "line " << p;
        for (const QStringList* level : levels)
            ASSERT_TRUE(level->at(p - 1).isEmpty() || Digits(level->at(p - 1), 1, 4)) << "line " << p;
        withoutSymbol += sym[p].isEmpty();
        withAccessories += !acc[p].isEmpty();
        ++perKind[btn[p]];
    }
    // Between 35 % and 45 % of the products have an empty SYM_ line.
    EXPECT_NEAR(withoutSymbol / 35560.0, 0.4, 0.05) << "about 40 % of the products have no symbol";
    EXPECT_GT(withAccessories, 10000);
    // Matches X_PARTNO, whose 956 lines are the header and 955 products of kind X.
    EXPECT_EQ(perKind["X"], 955);
    // 165 is the line count of ZweiZeiligerIDCode, whose products are all of kind F, and 2 the
    // products the program appends to it; kind F must count more than these.
    EXPECT_GT(perKind["F"], 165 + 2);
    EXPECT_GT(perKind["HGO"], 0);
    EXPECT_GT(perKind["FDT"], 0);
    // BTN_ ends in several empty lines: the last products are ordinary ones.
    EXPECT_EQ(L("BTN_").mid(L("BTN_").size() - 3), QStringList({"", "", ""}));
}

// Presentation order keeps a series together: sorted by SORTTYPE_, the products of one series
// (tree level 3) form a single run.
TEST_F(GeneratedCatalogue, SortKeysKeepASeriesTogether)
{
    std::vector<std::pair<int, QString>> rows;
    QSet<int> keys;
    for (qsizetype p = 1; p <= 35560; ++p) {
        // Keys must be unique, so sorting the pairs orders them by key alone.
        const int key = Column("SORTTYPE_", p).toInt();
        EXPECT_FALSE(keys.contains(key)) << "sort key " << key << " twice";
        keys.insert(key);
        // TreeNode3 has no header, hence p - 1; an empty level 3 counts as a series of its own.
        rows.push_back({key, T("TreeNode3").Line(p - 1)});
    }
    std::sort(rows.begin(), rows.end());
    // A series is closed once the run after it begins; meeting a closed series again means its
    // products were split. For level-3 nodes A, A, B, A, A closes at B and the last A fails.
    QSet<QString> closed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0 && rows[i].second != rows[i - 1].second) {
            closed.insert(rows[i - 1].second);
            ASSERT_FALSE(closed.contains(rows[i].second)) << "series node " << rows[i].second.toStdString() << " split";
        }
    }
    // More than 60 changes of series in the sorted order.
    EXPECT_GT(closed.size(), 60);
}

TEST_F(GeneratedCatalogue, LengthTablesListExactlyTheLengthConfigurableProducts)
{
    // X_PARTNO must be exactly this list: the header line, then every part number of kind X in
    // catalogue order.
    QStringList expected {"PARTNO_"};
    for (qsizetype p = 1; p <= 35560; ++p) {
        const bool x = Column("BTN_", p) == "X";
        if (x)
            expected << Column("PARTNO_", p);
        // The length placeholder marks exactly the products of kind X.
        EXPECT_EQ(Column("TYPE_", p).contains("    "), x) << Column("TYPE_", p).toStdString();
    }
    EXPECT_EQ(L("X_PARTNO"), expected);
    // A decimal number: digits with an optional fraction, no sign or exponent.
    const QRegularExpression number("^[0-9]+(\\.[0-9]+)?$");
    const QSet<QString> units {"mm", "m", "\""};
    for (qsizetype i = 1; i < 956; ++i) {
        SCOPED_TRACE(L("X_PARTNO")[i].toStdString());
        ASSERT_TRUE(number.match(L("VALMIN")[i]).hasMatch());
        ASSERT_TRUE(number.match(L("VALMAX")[i]).hasMatch());
        EXPECT_LT(L("VALMIN")[i].toDouble(), L("VALMAX")[i].toDouble());
        EXPECT_TRUE(units.contains(L("UNITID")[i]));
    }
    // Each of the three units must occur at least once.
    for (const char* unit : {"mm", "m", "\""})
        EXPECT_TRUE(L("UNITID").contains(unit)) << unit;
}

TEST_F(GeneratedCatalogue, DescriptionCodesAndBlocks)
{
    const QStringList& codes = L("BNN_ID");
    for (qsizetype d = 0; d < codes.size(); ++d) {
        ASSERT_EQ(codes[d].size(), 4);
        ASSERT_EQ(codes[d].toInt() % 5, 0);
        ASSERT_GE(codes[d].toInt(), 10);
        ASSERT_LE(codes[d].toInt(), 4995);
        if (d > 0) {
            ASSERT_LT(codes[d - 1], codes[d]);
        }
    }
    const QStringList& strings = L("ProductStrings");
    // 24,002 lines divided by 25 give 960 by integer division: 25 blocks of 960 descriptions, one
    // per BNN_ID code, and two empty lines at the end.
    const qsizetype n = strings.size() / 25;
    ASSERT_EQ(n, 960);
    EXPECT_EQ(strings.mid(24000), QStringList({"", ""}));
    for (qsizetype i = 0; i < 24000; ++i)
        ASSERT_FALSE(strings[i].isEmpty()) << "line " << i;
    // The Catalan and Estonian tables hold the same 960 descriptions and end in one empty line,
    // 961 lines in all.
    for (const char* table : {"Strings_ET", "Strings_CA"}) {
        EXPECT_EQ(L(table).last(), "") << table;
        for (qsizetype d = 0; d < 960; ++d)
            ASSERT_FALSE(L(table)[d].isEmpty()) << table;
    }
}

// Every language block is a translation: the descriptions in the 25 blocks, Catalan and Estonian.
TEST_F(GeneratedCatalogue, LanguageBlocksAreTranslations)
{
    const QStringList& strings = L("ProductStrings");
    const qsizetype n = strings.size() / 25;
    // Block 4 is English; United-States English (block 5) differs from it only in spelling.
    auto block = [&](int b) { return strings.mid((b - 1) * n, n); };
    const QStringList english = block(4);
    for (int b = 1; b <= 25; ++b) {
        if (b == 4)
            continue;
        const QStringList texts = block(b);
        int same = 0;
        for (qsizetype d = 0; d < n; ++d)
            same += texts[d] == english[d];
        // United States English must repeat more than 80 % of the English lines, but not all of
        // them.
        if (b == 5) {
            EXPECT_GT(same, n * 8 / 10);
            EXPECT_LT(same, n);
        } else {
            EXPECT_LT(same, n / 10) << "block " << b << " repeats the English texts";
        }
    }
    // Only the first 960 lines are compared; the last line of each is empty.
    for (const QStringList& other : {L("Strings_ET").mid(0, n), L("Strings_CA").mid(0, n)}) {
        int same = 0;
        for (qsizetype d = 0; d < n; ++d)
            same += other[d] == english[d];
        EXPECT_LT(same, n / 10);
    }
    // Scripts: Bulgarian and Russian in Cyrillic, Japanese in kana and kanji, Korean in Hangul, Chinese in Han.
    const struct {
        int block;
        char16_t from, to;
    } scripts[] = {{1, 0x0400, 0x04FF}, {19, 0x0400, 0x04FF}, {11, 0x3040, 0x9FFF}, {12, 0xAC00, 0xD7A3},
        {24, 0x4E00, 0x9FFF}, {25, 0x4E00, 0x9FFF}};
    // The ranges are compared against UTF-16 code units; blocks 1 and 19 use U+0400 to U+04FF.
    for (const auto& s : scripts) {
        int hits = 0;
        for (const QString& text : block(s.block))
            hits += std::any_of(
                text.begin(), text.end(), [&](QChar c) { return c.unicode() >= s.from && c.unicode() <= s.to; });
        // More than 90 % of the block's texts need at least one character in the range; one is
        // enough per text.
        EXPECT_GT(hits, n * 9 / 10) << "block " << s.block;
    }
}

TEST_F(GeneratedCatalogue, DescriptionCodesResolve)
{
    QStringList missing;
    // BNN_ID has no header, so Contains compares codes only.
    for (qsizetype p = 1; p <= 35560; ++p)
        if (!T("BNN_ID").Contains(Column("XYNO_", p)))
            missing << Column("TYPE_", p);
    // One product of the release carries a code that BNN_ID does not list; its description is "XXX".
    EXPECT_EQ(missing, QStringList({"CEXC-C1-MT-WD"}));
    // The product strings follow BNN_ID: 163489's description in English and German.
    const qsizetype d = T("BNN_ID").IndexOf(Column("XYNO_", ProductOf("163489")));
    ASSERT_GE(d, 0);
    // 3 × 960 + d is block 4, English; 2 × 960 + d is block 3, which must differ from it.
    EXPECT_EQ(L("ProductStrings")[3 * 960 + d],
        "Standard cylinder, adjustable cushioning, position sensing, corrosion-resistant");
    EXPECT_NE(L("ProductStrings")[2 * 960 + d], L("ProductStrings")[3 * 960 + d]);
}

TEST_F(GeneratedCatalogue, TreeIsInPreOrderAndCarriesEveryProduct)
{
    const QStringList& lines = L("TREENODES_");
    // Lines are id;parent;flag, with flag "X" for a node that has sub-nodes; node 0 heads the file
    // as its own parent.
    ASSERT_EQ(lines.value(0), "0;0; ");
    ASSERT_EQ(lines.value(1), "1;0;X"); // parent 0: top level, beside the title node
    QHash<int, int> parentOf;
    QHash<int, bool> hasSubNodes;
    QHash<int, int> children;
    int maxId = 0;
    for (const QString& line : lines) {
        const QStringList f = line.split(';');
        ASSERT_TRUE(f.size() == 3 && Digits(f[0], 1, 4) && Digits(f[1], 1, 4) && (f[2] == "X" || f[2] == " "))
            << line.toStdString();
        const int id = f[0].toInt(), parent = f[1].toInt();
        ASSERT_FALSE(parentOf.contains(id)) << "node " << id << " twice";
        if (parent != 0) {
            // A parent must come before its child and carry the flag, as pre-order ensures.
            ASSERT_TRUE(parentOf.contains(parent)) << "node " << id << " before its parent " << parent;
            ASSERT_TRUE(hasSubNodes.value(parent)) << "parent " << parent << " without flag X";
        }
        parentOf.insert(id, parent);
        hasSubNodes.insert(id, f[2] == "X");
        // Counts the children of each parent, node 0 included as the parent of the top level.
        ++children[parent];
        maxId = std::max(maxId, id);
    }
    // 2,328 lines, but ids reach 2545, so the ids have gaps.
    EXPECT_EQ(maxId, 2545);
    for (auto it = hasSubNodes.begin(); it != hasSubNodes.end(); ++it) {
        if (it.value()) {
            EXPECT_GT(children.value(it.key()), 0) << "node " << it.key() << " has flag X but no sub-nodes";
        }
    }

    // A product's path runs from a top-level node down to a node without sub-nodes.
    const QStringList levels {"TreeNode1", "TreeNode2", "TreeNode3", "TreeNode4", "TreeNode5"};
    QHash<int, int> productsAt;
    for (qsizetype p = 1; p <= 35560; ++p) {
        int parent = 0, last = 0;
        // Walks the product's levels up to the first empty one; each node's parent must be the
        // node of the level above, 0 at level 1.
        for (int level = 1; level <= 5; ++level) {
            const QString& v = T(levels[level - 1]).Line(p - 1);
            if (v.isEmpty())
                break;
            const int id = v.toInt();
            ASSERT_EQ(parentOf.value(id, -1), parent) << "product line " << p << " level " << level;
            parent = last = id;
        }
        // The last node found must be a leaf; a product with no level at all ends at node 0, which
        // the check below leaves out.
        ASSERT_FALSE(hasSubNodes.value(last)) << "product line " << p << " hangs at a category";
        ++productsAt[last];
    }
    // Every leaf except node 0 holds at least one product.
    for (auto it = hasSubNodes.begin(); it != hasSubNodes.end(); ++it) {
        if (!it.value() && it.key() != 0) {
            EXPECT_GT(productsAt.value(it.key()), 0) << "node " << it.key() << " without products";
        }
    }

    // 28 name lines per node: the 25 blocks, Catalan, Estonian and an unread line.
    const QStringList& names = L("NodeNames");
    EXPECT_EQ(names[3], "Products 2023-02");
    for (qsizetype k = 0; k < lines.size(); ++k) {
        // Only the first 27 lines of each group must be filled; the 28th may be empty.
        for (int c = 0; c < 27; ++c)
            ASSERT_FALSE(names[k * 28 + c].isEmpty()) << "node line " << k << " column " << c;
    }
    int translated = 0;
    for (qsizetype k = 0; k < lines.size(); ++k)
        translated += names[k * 28 + 2] != names[k * 28 + 3]; // German differs from English
    // More than half of the nodes need a German name of their own.
    EXPECT_GT(translated, lines.size() / 2);
}

TEST_F(GeneratedCatalogue, OutdatedProducts)
{
    // Lines are partNo;typeCode;description, decoded from UTF-16; the table has no header.
    const QStringList& lines = L("OUTDATEDPRODUCTS");
    const QStringList english = L("ProductStrings").mid(3 * 960, 960);
    // The English product texts, block 4, as a set for lookups.
    const QSet<QString> englishSet(english.begin(), english.end());
    QSet<QString> partNos;
    int translatable = 0;
    QStringList caseOnly;
    for (const QString& line : lines) {
        const QStringList f = line.split(';');
        ASSERT_EQ(f.size(), 3) << line.toStdString();
        ASSERT_TRUE(Digits(f[0], 4, 8)) << line.toStdString();
        // A withdrawn part number must not also stand in PARTNO_, and it appears only once here.
        ASSERT_FALSE(T("PARTNO_").Contains(f[0])) << "withdrawn product " << f[0].toStdString() << " still listed";
        ASSERT_FALSE(partNos.contains(f[0]));
        partNos.insert(f[0]);
        ASSERT_FALSE(f[1].isEmpty());
        // No outdated type code carries the four spaces of a length-configurable one.
        ASSERT_FALSE(f[1].contains("    "));
        // A description counts as translatable when it equals an English product text; otherwise
        // the part number is noted when raising the first letter makes it equal.
        if (englishSet.contains(f[2]))
            ++translatable;
        else if (englishSet.contains(f[2].left(1).toUpper() + f[2].mid(1)))
            caseOnly << f[0];
    }
    EXPECT_GT(translatable, lines.size() / 2);
    // The one withdrawn product whose description differs from its block-4 line only in case.
    EXPECT_EQ(caseOnly, QStringList({"65379"}));
}

TEST_F(GeneratedCatalogue, MembershipTables)
{
    // The BTN_ kind on a part number's product line.
    auto kind = [&](const QString& partNo) { return Column("BTN_", ProductOf(partNo)); };
    for (const char* table : {"PartNoDrillTemplate", "PartNoIDCodeTool", "RelDataSheet", "OUTDATED_CAD",
             "PartNo_AppDepot", "ZweiZeiligerIDCode", "LFP_EMEA"}) {
        SCOPED_TRACE(table);
        // The set is as large as the table only when no line repeats.
        const QSet<QString> unique(L(table).begin(), L(table).end());
        EXPECT_EQ(unique.size(), L(table).size());
        // Above 0 means a product line of PARTNO_: not the header and not a miss.
        for (const QString& partNo : L(table))
            ASSERT_GT(ProductOf(partNo), 0) << partNo.toStdString();
    }
    for (const QString& partNo : L("PartNoIDCodeTool"))
        EXPECT_EQ(kind(partNo), "F") << partNo.toStdString();
    for (const QString& partNo : L("ZweiZeiligerIDCode"))
        EXPECT_EQ(kind(partNo), "F") << partNo.toStdString();
    // The program appends these two itself.
    EXPECT_FALSE(T("ZweiZeiligerIDCode").Contains(u"197330"));
    EXPECT_FALSE(T("ZweiZeiligerIDCode").Contains(u"547965"));
    for (const QString& partNo : L("PartNoDrillTemplate"))
        EXPECT_TRUE(kind(partNo) == "F" || kind(partNo) == "X")
            << "the drill template is offered for configured products";

    // An uppercase letter, then at least two uppercase letters or digits.
    const QRegularExpression user("^[A-Z][A-Z0-9]{2,}$");
    const QSet<QString> users(L("PRICEUSERS").begin(), L("PRICEUSERS").end());
    EXPECT_EQ(users.size(), 913);
    for (const QString& u : L("PRICEUSERS"))
        EXPECT_TRUE(user.match(u).hasMatch()) << u.toStdString();

    const QSet<QString> starts(L("LBStartIDCode").begin(), L("LBStartIDCode").end());
    EXPECT_EQ(starts.size(), 102);
    for (const char* code : {"03", "YX"})
        EXPECT_TRUE(starts.contains(code)) << code;
    // These five codes must be absent from the file.
    for (const char* added : {"HM", "KM", "KS", "FE", "EA"})
        EXPECT_FALSE(starts.contains(added)) << added << " is appended by the program";
    // Start codes are two characters of KeyAlphabet, the alphabet of the base-31 numbers.
    for (const QString& code : starts) {
        EXPECT_EQ(code.size(), 2);
        EXPECT_TRUE(KeyAlphabet.contains(code[0]) && KeyAlphabet.contains(code[1])) << code.toStdString();
    }
    // No start code begins a type code, so an ID code is never taken for a type code.
    for (qsizetype p = 1; p <= 35560; ++p)
        ASSERT_FALSE(starts.contains(Column("TYPE_", p).left(2).toUpper())) << Column("TYPE_", p).toStdString();
}

// The examples docs/DEMO-CATALOGUE.md lists.
TEST_F(GeneratedCatalogue, DocumentedProducts)
{
    const struct {
        const char* partNo;
        const char* typeCode;
        const char* kind;
    } products[] = {
        {"8100554", "LMWP-GF-10-10-K-A", ""},
        {"163489", "KVRA-32-100-KXVA-N3", ""},
        {"564212", "VTEZ-14-FB-8", "F"},
        {"197330", "VTMX-15-PN-16", "F"},
        {"547965", "CPXT-PN-8DI-8DO", "F"},
        {"9997", "NRV-1/8", ""},
        {"10000", "NRV-1/4", ""},
    };
    for (const auto& e : products) {
        // Part number to product line, then the type code and kind from that same line.
        const qsizetype p = ProductOf(e.partNo);
        ASSERT_GT(p, 0) << e.partNo;
        EXPECT_EQ(Column("TYPE_", p), e.typeCode);
        EXPECT_EQ(Column("BTN_", p), e.kind) << e.partNo;
    }
    const std::pair<const char*, const char*> typeCodes[]
        = {{"PLM-32-    -KXV-A", "X"}, {"PLM-32-100-KXV-A", ""}, {"TRBO-10-    -P-A", "X"}, {"HWK-K-18-    -", "X"},
            {"TQL-0,1", ""}, {"RDT-24DC/AC", ""}, {"CEXC-C1-MT-WD", ""}};
    for (const auto& [typeCode, k] : typeCodes) {
        // IndexOf gives the first line with this type code, so for a shared type code the first
        // product's kind is the one checked.
        const qsizetype p = T("TYPE_").IndexOf(QString::fromUtf8(typeCode));
        ASSERT_GT(p, 0) << typeCode;
        EXPECT_EQ(Column("BTN_", p), k) << typeCode;
    }
    bool rask = false, zutor = false;
    QHash<QString, int> seen;
    int shared = 0;
    for (qsizetype p = 1; p <= 35560; ++p) {
        rask |= Column("TYPE_", p).startsWith("RASK");
        zutor |= Column("TYPE_", p).startsWith("ZUTOR");
        // A type code counts once, when it reaches its second product; a third doesn't count
        // again.
        shared += ++seen[Column("TYPE_", p)] == 2;
    }
    EXPECT_TRUE(rask);
    EXPECT_TRUE(zutor);
    EXPECT_GE(shared, 1) << "a type code shared by two part numbers";

    const std::pair<const char*, const char*> members[]
        = {{"OUTDATED_CAD", "1460027"}, {"PartNoDrillTemplate", "197116"}, {"PartNo_AppDepot", "10000023"},
            {"PartNoIDCodeTool", "1317002"}, {"ZweiZeiligerIDCode", "197106"}};
    // Each documented part number must be a member of its table.
    for (const auto& [table, partNo] : members)
        EXPECT_TRUE(T(table).Contains(QString::fromUtf8(partNo))) << table << " " << partNo;
}

// The ID-code, product-key and order-number rules of docs/DEMO-CATALOGUE.md, implemented here
// from the document, applied to the documented examples.
QString Base31Decode(QStringView digits, bool* ok)
{
    // Reads the digits most significant first, each worth its index in KeyAlphabet: "10" gives 1 ×
    // 31 + 0 = 31.
    qulonglong n = 0;
    *ok = !digits.isEmpty();
    for (QChar c : digits) {
        const qsizetype v = KeyAlphabet.indexOf(c);
        // A character outside KeyAlphabet clears ok but counts as 0, so the loop still runs to the
        // end; empty input gives "0" with ok false.
        if (v < 0)
            *ok = false;
        // qulonglong wraps past 2^64, which 13 or more digits can reach; the inputs here have at
        // most six.
        n = n * 31 + qulonglong(std::max<qsizetype>(v, 0));
    }
    return QString::number(n);
}

TEST_F(GeneratedCatalogue, DocumentedIdCodesResolveToConfigurableProducts)
{
    const std::pair<const char*, const char*> idCodes[] = {{"03LY3D-M4C", "564212"}, {"04LY3D", "564212"},
        {"03LY3D-J8", "564212"}, {"326MBH-2P", "197330"}, {"50LD69-8E", "547965"}, {"YX8PBMR", "8024001"},
        {"YY8PBMR-LF", "8024001"}, {"G31F6FY-A2", "1317002"}, {"701NCM1-D", "1530502"}};
    // An ID code is a two-character start code, then the part number in base 31 up to the first
    // "-", or to the end when there is none.
    for (const auto& [idCode, partNo] : idCodes) {
        const QString code = QString::fromUtf8(idCode);
        EXPECT_TRUE(T("LBStartIDCode").Contains(code.left(2))) << idCode;
        bool ok = false;
        // For "03LY3D-M4C" the dash is at 6, so mid(2, 4) takes the four characters after the
        // start code; without a dash, length -1 takes the rest.
        const QString decoded
            = Base31Decode(QStringView(code).mid(2, code.indexOf('-') < 0 ? -1 : code.indexOf('-') - 2), &ok);
        ASSERT_TRUE(ok) << idCode;
        EXPECT_EQ(decoded, partNo) << idCode;
        // The decoded part number must be a configurable product, of kind F.
        EXPECT_EQ(Column("BTN_", ProductOf(decoded)), "F") << idCode;
    }
}

TEST_F(GeneratedCatalogue, DocumentedProductKeys)
{
    const std::pair<const char*, const char*> keys[]
        = {{"2R8T005H3VH", "163489"}, {"2R8T08RX96T", "8100554"}, {"037K00LY3DC", "564212"}};
    for (const auto& [key, partNo] : keys) {
        const QString k = QString::fromUtf8(key);
        // Ten characters and one check character.
        ASSERT_EQ(k.size(), 11);
        qulonglong sum = 0;
        // Position i weighs 2^i: a "B", index 10, at position 2 adds 40; the sum modulo 31 picks
        // the check character from KeyAlphabet.
        for (int i = 0; i < 10; ++i)
            sum += qulonglong(KeyAlphabet.indexOf(k[i])) << i;
        EXPECT_EQ(KeyAlphabet[int(sum % 31)], k[10]) << key << ": check character";
        bool ok = false;
        // Characters 4 to 9 hold the part number in base 31.
        EXPECT_EQ(Base31Decode(QStringView(k).mid(4, 6), &ok), partNo) << key;
        // Only a product of kind F must have a key that starts with a start code.
        if (Column("BTN_", ProductOf(partNo)) == "F") {
            EXPECT_TRUE(T("LBStartIDCode").Contains(k.left(2)))
                << key << ": a configurable product's key starts with its start code";
        }
    }
}

TEST_F(GeneratedCatalogue, DocumentedKeyWithWrongCheckCharacter)
{
    // The first documented key with another last character.
    const QString key = QStringLiteral("2R8T005H3VX");
    qulonglong sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += qulonglong(KeyAlphabet.indexOf(key[i])) << i;
    EXPECT_NE(KeyAlphabet[int(sum % 31)], key[10]);
}

// The reference types of the reliability data sheet of 564212, by first option letter.
TEST_F(GeneratedCatalogue, DocumentedReliabilityReferences)
{
    const std::pair<const char*, const char*> references[] = {{"8117509", "VTEZ-V-14-3/2G"},
        {"564667", "VTEZ-V-14-3/2O"}, {"564669", "VTEZ-V-14-5/2"}, {"564672", "VTEZ-V-14-5/2D"},
        {"564676", "VTEZ-V-14-5/3G"}, {"564679", "VTEZ-V-14-5/3E"}, {"564682", "VTEZ-V-14-5/3B"}};
    // Each reference part number must carry the listed type code.
    for (const auto& [partNo, typeCode] : references)
        EXPECT_EQ(Column("TYPE_", ProductOf(partNo)), typeCode) << partNo;
}

// Every type code the type-code section of docs/DEMO-CATALOGUE.md shows exists, and its table of
// length-configurable products matches the X-length tables.
TEST_F(GeneratedCatalogue, DocumentedTypeCodesExist)
{
    QFile file(QDir(QString::fromUtf8(SourceDir)).filePath("docs/DEMO-CATALOGUE.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString doc = QString::fromUtf8(file.readAll());
    // The section runs from the type-code heading to the next section's heading; both must be
    // found, the first after offset 0.
    const qsizetype from = doc.indexOf("## Type-code grammars"), to = doc.indexOf("## Configurable products");
    ASSERT_GT(from, 0);
    ASSERT_GT(to, from);
    const QString section = doc.mid(from, to - from);
    int checked = 0;
    for (const QString& line : section.split('\n')) {
        // Splitting at backticks puts the code spans at the odd indices.
        const QStringList parts = line.split('`');
        for (qsizetype i = 1; i < parts.size(); i += 2) {
            const QString code = parts[i];
            // Text without "-", starting with "-" or holding "…" is not a whole type code and is
            // skipped.
            if (!code.contains('-') || code.startsWith('-') || code.contains(QChar(0x2026)))
                continue;
            EXPECT_TRUE(T("TYPE_").Contains(code)) << code.toStdString();
            ++checked;
        }
        // "| `PLM-32-    -KXV-A` | 533099 | 1 … 5000 mm |"
        const QStringList cells = line.split('|');
        // A table row splits into five cells, the outer two empty; it must hold one code span and
        // a part number of 4 to 8 digits in its second column.
        if (cells.size() == 5 && parts.size() == 3 && Digits(cells[2].trimmed(), 4, 8)) {
            const QString partNo = cells[2].trimmed();
            EXPECT_EQ(Column("TYPE_", ProductOf(partNo)), parts[1]);
            const qsizetype x = T("X_PARTNO").IndexOf(partNo);
            ASSERT_GT(x, 0) << partNo.toStdString();
            // For the example row the range reads "1 … 5000 mm", and it must begin the third
            // column.
            const QString range
                = L("VALMIN")[x] + QString::fromUtf8(" \xE2\x80\xA6 ") + L("VALMAX")[x] + ' ' + L("UNITID")[x];
            EXPECT_TRUE(cells[3].trimmed().startsWith(range)) << range.toStdString() << " / " << cells[3].toStdString();
        }
    }
    // Keeps the test from passing when the section yields no codes.
    EXPECT_GT(checked, 60);
}

// Two runs of the generator write the same bytes, and the same as the build's catalogue.
TEST(CatalogueGenerator, IsDeterministic)
{
    const QDir built(QString::fromUtf8(GeneratedCatalogueDir));
    // The generator is found from the catalogue folder: one level up, then under
    // tools/catalogue-gen.
    const QString generator = built.absoluteFilePath("../tools/catalogue-gen/pardex-catalogue-gen");
    ASSERT_TRUE(QFile::exists(generator)) << generator.toStdString();
    QTemporaryDir first, second;
    for (const QTemporaryDir* dir : {&first, &second}) {
        const ProgramResult r
            = RunProgram(generator, {"--out", dir->path(), "--qrc", dir->filePath("catalogue.qrc")}, 120000);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    }
    const QStringList names = built.entryList(QDir::Files);
    ASSERT_GT(names.size(), 40);
    // The first run must write the same file names as the build, the .qrc included.
    EXPECT_EQ(QDir(first.path()).entryList(QDir::Files), names);
    for (const QString& name : names) {
        // The .qrc file is compared by name only.
        if (name.endsWith(".qrc"))
            continue;
        QFile a(first.filePath(name)), b(second.filePath(name)), c(built.filePath(name));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && c.open(QIODevice::ReadOnly))
            << name.toStdString();
        const QByteArray bytes = a.readAll();
        EXPECT_TRUE(bytes == b.readAll()) << name.toStdString() << " differs between two runs";
        EXPECT_TRUE(bytes == c.readAll()) << name.toStdString() << " differs from the built catalogue";
    }
}

} // namespace
} // namespace pardex::test
