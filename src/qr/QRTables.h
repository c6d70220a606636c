#pragma once
// The fixed tables of the QR symbology (ISO/IEC 18004) that the encoder needs, for error-correction
// level H, the only level the program writes: codeword counts and block structure, remainder bits,
// alignment-pattern positions, and the format- and version-information bit strings.

#include <cstdint>
#include <span>

namespace pardex::qr {

inline constexpr int MinVersion = 1;
inline constexpr int MaxVersion = 40;
inline constexpr int MaskCount = 8;

// Modules per side of a symbol of the given version.
constexpr int SymbolSize(int version)
{
    return 4 * version + 17;
}

// Width of the byte-mode character-count field.
constexpr int CharacterCountBits(int version)
{
    return version <= 9 ? 8 : 16;
}

// Codeword layout of one version at level H. The data codewords are split into group-1 blocks,
// followed by group-2 blocks that hold one data codeword more; every block carries the same
// number of error-correction codewords.
struct VersionLayout {
    int version;
    int totalCodewords;
    int ecCodewordsPerBlock;
    int group1Blocks;
    int group1DataCodewords; // per block
    int group2Blocks;
    int group2DataCodewords; // per block; 0 when there is no group 2
    int remainderBits;

    int Blocks() const { return group1Blocks + group2Blocks; }
    int DataCodewords() const { return group1Blocks * group1DataCodewords + group2Blocks * group2DataCodewords; }
    int EcCodewords() const { return Blocks() * ecCodewordsPerBlock; }
    int DataCapacityBits() const { return 8 * DataCodewords(); }
};

// The level-H layout of a version in 1..40.
const VersionLayout& LevelHLayout(int version);

// Row/column coordinates of the alignment-pattern centres of a version (empty for version 1).
// Patterns sit at every combination of two of them, except where a finder pattern is.
std::span<const std::uint8_t> AlignmentPatternCentres(int version);

// The 15-bit format information for level H and a mask pattern 0..7, already masked with
// 101010000010010; bit 14 is the first bit of the string.
std::uint16_t FormatInformation(int mask);

// The 18-bit version information of a version in 7..40; bit 17 is the first bit of the string.
std::uint32_t VersionInformation(int version);

} // namespace pardex::qr
