// The encoder step by step: text preparation, version choice, data codewords, interleaving,
// function patterns, the penalty rules and the mask choice, format and version information.
// Everything here is what a reader would forgive or cannot see; QRRoundTripTest reads the symbols.

#include "qr/QREncoder.h"
#include "qr/ReedSolomon.h"

#include <gtest/gtest.h>

#include <string>

namespace pardex::qr {
namespace {

QRMatrix FromRows(const std::vector<std::string>& rows)
{
    QRMatrix m(int(rows.size()));
    for (int y = 0; y < m.Size(); ++y) {
        for (int x = 0; x < m.Size(); ++x)
            m.Set(x, y, rows[size_t(y)][size_t(x)] == '1');
    }
    return m;
}

// The four rules written as plainly as possible, to check the fast implementation against.
int PlainPenalty(const QRMatrix& m)
{
    const int n = m.Size();
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) {
        std::string row, column;
        for (int j = 0; j < n; ++j) {
            row += m.Dark(j, i) ? '1' : '0';
            column += m.Dark(i, j) ? '1' : '0';
        }
        lines.push_back(row);
        lines.push_back(column);
    }
    int score = 0;
    for (const std::string& line : lines) {
        for (size_t i = 0; i < line.size();) {
            size_t j = i;
            while (j < line.size() && line[j] == line[i])
                ++j;
            if (j - i >= 5)
                score += 3 + int(j - i) - 5;
            i = j;
        }
        const std::string padded = "0000" + line + "0000"; // the quiet zone is light
        for (size_t p = padded.find("1011101"); p != std::string::npos; p = padded.find("1011101", p + 1)) {
            if (padded.compare(p - 4, 4, "0000") == 0 || padded.compare(p + 7, 4, "0000") == 0)
                score += 40;
        }
    }
    int dark = 0;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            dark += m.Dark(x, y);
            if (x + 1 < n && y + 1 < n && m.Dark(x, y) == m.Dark(x + 1, y) && m.Dark(x, y) == m.Dark(x, y + 1)
                && m.Dark(x, y) == m.Dark(x + 1, y + 1))
                score += 3;
        }
    }
    const int total = n * n;
    int k = 0;
    while (std::abs(100 * dark - 50 * total) >= 5 * (k + 1) * total)
        ++k;
    return score + 10 * k;
}

