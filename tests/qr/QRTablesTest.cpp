// The level-H tables checked against the rules they come from: codeword arithmetic, the modules a
// symbol really has for data, the spacing rule of alignment patterns and the BCH codes of the
// format and version information.

#include "qr/QRTables.h"
#include "qr/QREncoder.h"

#include <gtest/gtest.h>

namespace pardex::qr {
namespace {

// BCH code: data followed by the remainder of data * x^checkBits divided by generator.
std::uint32_t Bch(std::uint32_t data, std::uint32_t generator, int checkBits)
{
    std::uint32_t remainder = data << checkBits;
    for (int bit = 31; bit >= checkBits; --bit) {
        if ((remainder >> bit) & 1U)
            remainder ^= generator << (bit - checkBits);
    }
    return (data << checkBits) | remainder;
}

TEST(QRTables, LayoutsAddUp)
{
    for (int v = MinVersion; v <= MaxVersion; ++v) {
        SCOPED_TRACE(v);
        const VersionLayout& layout = LevelHLayout(v);
        EXPECT_EQ(layout.version, v);
        EXPECT_EQ(layout.DataCodewords() + layout.EcCodewords(), layout.totalCodewords);
        if (layout.group2Blocks > 0)
            EXPECT_EQ(layout.group2DataCodewords, layout.group1DataCodewords + 1);
        else
            EXPECT_EQ(layout.group2DataCodewords, 0);
        // Level H: close to 30 % of the codewords correct errors.
        EXPECT_GT(layout.EcCodewords() * 100, layout.totalCodewords * 50);
    }
    EXPECT_EQ(LevelHLayout(1).DataCapacityBits(), 72);
    EXPECT_EQ(LevelHLayout(2).DataCapacityBits(), 128);
    EXPECT_EQ(LevelHLayout(3).DataCapacityBits(), 208);
    EXPECT_EQ(LevelHLayout(40).DataCapacityBits(), 10208);
}

// Every module that is not a function pattern or reserved carries a codeword bit or a remainder
// bit: so total codewords, remainder bits and alignment positions must agree with the symbol.
TEST(QRTables, CodewordsFillTheDataRegion)
{
    for (int v = MinVersion; v <= MaxVersion; ++v) {
        SCOPED_TRACE(v);
        const SymbolTemplate symbol(v);
        const VersionLayout& layout = LevelHLayout(v);
        EXPECT_EQ(int(symbol.DataModules().size()), 8 * layout.totalCodewords + layout.remainderBits);
        EXPECT_LT(layout.remainderBits, 8);
    }
}

// The rule behind the alignment table: first centre at 6, last at size - 7, v / 7 + 2 centres,
// equal even steps from the last one back (the first gap takes what is left).
TEST(QRTables, AlignmentCentresFollowTheSpacingRule)
{
    EXPECT_TRUE(AlignmentPatternCentres(1).empty());
    for (int v = 2; v <= MaxVersion; ++v) {
        SCOPED_TRACE(v);
        const auto centres = AlignmentPatternCentres(v);
        ASSERT_EQ(int(centres.size()), v / 7 + 2);
        EXPECT_EQ(centres.front(), 6);
        EXPECT_EQ(centres.back(), SymbolSize(v) - 7);
        if (centres.size() > 2) {
            const int step = centres[2] - centres[1];
            EXPECT_EQ(step % 2, 0);
            for (size_t i = 2; i < centres.size(); ++i)
                EXPECT_EQ(centres[i] - centres[i - 1], step);
        }
    }
    const std::vector<std::uint8_t> v40 {6, 30, 58, 86, 114, 142, 170};
    EXPECT_EQ(std::vector<std::uint8_t>(AlignmentPatternCentres(40).begin(), AlignmentPatternCentres(40).end()), v40);
}

TEST(QRTables, FormatInformationIsTheMaskedBchCode)
{
    for (int mask = 0; mask < MaskCount; ++mask) {
        const std::uint32_t levelHAndMask = (0b10U << 3) | std::uint32_t(mask);
        EXPECT_EQ(FormatInformation(mask), Bch(levelHAndMask, 0b10100110111, 10) ^ 0b101010000010010) << mask;
    }
    // Level H with mask 000 as the standard lists it.
    EXPECT_EQ(FormatInformation(0), 0b001011010001001);
}

TEST(QRTables, VersionInformationIsTheBchCode)
{
    for (int v = 7; v <= MaxVersion; ++v)
        EXPECT_EQ(VersionInformation(v), Bch(std::uint32_t(v), 0b1111100100101, 12)) << v;
    EXPECT_EQ(VersionInformation(7), 0b000111110010010100U);
}

} // namespace
} // namespace pardex::qr
