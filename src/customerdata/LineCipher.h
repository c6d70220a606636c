#pragma once
// The line cipher of customer data values: a 16-bit key stream cipher over the value's bytes in
// the ANSI code page, written with the program's own 64-character alphabet (Text64), so an
// enciphered value is one printable word that survives every line rule of the file format.
//
// It keeps casual readers from a file's values; it is not strong cryptography, and files
// enciphered by one installation are readable by every installation with the same keys.

#include "customerdata/TextFile.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <optional>

namespace pardex {

enum class CipherDirection { Encipher, Decipher };

// LineCipher with 16-bit key K: each byte b becomes o = b XOR (high byte of K); then
// K := ((c + K) * 52845 + 22719) mod 65536, where c is the enciphered byte of that position (o when
// enciphering, b when deciphering).
QByteArray LineCipher(QByteArrayView bytes, quint16 key, CipherDirection direction);

// The 64 symbols of Text64: letters, digits, "-" and "_" in the program's own order. None of them
// is a blank, ";", "=", "[", "]" or "|", so enciphered values never change how a line is read.
inline constexpr char Text64Alphabet[65] = "6tsPDCZwoHzvTax8h3In7qM-bJucyW5F29pVmlUNkAjGe4KEQriXBSfYdRL0Og_1";

// Text64: bytes in groups of three, b0 + 256*b1 + 65536*b2 written as four 6-bit digits from the
// lowest; a final group of one or two bytes gives two or three symbols.
QString Text64Encode(QByteArrayView bytes);
// The inverse. A character outside the alphabet counts as digit 0 and a single symbol left over at
// the end is dropped: like a wrong key, a damaged value deciphers to unreadable text.
QByteArray Text64Decode(QStringView text);
// Whether text consists of Text64 symbols only.
bool IsText64(QStringView text);

// EncipherLine: the text in the code page, LineCipher, Text64. nullopt when a character of text
// has no byte in the code page.
std::optional<QString> EncipherLine(QStringView text, quint16 key, const AnsiCodePage& codePage);
// DecipherLine: Text64 decode, LineCipher, the bytes read in the code page.
QString DecipherLine(QStringView text, quint16 key, const AnsiCodePage& codePage);

// PartNoOffset of an integer part number n: |((|n| - 1) mod 9) - n + 1| with mod truncating
// towards zero; 9 * floor((n - 1) / 9) for n > 0, 0 for n = 0.
qint64 PartNoOffset(qint64 n);
// LineKey: (PartNoOffset(partNo) + base) mod 65536.
quint16 LineKey(qint64 base, qint64 partNo);
// A key number (as entered, or a five-digit dealer number) reduced to 16 bits.
quint16 KeyFromNumber(qint64 number);

// DeriveKeyDigits: H = sum over the characters i of (code << ((8 * i) mod 32)) computed in 32 bits
// and summed in 64 bits; H written in decimal; the digits at the 1-based positions, in the given
// order, as a number. nullopt when H has fewer than five digits or a position is out of range.
std::optional<int> DeriveKeyDigits(QStringView text, std::initializer_list<int> positions);

// The user key from the user name (positions 1, 3, 4, 5) and the domain key from the domain
// (positions 1, 3, 5, 2); the fallback when the derivation fails.
quint16 DeriveUserKey(QStringView userName, quint16 fallback);
quint16 DeriveDomainKey(QStringView userDomain, quint16 fallback);

} // namespace pardex
