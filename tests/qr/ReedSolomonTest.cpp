#include "qr/ReedSolomon.h"
#include "qr/QRTables.h"

#include <gtest/gtest.h>

#include <random>

namespace pardex::qr {
namespace {

// c(a^i) for the codeword polynomial c, coefficients highest power first.
std::uint8_t Evaluate(const std::vector<std::uint8_t>& c, std::uint8_t point)
{
    std::uint8_t value = 0;
    for (const std::uint8_t coefficient : c)
        value = GfMultiply(value, point) ^ coefficient;
    return value;
}

// The worked example of the standard: "01234567" as version 1-M.
TEST(ReedSolomon, StandardExample)
{
    const std::vector<std::uint8_t> data {
        0x10, 0x20, 0x0C, 0x56, 0x61, 0x80, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11};
    std::vector<std::uint8_t> ec(10);
    ReedSolomonEncoder(10).Encode(data, ec);
    EXPECT_EQ(ec, (std::vector<std::uint8_t> {0xA5, 0x24, 0xD4, 0xC1, 0xED, 0x36, 0xC7, 0x87, 0x2C, 0x55}));
}

TEST(ReedSolomon, FieldAndGenerator)
{
    EXPECT_EQ(GfPower(0), 1);
    EXPECT_EQ(GfPower(8), 0x1D); // x^8 = x^4 + x^3 + x^2 + 1
    EXPECT_EQ(GfPower(255), 1);
    EXPECT_EQ(GfMultiply(0x53, 0), 0);
    EXPECT_EQ(GfMultiply(2, 0x80), 0x1D);
    for (int a = 1; a < 256; ++a)
        EXPECT_EQ(GfMultiply(std::uint8_t(a), 1), a);
    // (x - 1)(x - 2) = x^2 + 3x + 2
    EXPECT_EQ(GeneratorPolynomial(2), (std::vector<std::uint8_t> {3, 2}));
}

// Every codeword of a block is a multiple of the generator: it vanishes at a^0 .. a^(n-1).
TEST(ReedSolomon, CodewordsVanishAtTheGeneratorRoots)
{
    std::mt19937 random(18004);
    for (int v = MinVersion; v <= MaxVersion; ++v) {
        const VersionLayout& layout = LevelHLayout(v);
        const int n = layout.ecCodewordsPerBlock;
        std::vector<std::uint8_t> block(size_t(layout.group1DataCodewords));
        for (auto& b : block)
            b = std::uint8_t(random());
        std::vector<std::uint8_t> ec(static_cast<size_t>(n));
        ReedSolomonEncoder(n).Encode(block, ec);
        std::vector<std::uint8_t> codeword = block;
        codeword.insert(codeword.end(), ec.begin(), ec.end());
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(Evaluate(codeword, GfPower(i)), 0) << "version " << v << ", root " << i;
    }
}

} // namespace
} // namespace pardex::qr