TEST(QREncoder, PrepareText)
{
    // clang-format off
    const struct {
        QString in, out;
    } cases[] = {
        {"https://www.orvex.example/", "https://www.orvex.example/"},
        {"  Orvex 1234  ", "Orvex 1234"},
        {"\r\nline 1\r\nline 2\r\n", "line 1\nline 2"},
        {"a\rb\nc", "a\rb\nc"},  // only CR LF pairs change
        {"\t x \n", "x"},
        {"   ", ""},
        {"", ""},
        {QString::fromUtf8("\u00A0x\u00A0"), QString::fromUtf8("\u00A0x\u00A0")},  // no-break space is text
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(PrepareText(c.in), c.out) << c.in.toStdString();
}

TEST(QREncoder, TextBytesAreLatin1OrElseUtf8)
{
    EXPECT_EQ(TextBytes("Orvex"), QByteArray("Orvex"));
    EXPECT_EQ(TextBytes(QString::fromUtf8("Grüße")), QByteArray("Gr\xFC\xDF\x65"));
    EXPECT_EQ(TextBytes(QString::fromUtf8("Köln €")), QByteArray("K\xC3\xB6ln \xE2\x82\xAC"));
    EXPECT_EQ(TextBytes(QString::fromUtf8("東京")), QByteArray("\xE6\x9D\xB1\xE4\xBA\xAC"));
}

// Byte-mode capacities of level H as the standard's capacity table lists them.
TEST(QREncoder, ByteCapacityAndRequiredVersion)
{
    const int capacity[MaxVersion]
        = {7, 14, 24, 34, 44, 58, 64, 84, 98, 119, 137, 155, 177, 194, 220, 250, 280, 310, 338, 382, 403, 439, 461, 511,
            535, 593, 625, 658, 698, 742, 790, 842, 898, 958, 983, 1051, 1093, 1139, 1219, 1273};
    for (int v = MinVersion; v <= MaxVersion; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(ByteCapacity(v), capacity[v - 1]);
        EXPECT_EQ(RequiredVersion(capacity[v - 1]), v);
        EXPECT_EQ(RequiredVersion(capacity[v - 1] + 1), v == MaxVersion ? 0 : v + 1);
    }
    EXPECT_EQ(RequiredVersion(0), 0);
    EXPECT_EQ(RequiredVersion(1), 1);
    // A 16-character URL needs 8 * 16 + 8 + 8 = 144 bits: version 2 holds 128, version 3 208.
    EXPECT_EQ(RequiredVersion(16), 3);
    EXPECT_EQ(RequiredVersion(1000000), 0);
}

TEST(QREncoder, ChooseVersion)
{
    const struct {
        int required, fixed;
        bool autoVersion;
        int used;
    } cases[] = {
        {1, 10, false, 10}, // fixed version larger than needed
        {12, 10, false, 12}, // fixed version too small: the required one
        {1, 10, true, 1}, // AutoVersion wins
        {0, 10, false, 0}, // empty or too long: no symbol
        {3, 0, false, 3},
        {40, 40, false, 40},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseVersion(c.required, c.fixed, c.autoVersion), c.used)
            << c.required << " " << c.fixed << " " << c.autoVersion;

    EXPECT_EQ(EncodeText("Orvex", 10, false).version, 10);
    EXPECT_EQ(EncodeText("Orvex", 10, true).version, 1);
    EXPECT_EQ(EncodeText(QString(150, 'x'), 10, false).version, 12);
}

TEST(QREncoder, DataCodewords)
{
    // 0100 | 00000001 | 01000001 | 0000, then 0xEC 0x11 ... up to version 1's nine codewords.
    EXPECT_EQ(
        DataCodewords("A", 1), (std::vector<std::uint8_t> {0x40, 0x14, 0x10, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11}));
    // From version 10 the count takes 16 bits.
    const std::vector<std::uint8_t> v10 = DataCodewords("AB", 10);
    ASSERT_EQ(v10.size(), 122u);
    EXPECT_EQ(std::vector<std::uint8_t>(v10.begin(), v10.begin() + 7),
        (std::vector<std::uint8_t> {0x40, 0x00, 0x24, 0x14, 0x20, 0xEC, 0x11}));
    EXPECT_EQ(v10.back(), 0xEC); // 117 pad codewords, the last an odd one
    // Exactly full: no pad codeword at all.
    const std::vector<std::uint8_t> full = DataCodewords(QByteArray(7, 'z'), 1);
    ASSERT_EQ(full.size(), 9u);
    EXPECT_EQ(full.back(), 0xA0); // last four bits of 'z' (1010) and the terminator
    EXPECT_TRUE(DataCodewords(QByteArray(8, 'z'), 1).empty());
    EXPECT_TRUE(DataCodewords("A", 0).empty());
    EXPECT_TRUE(DataCodewords("A", 41).empty());
}

// Version 5-H: two blocks of 11 and two of 12 data codewords, 22 error-correction codewords each.
TEST(QREncoder, InterleavesBlocksColumnByColumn)
{
    std::vector<std::uint8_t> data(46);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = std::uint8_t(i);
    const std::vector<std::uint8_t> all = InterleavedCodewords(data, 5);
    ASSERT_EQ(all.size(), 134u);
    const std::vector<std::uint8_t> head(all.begin(), all.begin() + 8);
    EXPECT_EQ(head, (std::vector<std::uint8_t> {0, 11, 22, 34, 1, 12, 23, 35}));
    const std::vector<std::uint8_t> tail(all.begin() + 40, all.begin() + 46);
    EXPECT_EQ(tail, (std::vector<std::uint8_t> {10, 21, 32, 44, 33, 45})); // group 2's extra codewords last

    // The error-correction part: codeword i of every block in turn.
    const size_t starts[4] = {0, 11, 22, 34};
    const size_t lengths[4] = {11, 11, 12, 12};
    for (size_t b = 0; b < 4; ++b) {
        std::vector<std::uint8_t> ec(22);
        ReedSolomonEncoder(22).Encode(std::span(data).subspan(starts[b], lengths[b]), ec);
        for (size_t i = 0; i < 22; ++i)
            EXPECT_EQ(all[46 + 4 * i + b], ec[i]) << "block " << b << ", codeword " << i;
    }
}

TEST(QREncoder, FunctionPatterns)
{
    for (int v : {1, 2, 7, 40}) {
        SCOPED_TRACE(v);
        const SymbolTemplate t(v);
        const int n = t.Size();
        ASSERT_EQ(n, 4 * v + 17);
        const QRMatrix& p = t.Patterns();
        // Finder rings: dark 7 x 7 border, light ring, dark 3 x 3 core, light separator.
        for (const auto& [cx, cy] : {std::pair {3, 3}, std::pair {n - 4, 3}, std::pair {3, n - 4}}) {
            EXPECT_TRUE(p.Dark(cx, cy));
            EXPECT_TRUE(p.Dark(cx - 1, cy + 1));
            EXPECT_FALSE(p.Dark(cx - 2, cy));
            EXPECT_TRUE(p.Dark(cx - 3, cy - 3));
            EXPECT_TRUE(p.Dark(cx + 3, cy));
        }
        EXPECT_FALSE(p.Dark(7, 7));
        EXPECT_FALSE(p.Dark(n - 8, 7));
        EXPECT_FALSE(p.Dark(7, n - 8));
        for (int i = 8; i < n - 8; ++i) {
            EXPECT_EQ(p.Dark(i, 6), i % 2 == 0) << i;
            EXPECT_EQ(p.Dark(6, i), i % 2 == 0) << i;
        }
        EXPECT_TRUE(p.Dark(8, n - 8)); // the dark module
        EXPECT_EQ(t.Role(8, n - 8), ModuleRole::Function);
        EXPECT_EQ(t.Role(8, 0), ModuleRole::Reserved);
        EXPECT_EQ(t.Role(n - 1, 8), ModuleRole::Reserved);
        EXPECT_EQ(t.Role(0, n - 11), v >= 7 ? ModuleRole::Reserved : ModuleRole::Data);
        if (v >= 2) { // the alignment pattern nearest the bottom-right corner
            EXPECT_TRUE(p.Dark(n - 7, n - 7));
            EXPECT_FALSE(p.Dark(n - 6, n - 7));
            EXPECT_TRUE(p.Dark(n - 5, n - 5));
            EXPECT_EQ(t.Role(n - 9, n - 9), ModuleRole::Function);
        }
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x)
                ASSERT_NE(t.Role(x, y), ModuleRole::Free) << x << "," << y;
        }
        // Placement starts in the bottom-right corner, right module first, going up.
        const auto& order = t.DataModules();
        const auto at = [n](int x, int y) { return std::uint32_t(y * n + x); };
        EXPECT_EQ(order[0], at(n - 1, n - 1));
        EXPECT_EQ(order[1], at(n - 2, n - 1));
        EXPECT_EQ(order[2], at(n - 1, n - 2));
        // Column 6 never holds data.
        for (const std::uint32_t index : order)
            ASSERT_NE(int(index) % n, 6);
    }
    // Version 1: the first column pair runs up to row 9, then the next pair comes down.
    const SymbolTemplate v1(1);
    EXPECT_EQ(v1.DataModules()[2 * 12 - 1], std::uint32_t(9 * 21 + 19));
    EXPECT_EQ(v1.DataModules()[2 * 12], std::uint32_t(9 * 21 + 18));
}

