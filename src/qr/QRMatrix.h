#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pardex::qr {

// A square grid of modules stored row by row; x is the column, y the row, (0, 0) the top left.
class QRMatrix {
public:
    QRMatrix() = default;
    explicit QRMatrix(int size)
        : m_size(size)
        , m_modules(std::size_t(size) * std::size_t(size), 0)
    {
    }

    int Size() const { return m_size; }
    bool IsEmpty() const { return m_size == 0; }
    bool Dark(int x, int y) const { return m_modules[Index(x, y)] != 0; }
    void Set(int x, int y, bool dark) { m_modules[Index(x, y)] = dark ? 1 : 0; }
    void Flip(int x, int y) { m_modules[Index(x, y)] ^= 1; }
    // One byte per module, 1 = dark, row by row.
    const std::vector<std::uint8_t>& Modules() const { return m_modules; }
    std::vector<std::uint8_t>& Modules() { return m_modules; }

    bool operator==(const QRMatrix&) const = default;

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(m_size) + std::size_t(x); }

    int m_size = 0;
    std::vector<std::uint8_t> m_modules;
};

} // namespace pardex::qr
