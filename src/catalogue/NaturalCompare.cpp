/*
 * Compares two strings in natural order in one left-to-right pass. Where both sides are on a digit
 * it compares the whole digit run by value; otherwise it compares case-folded characters.
 */
#include "catalogue/NaturalCompare.h"

namespace pardex {

namespace {
inline bool IsDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

inline char16_t Folded(QChar c)
{
    // ASCII letters are lowered directly; other characters use Qt case folding of the single
    // UTF-16 unit.
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u;
    return c.toCaseFolded().unicode();
}
} // namespace

int NaturalCompare(QStringView a, QStringView b)
{
    const qsizetype na = a.size();
    const qsizetype nb = b.size();
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < na && j < nb) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            // Compare the two digit runs by value: skip leading zeros, then the longer run is the
            // larger number, and runs of equal length compare digit by digit.
            while (i < na && a[i] == u'0')
                ++i;
            while (j < nb && b[j] == u'0')
                ++j;
            qsizetype ea = i;
            while (ea < na && IsDigit(a[ea]))
                ++ea;
            qsizetype eb = j;
            while (eb < nb && IsDigit(b[eb]))
                ++eb;
            // Run lengths are compared after the zeros are skipped: "a2" against "a10" has runs of
            // length 1 and 2, so the result is -1, while "007" against "7" gives equal runs and
            // the loop continues.
            if (ea - i != eb - j)
                return (ea - i) < (eb - j) ? -1 : 1;
            for (; i < ea; ++i, ++j) {
                if (a[i] != b[j])
                    return a[i].unicode() < b[j].unicode() ? -1 : 1;
            }
            // Both indices already sit past their digit runs.
            continue;
        }
        const char16_t ca = Folded(a[i]);
        const char16_t cb = Folded(b[j]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    const bool restA = i < na;
    const bool restB = j < nb;
    // When one text is a prefix of the other, the one with characters left over sorts after.
    if (restA == restB)
        return 0;
    return restA ? 1 : -1;
}

} // namespace pardex
