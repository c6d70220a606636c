/*
 * Implements the shared, copy-on-write storage of a row's nine additional-information values.
 * Reads fall back to one static empty string. Writes create the block only when there is something
 * to store, and copy it before each change. Comparison goes value by value, so an absent block
 * equals a block holding nine empty strings.
 */
#include "catalogue/ProductRecord.h"

namespace pardex {

const QString& AddInfoValues::operator[](int index) const
{
    static const QString empty;
    if (!m_values || index < 0 || index >= Count)
        return empty;
    return (*m_values)[size_t(index)];
}

void AddInfoValues::Set(int index, QString value)
{
    if (index < 0 || index >= Count)
        return;
    if (!m_values) {
        if (value.isEmpty())
            return; // nothing to store; unset reads as empty anyway
        m_values = std::make_shared<const std::array<QString, Count>>();
    }
    // Copy on write: other rows may share the block.
    auto copy = std::make_shared<std::array<QString, Count>>(*m_values);
    (*copy)[size_t(index)] = std::move(value);
    m_values = std::move(copy);
}

void AddInfoValues::SetAll(std::array<QString, Count> values)
{
    for (const QString& v : values) {
        if (!v.isEmpty()) {
            // The function returns right after this move, so the moved-from array is never read
            // again.
            m_values = std::make_shared<const std::array<QString, Count>>(std::move(values));
            return;
        }
    }
    m_values.reset();
}

bool operator==(const AddInfoValues& a, const AddInfoValues& b)
{
    for (int i = 0; i < AddInfoValues::Count; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace pardex
