#pragma once
// The QR-code encoder: a text becomes a module matrix (ISO/IEC 18004, byte mode, error-correction
// level H). Each step is a function of its own so that it can be checked on its own; EncodeText
// runs them all.

#include "qr/QRMatrix.h"
#include "qr/QRTables.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace pardex::qr {

// Every CR LF becomes LF; leading and trailing blanks (spaces and control characters) go.
QString PrepareText(const QString& text);

// The bytes byte mode carries for a prepared text: one byte per character (its Latin-1 code) when
// every character is in Latin-1, else the UTF-8 form of the whole text, so that such texts survive
// the round trip through a reader.
QByteArray TextBytes(const QString& preparedText);

// The most bytes a symbol of the version holds.
int ByteCapacity(int version);

// The smallest version whose level-H data capacity holds mode indicator, character count, the
// bytes and the terminator; 0 when there are no bytes or even version 40 is too small.
int RequiredVersion(qsizetype byteCount);

// The version a symbol uses: the required one when it is 0, when AutoVersion is on or when the
// fixed version is too small; otherwise the fixed version.
int ChooseVersion(int requiredVersion, int fixedVersion, bool autoVersion);

// Mode indicator 0100, character count, the bytes, terminator 0000, filled to the version's data
// codewords with 0xEC 0x11 alternately. Empty when the bytes do not fit the version.
std::vector<std::uint8_t> DataCodewords(QByteArrayView bytes, int version);

// The codeword sequence of a symbol: the data codewords split into the version's blocks, the
// Reed-Solomon codewords of each block, data then error correction interleaved column by column.
std::vector<std::uint8_t> InterleavedCodewords(std::span<const std::uint8_t> dataCodewords, int version);

// What a module is while a symbol is built.
enum class ModuleRole : std::uint8_t { Free, Function, Reserved, Data };

// The function patterns of one version (finders with separators, timing, alignment patterns, the
// dark module), the reserved format and version areas, and the order in which the data modules are
// filled: two-module columns from the bottom right, upwards and downwards in turn, column 6
// skipped.
class SymbolTemplate {
public:
    explicit SymbolTemplate(int version);

    int Version() const { return m_version; }
    int Size() const { return m_patterns.Size(); }
    // Dark function modules; every other module light.
    const QRMatrix& Patterns() const { return m_patterns; }
    ModuleRole Role(int x, int y) const { return m_roles[size_t(y) * size_t(Size()) + size_t(x)]; }
    // Module indices (y * size + x) of the data region in placement order.
    const std::vector<std::uint32_t>& DataModules() const { return m_dataModules; }

private:
    void SetFunction(int x, int y, bool dark);
    void PlaceFinder(int centreX, int centreY);
    void PlaceAlignment(int centreX, int centreY);
    void ReserveInformationAreas();
    void CollectDataModules();

    int m_version;
    QRMatrix m_patterns;
    std::vector<ModuleRole> m_roles;
    std::vector<std::uint32_t> m_dataModules;
};

// Whether mask pattern 0..7 inverts the module in column x, row y.
bool MaskInverts(int mask, int x, int y);

// The penalty of a finished symbol under the four rules, one by one.
struct Penalties {
    int runs = 0; // each run of five or more same-coloured modules in a row or column: 3 + (length - 5)
    int blocks = 0; // each 2 x 2 block of one colour: 3
    int finderLike = 0; // each dark-light-dark-light-dark 1:1:3:1:1 pattern in a row or column with four
                        // light modules before or after it (outside the symbol counts as light): 40
    int balance = 0; // 10 for each full 5 % by which the share of dark modules deviates from 50 %

    int Total() const { return runs + blocks + finderLike + balance; }
};
Penalties PenaltiesOf(const QRMatrix& symbol);
int PenaltyScore(const QRMatrix& symbol);

// Writes both copies of the format information of a mask, and from version 7 both copies of the
// version information, into a symbol of the given version.
void WriteFormatInformation(QRMatrix& symbol, int mask);
void WriteVersionInformation(QRMatrix& symbol, int version);

// A finished symbol. A null symbol (version 0) stands for "no symbol".
struct QRSymbol {
    int version = 0;
    int mask = -1;
    QRMatrix modules;

    bool IsNull() const { return version == 0; }
    int Size() const { return modules.Size(); }
};

// Encodes bytes as a symbol of the given version. mask -1 chooses the mask with the lowest penalty
// (the lower mask number on equal scores); 0..7 forces one. A null symbol when the version is
// outside 1..40 or the bytes do not fit.
QRSymbol EncodeBytes(QByteArrayView bytes, int version, int mask = -1);

// The whole encoder: text preparation, version choice, encoding. A null symbol for an empty text or
// one too long for version 40.
QRSymbol EncodeText(const QString& text, int fixedVersion = 0, bool autoVersion = true);

} // namespace pardex::qr