TEST(QREncoder, PenaltyRules)
{
    // Five light modules in each row and column, sixteen light 2 x 2 blocks, no dark module.
    const Penalties light = PenaltiesOf(QRMatrix(5));
    EXPECT_EQ(light.runs, 10 * 3);
    EXPECT_EQ(light.blocks, 16 * 3);
    EXPECT_EQ(light.finderLike, 0);
    EXPECT_EQ(light.balance, 100);

    const Penalties checkerboard = PenaltiesOf(FromRows({"010101", "101010", "010101", "101010", "010101", "101010"}));
    EXPECT_EQ(checkerboard.Total(), 0);

    // A run of seven: 3 + 2.
    EXPECT_EQ(
        PenaltiesOf(FromRows({"1111111", "0101010", "1010101", "0101010", "1010101", "0101010", "1010101"})).runs, 5);

    // 1:1:3:1:1 with light modules after it: one pattern, counted once though light lies on both
    // sides (the symbol's edge counts as light). Columns hold no pattern.
    const std::string zeros(11, '0');
    std::vector<std::string> rows(11, zeros);
    rows[5] = "10111010000";
    EXPECT_EQ(PenaltiesOf(FromRows(rows)).finderLike, 40);
    rows[5] = "00001011101";
    EXPECT_EQ(PenaltiesOf(FromRows(rows)).finderLike, 40);
    // Dark modules within four on both sides: no finder-like pattern.
    std::vector<std::string> crowded(13, std::string(13, '0'));
    crowded[6] = "1001011101001";
    EXPECT_EQ(PenaltiesOf(FromRows(crowded)).finderLike, 0);
    crowded[6] = "1000010111010"; // light run of four before it
    EXPECT_EQ(PenaltiesOf(FromRows(crowded)).finderLike, 40);

    // Balance: 10 per full 5 % away from 50 %.
    const struct {
        int dark, score;
    } shares[] = {{50, 0}, {54, 0}, {55, 10}, {46, 0}, {45, 10}, {44, 10}, {60, 20}, {39, 20}, {100, 100}};
    for (const auto& s : shares) {
        QRMatrix m(10);
        for (int i = 0; i < s.dark; ++i)
            m.Set(i % 10, i / 10, true);
        EXPECT_EQ(PenaltiesOf(m).balance, s.score) << s.dark << " % dark";
    }
}

