#pragma once

#include <QStringView>

namespace pardex {

// The logical string order of the Windows shell: runs of decimal digits compare by their numeric
// value (leading zeros do not count), all other characters compare one by one without regard to
// case. Returns < 0, 0 or > 0. Texts that differ only in leading zeros or letter case compare equal.
int NaturalCompare(QStringView a, QStringView b);

} // namespace pardex
