#pragma once
// A small deterministic random-number generator for the demo catalogue.
// The standard library's distributions differ between implementations, so everything random in
// the catalogue comes from this generator: xoshiro256** seeded through SplitMix64, with our own
// reduction to ranges. Same seed, same numbers, on every platform and compiler.

#include <QByteArrayView>

#include <cstdint>
#include <utility>
#include <vector>

namespace catgen {

// FNV-1a over the bytes of a text: turns names (a family code, a table name) into seeds, so that
// every part of the catalogue draws from its own stream and a change in one part leaves the
// others' numbers unchanged.
inline std::uint64_t SeedOf(QByteArrayView text, std::uint64_t salt = 0)
{
    std::uint64_t h = 0xcbf29ce484222325ULL ^ salt;
    for (char c : text) {
        h ^= std::uint8_t(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

class Random {
public:
    explicit Random(std::uint64_t seed)
    {
        for (std::uint64_t& s : m_state) {
            seed += 0x9e3779b97f4a7c15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            s = z ^ (z >> 31);
        }
    }
    explicit Random(QByteArrayView name, std::uint64_t salt = 0)
        : Random(SeedOf(name, salt))
    {
    }

    std::uint64_t Next()
    {
        const std::uint64_t result = Rotl(m_state[1] * 5, 7) * 9;
        const std::uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = Rotl(m_state[3], 45);
        return result;
    }

    // Uniform in [0, n); n > 0. Rejection sampling keeps it unbiased.
    std::uint64_t Below(std::uint64_t n)
    {
        const std::uint64_t limit = ~std::uint64_t(0) - (~std::uint64_t(0) % n);
        std::uint64_t x;
        do
            x = Next();
        while (x >= limit);
        return x % n;
    }

    // Uniform in [lo, hi].
    int Range(int lo, int hi) { return lo + int(Below(std::uint64_t(hi - lo + 1))); }

    // True with probability perMille / 1000.
    bool Chance(int perMille) { return int(Below(1000)) < perMille; }

    template <typename T> const T& Pick(const std::vector<T>& items) { return items[Below(items.size())]; }

    template <typename T> void Shuffle(std::vector<T>& items)
    {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[Below(i)]);
    }

private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t m_state[4];
};

} // namespace catgen
