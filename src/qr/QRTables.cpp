/*
 * Serves the level-H constants of QR symbols from compile-time tables indexed by version or mask:
 * a codeword layout per version, the alignment-pattern centre coordinates, the masked
 * format-information strings and the version-information strings. Each accessor checks its
 * argument only with an assert, so in release builds a caller must keep version in
 * MinVersion..MaxVersion (7..MaxVersion for version information) and mask in 0..MaskCount-1
 * itself.
 */
#include "qr/QRTables.h"

#include <array>
#include <cassert>

namespace pardex::qr {

namespace {

// Level H of the error-correction characteristics table: version, total codewords, error-correction
// codewords per block, group-1 blocks and their data codewords, group-2 blocks and their data
// codewords, and the remainder bits that fill the last modules of the data region.
constexpr std::array<VersionLayout, MaxVersion> LevelH = {{
    {1, 26, 17, 1, 9, 0, 0, 0},
    {2, 44, 28, 1, 16, 0, 0, 7},
    {3, 70, 22, 2, 13, 0, 0, 7},
    {4, 100, 16, 4, 9, 0, 0, 7},
    {5, 134, 22, 2, 11, 2, 12, 7},
    {6, 172, 28, 4, 15, 0, 0, 7},
    {7, 196, 26, 4, 13, 1, 14, 0},
    {8, 242, 26, 4, 14, 2, 15, 0},
    {9, 292, 24, 4, 12, 4, 13, 0},
    {10, 346, 28, 6, 15, 2, 16, 0},
    {11, 404, 24, 3, 12, 8, 13, 0},
    {12, 466, 28, 7, 14, 4, 15, 0},
    {13, 532, 22, 12, 11, 4, 12, 0},
    {14, 581, 24, 11, 12, 5, 13, 3},
    {15, 655, 24, 11, 12, 7, 13, 3},
    {16, 733, 30, 3, 15, 13, 16, 3},
    {17, 815, 28, 2, 14, 17, 15, 3},
    {18, 901, 28, 2, 14, 19, 15, 3},
    {19, 991, 26, 9, 13, 16, 14, 3},
    {20, 1085, 28, 15, 15, 10, 16, 3},
    {21, 1156, 30, 19, 16, 6, 17, 4},
    {22, 1258, 24, 34, 13, 0, 0, 4},
    {23, 1364, 30, 16, 15, 14, 16, 4},
    {24, 1474, 30, 30, 16, 2, 17, 4},
    {25, 1588, 30, 22, 15, 13, 16, 4},
    {26, 1706, 30, 33, 16, 4, 17, 4},
    {27, 1828, 30, 12, 15, 28, 16, 4},
    {28, 1921, 30, 11, 15, 31, 16, 3},
    {29, 2051, 30, 19, 15, 26, 16, 3},
    {30, 2185, 30, 23, 15, 25, 16, 3},
    {31, 2323, 30, 23, 15, 28, 16, 3},
    {32, 2465, 30, 19, 15, 35, 16, 3},
    {33, 2611, 30, 11, 15, 46, 16, 3},
    {34, 2761, 30, 59, 16, 1, 17, 3},
    {35, 2876, 30, 22, 15, 41, 16, 0},
    {36, 3034, 30, 2, 15, 64, 16, 0},
    {37, 3196, 30, 24, 15, 46, 16, 0},
    {38, 3362, 30, 42, 15, 32, 16, 0},
    {39, 3532, 30, 10, 15, 67, 16, 0},
    {40, 3706, 30, 20, 15, 61, 16, 0},
}};

// Row/column coordinates of the alignment-pattern centres, versions 1..40 (0 ends a row).
constexpr std::uint8_t AlignmentCentres[MaxVersion][8] = {
    {},
    {6, 18},
    {6, 22},
    {6, 26},
    {6, 30},
    {6, 34},
    {6, 22, 38},
    {6, 24, 42},
    {6, 26, 46},
    {6, 28, 50},
    {6, 30, 54},
    {6, 32, 58},
    {6, 34, 62},
    {6, 26, 46, 66},
    {6, 26, 48, 70},
    {6, 26, 50, 74},
    {6, 30, 54, 78},
    {6, 30, 56, 82},
    {6, 30, 58, 86},
    {6, 34, 62, 90},
    {6, 28, 50, 72, 94},
    {6, 26, 50, 74, 98},
    {6, 30, 54, 78, 102},
    {6, 28, 54, 80, 106},
    {6, 32, 58, 84, 110},
    {6, 30, 58, 86, 114},
    {6, 34, 62, 90, 118},
    {6, 26, 50, 74, 98, 122},
    {6, 30, 54, 78, 102, 126},
    {6, 26, 52, 78, 104, 130},
    {6, 30, 56, 82, 108, 134},
    {6, 34, 60, 86, 112, 138},
    {6, 30, 58, 86, 114, 142},
    {6, 34, 62, 90, 118, 146},
    {6, 30, 54, 78, 102, 126, 150},
    {6, 24, 50, 76, 102, 128, 154},
    {6, 28, 54, 80, 106, 132, 158},
    {6, 32, 58, 84, 110, 136, 162},
    {6, 26, 54, 82, 110, 138, 166},
    {6, 30, 58, 86, 114, 142, 170},
};

// Format information of level H (indicator 10) with mask patterns 000..111, BCH(15,5)-coded and
// masked.
// clang-format off
constexpr std::uint16_t LevelHFormat[MaskCount] = {
    0b001011010001001, 0b001001110111110, 0b001110011100111, 0b001100111010000,
    0b000011101100010, 0b000001001010101, 0b000110100001100, 0b000100000111011,
};

// Version information of versions 7..40, BCH(18,6)-coded.
constexpr std::uint32_t VersionInfo[MaxVersion - 6] = {
    0x07C94, 0x085BC, 0x09A99, 0x0A4D3, 0x0BBF6, 0x0C762, 0x0D847, 0x0E60D, 0x0F928, 0x10B78, 0x1145D, 0x12A17,
    0x13532, 0x149A6, 0x15683, 0x168C9, 0x177EC, 0x18EC4, 0x191E1, 0x1AFAB, 0x1B08E, 0x1CC1A, 0x1D33F, 0x1ED75,
    0x1F250, 0x209D5, 0x216F0, 0x228BA, 0x2379F, 0x24B0B, 0x2542E, 0x26A64, 0x27541, 0x28C69,
};
// clang-format on

} // namespace

// Rows are stored in version order, so version v is at index v - 1. For version 5 the row gives 2
// blocks of 11 and 2 blocks of 12 data codewords, 46 in all, plus 4 blocks of 22 error-correction
// codewords, 88 in all, which add up to its 134 total codewords.
const VersionLayout& LevelHLayout(int version)
{
    assert(version >= MinVersion && version <= MaxVersion);
    return LevelH[size_t(version - 1)];
}

std::span<const std::uint8_t> AlignmentPatternCentres(int version)
{
    assert(version >= MinVersion && version <= MaxVersion);
    // Unused trailing entries of a row are zero, and no centre coordinate is zero, so the row's
    // length is the count of its leading non-zero entries. The count also stops at 8, the row
    // width. Version 1's row is all zero and gives an empty span; version 7's row gives three
    // values, 6, 22 and 38.
    const std::uint8_t* row = AlignmentCentres[version - 1];
    size_t count = 0;
    while (count < 8 && row[count] != 0)
        ++count;
    return {row, count};
}

std::uint16_t FormatInformation(int mask)
{
    assert(mask >= 0 && mask < MaskCount);
    // The table is ordered by mask pattern, so the mask number is the index as it stands.
    return LevelHFormat[mask];
}

std::uint32_t VersionInformation(int version)
{
    assert(version >= 7 && version <= MaxVersion);
    // The table starts at version 7 because smaller versions carry no version information, so
    // version v is at index v - 7. Its 34 entries cover versions 7 to 40.
    return VersionInfo[version - 7];
}

} // namespace pardex::qr
