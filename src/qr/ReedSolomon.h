#pragma once
// Reed-Solomon error correction over GF(256) as QR symbols use it: field polynomial
// x^8 + x^4 + x^3 + x^2 + 1 (0x11D), generator polynomial (x - a^0)(x - a^1)...(x - a^(n-1)).

#include <cstdint>
#include <span>
#include <vector>

namespace pardex::qr {

// Product of two field elements.
std::uint8_t GfMultiply(std::uint8_t a, std::uint8_t b);

// a^exponent for the primitive element a = 2.
std::uint8_t GfPower(int exponent);

// Coefficients of the generator polynomial of degree ecLength, highest power first, without the
// leading 1 (so ecLength values).
std::vector<std::uint8_t> GeneratorPolynomial(int ecLength);

// The ecLength error-correction codewords of one block of data codewords: the remainder of
// data(x) * x^ecLength divided by the generator polynomial.
class ReedSolomonEncoder {
public:
    explicit ReedSolomonEncoder(int ecLength);
    int EcLength() const { return int(m_generator.size()); }
    void Encode(std::span<const std::uint8_t> data, std::span<std::uint8_t> ec) const;

private:
    std::vector<std::uint8_t> m_generator;
};

} // namespace pardex::qr
