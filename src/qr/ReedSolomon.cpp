/*
 * Builds the GF(256) exponent and logarithm tables at compile time and uses them for
 * multiplication, powers, generator polynomials and the remainder division that gives each block's
 * error-correction codewords.
 */
#include "qr/ReedSolomon.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace pardex::qr {

namespace {

struct GaloisTables {
    std::array<std::uint8_t, 512> exp {}; // doubled, so exp[log a + log b] needs no reduction
    std::array<int, 256> log {};

    // Doubling x and XOR-ing 0x11D whenever bit 8 appears visits all 255 non-zero elements. log[0]
    // is never written, since zero has no logarithm, so callers test for zero first.
    constexpr GaloisTables()
    {
        int x = 1;
        for (int i = 0; i < 255; ++i) {
            exp[size_t(i)] = std::uint8_t(x);
            log[size_t(x)] = i;
            x <<= 1;
            if (x & 0x100)
                x ^= 0x11D;
        }
        for (int i = 255; i < 512; ++i)
            exp[size_t(i)] = exp[size_t(i - 255)];
    }
};

constexpr GaloisTables Gf;

} // namespace

std::uint8_t GfMultiply(std::uint8_t a, std::uint8_t b)
{
    if (a == 0 || b == 0)
        return 0;
    return Gf.exp[size_t(Gf.log[a] + Gf.log[b])];
}

std::uint8_t GfPower(int exponent)
{
    // Reducing twice keeps negative exponents in range: an exponent of -1 gives index 254.
    return Gf.exp[size_t(((exponent % 255) + 255) % 255)];
}

std::vector<std::uint8_t> GeneratorPolynomial(int ecLength)
{
    assert(ecLength > 0 && ecLength < 255);
    // Coefficients highest power first, the leading 1 included while multiplying out.
    std::vector<std::uint8_t> g {1};
    for (int i = 0; i < ecLength; ++i) {
        // g(x) * (x - a^i); in GF(2^8) minus is plus.
        const std::uint8_t root = GfPower(i);
        g.push_back(0);
        // The loop walks top down so that g[j - 1] is read before it is overwritten. With ecLength
        // 1, {1} becomes {1, 0}, then {1, 1}, and dropping the leading 1 leaves {1}.
        for (size_t j = g.size() - 1; j > 0; --j)
            g[j] ^= GfMultiply(g[j - 1], root);
    }
    g.erase(g.begin());
    return g;
}

ReedSolomonEncoder::ReedSolomonEncoder(int ecLength)
    : m_generator(GeneratorPolynomial(ecLength))
{
}

void ReedSolomonEncoder::Encode(std::span<const std::uint8_t> data, std::span<std::uint8_t> ec) const
{
    assert(ec.size() == m_generator.size());
    // Polynomial long division, keeping only the running remainder.
    std::fill(ec.begin(), ec.end(), std::uint8_t(0));
    const size_t n = m_generator.size();
    for (const std::uint8_t d : data) {
        // Each step shifts the remainder one place and subtracts factor times the generator. The
        // log sums stay below 510, inside the doubled exp table.
        const std::uint8_t factor = d ^ ec[0];
        std::copy(ec.begin() + 1, ec.end(), ec.begin());
        ec[n - 1] = 0;
        if (factor == 0)
            continue;
        const int logFactor = Gf.log[factor];
        for (size_t j = 0; j < n; ++j) {
            const std::uint8_t g = m_generator[j];
            if (g != 0)
                ec[j] ^= Gf.exp[size_t(Gf.log[g] + logFactor)];
        }
    }
}

} // namespace pardex::qr
