#pragma once
// The two encoders of values placed into web addresses and form bodies.

#include <QString>

namespace pardex {

// A–Z, a–z, 0–9, "-", ".", "_", "~" stay; every other character becomes "%" and its code in
// upper-case hexadecimal, two digits (a blank becomes "%20", "ä" "%E4"). Characters above U+00FF
// are written as the escapes of their UTF-8 bytes.
QString UrlEncode(const QString& text);

// The text as UTF-8; bytes of A–Z, a–z, 0–9 and "!", "'", "(", ")", "*", "-", ".", "_", "~" stay,
// a blank becomes "+", every other byte "%" and two upper-case hexadecimal digits.
QString FormEncode(const QString& text);

} // namespace pardex