// The symbols each mask makes, scored by the plain rules: the encoder takes the lowest score and,
// on equal scores, the lower mask number.
TEST(QREncoder, ChoosesTheMaskWithTheLowestPenalty)
{
    std::vector<QByteArray> texts {"ORVEX-142", "ORVEX-148", "ORVEX-243"}; // two masks share the best score
    for (int i = 0; i < 20; ++i)
        texts.push_back("https://www.orvex.example/p/" + QByteArray::number(i * 7919) + QByteArray(i * 50, 'x'));
    int ties = 0;
    for (const QByteArray& text : texts) {
        const int version = RequiredVersion(text.size());
        const QRSymbol chosen = EncodeBytes(text, version);
        int best = -1, bestScore = 0, bestCount = 0;
        for (int mask = 0; mask < MaskCount; ++mask) {
            const QRSymbol candidate = EncodeBytes(text, version, mask);
            ASSERT_EQ(candidate.mask, mask);
            const int score = PlainPenalty(candidate.modules);
            ASSERT_EQ(PenaltyScore(candidate.modules), score) << text.toStdString() << " mask " << mask;
            if (best < 0 || score < bestScore) {
                best = mask;
                bestScore = score;
                bestCount = 1;
            } else if (score == bestScore) {
                ++bestCount;
            }
        }
        EXPECT_EQ(chosen.mask, best) << text.toStdString();
        EXPECT_EQ(chosen.modules, EncodeBytes(text, version, best).modules);
        ties += bestCount > 1;
    }
    EXPECT_GT(ties, 0) << "no text with two best masks: the tie rule went untested";
}

// Masks chosen for a few texts, pinned so that a change in the scoring shows.
TEST(QREncoder, PinnedMasks)
{
    const struct {
        const char* text;
        int version, mask;
    } cases[] = {
        {"https://www.orvex.example/de/de/a/163489/", 5, 3}, {"ORVEX-142", 2, 3}, // masks 3 and 4 score 1183
        {"ORVEX-148", 2, 2}, // masks 2 and 7 score 1172
        {"ORVEX-243", 2, 1}, // masks 1 and 7 score 1207
    };
    for (const auto& c : cases) {
        const QRSymbol symbol = EncodeText(QString::fromLatin1(c.text));
        EXPECT_EQ(symbol.version, c.version) << c.text;
        EXPECT_EQ(symbol.mask, c.mask) << c.text;
    }
}

// Both copies of the format information, read where the standard puts them: bit 14 first.
TEST(QREncoder, FormatAndVersionInformation)
{
    for (int v : {1, 6, 7, 21, 40}) {
        const QRSymbol symbol = EncodeText(QString(ByteCapacity(v), 'q'));
        ASSERT_EQ(symbol.version, v);
        const QRMatrix& m = symbol.modules;
        const int n = m.Size();
        const std::pair<int, int> first[15] = {{0, 8}, {1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8}, {7, 8}, {8, 8}, {8, 7},
            {8, 5}, {8, 4}, {8, 3}, {8, 2}, {8, 1}, {8, 0}};
        std::uint16_t copy1 = 0, copy2 = 0;
        for (int i = 0; i < 15; ++i) {
            copy1 = std::uint16_t(copy1 << 1 | m.Dark(first[i].first, first[i].second));
            const bool bit = i < 7 ? m.Dark(8, n - 1 - i) : m.Dark(n - 8 + (i - 7), 8);
            copy2 = std::uint16_t(copy2 << 1 | bit);
        }
        EXPECT_EQ(copy1, FormatInformation(symbol.mask)) << v;
        EXPECT_EQ(copy2, FormatInformation(symbol.mask)) << v;
        // Unmasked, the first five bits are level H (10) and the mask number.
        EXPECT_EQ((copy1 ^ 0b101010000010010) >> 10, (0b10 << 3) | symbol.mask) << v;

        if (v < 7)
            continue;
        std::uint32_t bottomLeft = 0, topRight = 0;
        for (int i = 17; i >= 0; --i) {
            bottomLeft = bottomLeft << 1 | std::uint32_t(m.Dark(i / 3, n - 11 + i % 3));
            topRight = topRight << 1 | std::uint32_t(m.Dark(n - 11 + i % 3, i / 3));
        }
        EXPECT_EQ(bottomLeft, VersionInformation(v));
        EXPECT_EQ(topRight, VersionInformation(v));
        EXPECT_EQ(bottomLeft >> 12, std::uint32_t(v));
    }
}

TEST(QREncoder, NoSymbol)
{
    EXPECT_TRUE(EncodeText("").IsNull());
    EXPECT_TRUE(EncodeText(" \r\n\t ").IsNull());
    EXPECT_FALSE(EncodeText(QString(1273, 'x')).IsNull());
    EXPECT_TRUE(EncodeText(QString(1274, 'x')).IsNull());
    // Trimmed before counting: the blanks do not make it too long.
    EXPECT_FALSE(EncodeText(QString(1273, 'x') + "   ").IsNull());
    // Characters outside Latin-1 count in UTF-8 bytes: 425 x 3 bytes is too long.
    EXPECT_TRUE(EncodeText(QString(425, QChar(0x6771))).IsNull());
    EXPECT_EQ(EncodeText(QString(424, QChar(0x6771))).version, 40);
    EXPECT_TRUE(EncodeBytes("x", 0).IsNull());
    EXPECT_TRUE(EncodeBytes("x", 41).IsNull());
    EXPECT_TRUE(EncodeBytes(QByteArray(8, 'x'), 1).IsNull());
}

TEST(QREncoder, CrLfAndBlanksDoNotChangeTheSymbol)
{
    EXPECT_EQ(EncodeText("  line 1\r\nline 2\r\n").modules, EncodeText("line 1\nline 2").modules);
}

} // namespace
} // namespace pardex::qr
