#include "qr/QREncoder.h"

#include "qr/ReedSolomon.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <limits>

namespace pardex::qr {

namespace {

constexpr int ModeIndicatorByte = 0b0100;
constexpr int TerminatorBits = 4;
constexpr std::uint8_t PadCodewords[2] = {0xEC, 0x11};

// Appends bits, most significant first, to a growing codeword sequence.
class BitWriter {
public:
    void Append(std::uint32_t value, int bitCount)
    {
        for (int i = bitCount - 1; i >= 0; --i) {
            if (m_bits % 8 == 0)
                m_bytes.push_back(0);
            if ((value >> i) & 1U)
                m_bytes.back() |= std::uint8_t(0x80U >> (m_bits % 8));
            ++m_bits;
        }
    }
    int Bits() const { return m_bits; }
    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
    int m_bits = 0;
};

int BitsNeeded(qsizetype byteCount, int version)
{
    return 4 + CharacterCountBits(version) + 8 * int(byteCount) + TerminatorBits;
}

bool IsBlank(QChar c)
{
    return c.unicode() <= 0x20;
}

} // namespace

QString PrepareText(const QString& text)
{
    QString prepared = text;
    prepared.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    qsizetype begin = 0;
    qsizetype end = prepared.size();
    while (begin < end && IsBlank(prepared[begin]))
        ++begin;
    while (end > begin && IsBlank(prepared[end - 1]))
        --end;
    return prepared.mid(begin, end - begin);
}

QByteArray TextBytes(const QString& preparedText)
{
    const bool latin1
        = std::all_of(preparedText.begin(), preparedText.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    return latin1 ? preparedText.toLatin1() : preparedText.toUtf8();
}

int ByteCapacity(int version)
{
    return (LevelHLayout(version).DataCapacityBits() - BitsNeeded(0, version)) / 8;
}

int RequiredVersion(qsizetype byteCount)
{
    // More bytes than the largest symbol holds would also overflow the bit arithmetic below.
    if (byteCount <= 0 || byteCount > LevelHLayout(MaxVersion).DataCodewords())
        return 0;
    for (int version = MinVersion; version <= MaxVersion; ++version) {
        if (LevelHLayout(version).DataCapacityBits() >= BitsNeeded(byteCount, version))
            return version;
    }
    return 0;
}

int ChooseVersion(int requiredVersion, int fixedVersion, bool autoVersion)
{
    if (fixedVersion < requiredVersion || autoVersion || requiredVersion == 0)
        return requiredVersion;
    return fixedVersion;
}

std::vector<std::uint8_t> DataCodewords(QByteArrayView bytes, int version)
{
    if (version < MinVersion || version > MaxVersion)
        return {};
    const VersionLayout& layout = LevelHLayout(version);
    if (bytes.size() > layout.DataCodewords() || BitsNeeded(bytes.size(), version) > layout.DataCapacityBits())
        return {};
    BitWriter writer;
    writer.Append(ModeIndicatorByte, 4);
    writer.Append(std::uint32_t(bytes.size()), CharacterCountBits(version));
    for (const char byte : bytes)
        writer.Append(std::uint8_t(byte), 8);
    writer.Append(0, TerminatorBits);
    // Mode, count and terminator take 16 or 24 bits, so byte mode always ends on a codeword edge.
    assert(writer.Bits() % 8 == 0);
    for (int i = 0; writer.Bits() < layout.DataCapacityBits(); ++i)
        writer.Append(PadCodewords[i % 2], 8);
    return writer.Take();
}

std::vector<std::uint8_t> InterleavedCodewords(std::span<const std::uint8_t> dataCodewords, int version)
{
    const VersionLayout& layout = LevelHLayout(version);
    assert(int(dataCodewords.size()) == layout.DataCodewords());
    const int blocks = layout.Blocks();
    const int ecLength = layout.ecCodewordsPerBlock;
    const ReedSolomonEncoder rs(ecLength);

    std::vector<std::span<const std::uint8_t>> data(size_t(blocks), std::span<const std::uint8_t> {});
    std::vector<std::uint8_t> ec(size_t(blocks) * size_t(ecLength));
    size_t offset = 0;
    for (int b = 0; b < blocks; ++b) {
        const size_t length = size_t(b < layout.group1Blocks ? layout.group1DataCodewords : layout.group2DataCodewords);
        data[size_t(b)] = dataCodewords.subspan(offset, length);
        offset += length;
        rs.Encode(data[size_t(b)], std::span(ec).subspan(size_t(b) * size_t(ecLength), size_t(ecLength)));
    }

    std::vector<std::uint8_t> result;
    result.reserve(size_t(layout.totalCodewords));
    const size_t longest = size_t(std::max(layout.group1DataCodewords, layout.group2DataCodewords));
    for (size_t i = 0; i < longest; ++i) {
        for (const auto& block : data) {
            if (i < block.size())
                result.push_back(block[i]);
        }
    }
    for (int i = 0; i < ecLength; ++i) {
        for (int b = 0; b < blocks; ++b)
            result.push_back(ec[size_t(b) * size_t(ecLength) + size_t(i)]);
    }
    assert(int(result.size()) == layout.totalCodewords);
    return result;
}

SymbolTemplate::SymbolTemplate(int version)
    : m_version(version)
    , m_patterns(SymbolSize(version))
    , m_roles(size_t(SymbolSize(version)) * size_t(SymbolSize(version)), ModuleRole::Free)
{
    assert(version >= MinVersion && version <= MaxVersion);
    const int size = Size();
    // Timing patterns first; the finders then overwrite their ends.
    for (int i = 0; i < size; ++i) {
        SetFunction(6, i, i % 2 == 0);
        SetFunction(i, 6, i % 2 == 0);
    }
    PlaceFinder(3, 3);
    PlaceFinder(size - 4, 3);
    PlaceFinder(3, size - 4);

    const auto centres = AlignmentPatternCentres(version);
    const size_t last = centres.size() - 1;
    for (size_t i = 0; i < centres.size(); ++i) {
        for (size_t j = 0; j < centres.size(); ++j) {
            const bool onFinder = (i == 0 && j == 0) || (i == 0 && j == last) || (i == last && j == 0);
            if (!onFinder)
                PlaceAlignment(centres[i], centres[j]);
        }
    }
    SetFunction(8, size - 8, true); // the dark module
    ReserveInformationAreas();
    CollectDataModules();
}

void SymbolTemplate::SetFunction(int x, int y, bool dark)
{
    m_patterns.Set(x, y, dark);
    m_roles[size_t(y) * size_t(Size()) + size_t(x)] = ModuleRole::Function;
}

void SymbolTemplate::PlaceFinder(int centreX, int centreY)
{
    // 7 x 7 finder plus its one-module light separator, clipped at the symbol's edge.
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const int x = centreX + dx;
            const int y = centreY + dy;
            if (x < 0 || y < 0 || x >= Size() || y >= Size())
                continue;
            const int ring = std::max(std::abs(dx), std::abs(dy));
            SetFunction(x, y, ring != 2 && ring != 4);
        }
    }
}

void SymbolTemplate::PlaceAlignment(int centreX, int centreY)
{
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx)
            SetFunction(centreX + dx, centreY + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
    }
}

void SymbolTemplate::ReserveInformationAreas()
{
    const int size = Size();
    auto reserve = [this, size](int x, int y) {
        ModuleRole& role = m_roles[size_t(y) * size_t(size) + size_t(x)];
        if (role == ModuleRole::Free)
            role = ModuleRole::Reserved;
    };
    // Format information: around the top-left finder, below the top-right and beside the
    // bottom-left one.
    for (int i = 0; i <= 8; ++i) {
        reserve(8, i);
        reserve(i, 8);
    }
    for (int i = 0; i < 8; ++i)
        reserve(size - 1 - i, 8);
    for (int i = 0; i < 7; ++i)
        reserve(8, size - 1 - i);
    // Version information: two 6 x 3 blocks beside the top-right and above the bottom-left finder.
    if (m_version >= 7) {
        for (int i = 0; i < 18; ++i) {
            reserve(size - 11 + i % 3, i / 3);
            reserve(i / 3, size - 11 + i % 3);
        }
    }
}

void SymbolTemplate::CollectDataModules()
{
    const int size = Size();
    m_dataModules.reserve(size_t(size) * size_t(size));
    bool upward = true;
    for (int right = size - 1; right >= 1; right -= 2) {
        if (right == 6)
            right = 5; // the vertical timing pattern is skipped as a whole column
        for (int step = 0; step < size; ++step) {
            const int y = upward ? size - 1 - step : step;
            for (int x = right; x >= right - 1; --x) {
                const size_t index = size_t(y) * size_t(size) + size_t(x);
                if (m_roles[index] == ModuleRole::Free) {
                    m_roles[index] = ModuleRole::Data;
                    m_dataModules.push_back(std::uint32_t(index));
                }
            }
        }
        upward = !upward;
    }
}

namespace {

// The eight mask conditions of the standard; x is the column, y the row.
template <int Mask> bool Inverts(int x, int y)
{
    if constexpr (Mask == 0)
        return (x + y) % 2 == 0;
    else if constexpr (Mask == 1)
        return y % 2 == 0;
    else if constexpr (Mask == 2)
        return x % 3 == 0;
    else if constexpr (Mask == 3)
        return (x + y) % 3 == 0;
    else if constexpr (Mask == 4)
        return (y / 2 + x / 3) % 2 == 0;
    else if constexpr (Mask == 5)
        return (x * y) % 2 + (x * y) % 3 == 0;
    else if constexpr (Mask == 6)
        return ((x * y) % 2 + (x * y) % 3) % 2 == 0;
    else
        return ((x + y) % 2 + (x * y) % 3) % 2 == 0;
}

// Calls f with the mask condition as a compile-time function, so that loops over modules do not
// decide on the mask per module.
template <typename F> void WithMask(int mask, F&& f)
{
    switch (mask) {
    case 0:
        return f(Inverts<0>);
    case 1:
        return f(Inverts<1>);
    case 2:
        return f(Inverts<2>);
    case 3:
        return f(Inverts<3>);
    case 4:
        return f(Inverts<4>);
    case 5:
        return f(Inverts<5>);
    case 6:
        return f(Inverts<6>);
    case 7:
        return f(Inverts<7>);
    default:
        assert(false);
    }
}

} // namespace

bool MaskInverts(int mask, int x, int y)
{
    bool inverts = false;
    WithMask(mask, [&](auto condition) { inverts = condition(x, y); });
    return inverts;
}

namespace {

// Rules 1 and 3 along one row or column, without a branch on module values: the modules are
// random by design, so branches on them would mostly be mispredicted.
void AddLinePenalties(const std::uint8_t* line, int n, Penalties& penalties)
{
    // Runs: a run scores 3 when it reaches five modules and 1 for every module beyond.
    int runs = 0;
    int run = 1;
    for (int i = 1; i < n; ++i) {
        run = (line[i] == line[i - 1]) * run + 1;
        runs += 3 * (run == 5) + (run > 5);
    }
    penalties.runs += runs;

    // Finder-like patterns in a sliding window of the last 15 modules, with four light modules
    // of quiet zone fed in before and after the line. 0000 1011101 counts a pattern with light
    // before it, 1011101 0000 one with light after it; one with light on both sides matched
    // both and is taken off once.
    constexpr std::uint32_t LightBefore = 0b00001011101;
    constexpr std::uint32_t LightAfter = 0b10111010000;
    constexpr std::uint32_t LightAround = 0b000010111010000;
    int patterns = 0;
    std::uint32_t window = 0;
    for (int i = 0; i < n + 4; ++i) {
        window = ((window << 1) | (i < n ? line[i] : 0U)) & 0x7FFFU;
        patterns += int((window & 0x7FFU) == LightBefore) + int((window & 0x7FFU) == LightAfter)
            - int(window == LightAround);
    }
    penalties.finderLike += 40 * patterns;
}

} // namespace

Penalties PenaltiesOf(const QRMatrix& symbol)
{
    const int n = symbol.Size();
    const std::uint8_t* m = symbol.Modules().data();
    Penalties penalties;
    if (n == 0)
        return penalties;

    std::vector<std::uint8_t> column(size_t(n) * size_t(n));
    for (int y = 0; y < n; ++y) {
        AddLinePenalties(m + size_t(y) * size_t(n), n, penalties);
        for (int x = 0; x < n; ++x)
            column[size_t(x) * size_t(n) + size_t(y)] = m[size_t(y) * size_t(n) + size_t(x)];
    }
    for (int x = 0; x < n; ++x)
        AddLinePenalties(column.data() + size_t(x) * size_t(n), n, penalties);

    for (int y = 0; y + 1 < n; ++y) {
        const std::uint8_t* row = m + size_t(y) * size_t(n);
        const std::uint8_t* next = row + n;
        for (int x = 0; x + 1 < n; ++x) {
            const int dark = row[x] + row[x + 1] + next[x] + next[x + 1];
            penalties.blocks += 3 * ((dark & 3) == 0); // none or all four dark
        }
    }

    long dark = 0;
    for (const std::uint8_t module : symbol.Modules())
        dark += module;
    const long total = long(n) * n;
    penalties.balance = 10 * int(std::labs(20 * dark - 10 * total) / total);
    return penalties;
}

int PenaltyScore(const QRMatrix& symbol)
{
    return PenaltiesOf(symbol).Total();
}

void WriteFormatInformation(QRMatrix& symbol, int mask)
{
    const std::uint16_t bits = FormatInformation(mask);
    const int size = symbol.Size();
    auto bit = [bits](int i) { return ((bits >> i) & 1U) != 0; };
    // First copy around the top-left finder: bits 0..7 down column 8 (skipping the timing
    // pattern), bits 8..14 leftwards along row 8.
    for (int i = 0; i <= 5; ++i)
        symbol.Set(8, i, bit(i));
    symbol.Set(8, 7, bit(6));
    symbol.Set(8, 8, bit(7));
    symbol.Set(7, 8, bit(8));
    for (int i = 9; i < 15; ++i)
        symbol.Set(14 - i, 8, bit(i));
    // Second copy: bits 0..7 along row 8 from the right edge, bits 8..14 down column 8 to the
    // bottom edge.
    for (int i = 0; i < 8; ++i)
        symbol.Set(size - 1 - i, 8, bit(i));
    for (int i = 8; i < 15; ++i)
        symbol.Set(8, size - 15 + i, bit(i));
}

void WriteVersionInformation(QRMatrix& symbol, int version)
{
    if (version < 7)
        return;
    const std::uint32_t bits = VersionInformation(version);
    const int size = symbol.Size();
    for (int i = 0; i < 18; ++i) {
        const bool dark = ((bits >> i) & 1U) != 0;
        symbol.Set(size - 11 + i % 3, i / 3, dark);
        symbol.Set(i / 3, size - 11 + i % 3, dark);
    }
}

QRSymbol EncodeBytes(QByteArrayView bytes, int version, int mask)
{
    assert(mask >= -1 && mask < MaskCount);
    const std::vector<std::uint8_t> data = DataCodewords(bytes, version);
    if (data.empty())
        return {};
    const std::vector<std::uint8_t> codewords = InterleavedCodewords(data, version);
    const SymbolTemplate symbolTemplate(version);
    const int size = symbolTemplate.Size();
    const auto& dataModules = symbolTemplate.DataModules();
    assert(dataModules.size() == codewords.size() * 8 + size_t(LevelHLayout(version).remainderBits));

    // The unmasked symbol; the remainder bits after the last codeword stay light.
    QRMatrix unmasked = symbolTemplate.Patterns();
    for (size_t k = 0; k < codewords.size() * 8; ++k)
        unmasked.Modules()[dataModules[k]] = (codewords[k / 8] >> (7 - k % 8)) & 1U;
    WriteVersionInformation(unmasked, version);

    // 1 for every data module, 0 for the rest: the mask applies to data modules only.
    std::vector<std::uint8_t> isData(unmasked.Modules().size(), 0);
    for (const std::uint32_t index : dataModules)
        isData[index] = 1;

    auto masked = [&](int m) {
        QRMatrix symbol = unmasked;
        WithMask(m, [&](auto inverts) {
            std::uint8_t* module = symbol.Modules().data();
            const std::uint8_t* data = isData.data();
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x, ++module, ++data)
                    *module ^= std::uint8_t(*data & std::uint8_t(inverts(x, y)));
            }
        });
        WriteFormatInformation(symbol, m);
        return symbol;
    };

    QRSymbol result;
    result.version = version;
    if (mask >= 0) {
        result.mask = mask;
        result.modules = masked(mask);
        return result;
    }
    int bestScore = std::numeric_limits<int>::max();
    for (int m = 0; m < MaskCount; ++m) {
        QRMatrix candidate = masked(m);
        const int score = PenaltyScore(candidate);
        if (score < bestScore) { // strictly lower: on equal scores the lower mask stays
            bestScore = score;
            result.mask = m;
            result.modules = std::move(candidate);
        }
    }
    return result;
}

QRSymbol EncodeText(const QString& text, int fixedVersion, bool autoVersion)
{
    const QByteArray bytes = TextBytes(PrepareText(text));
    const int version = ChooseVersion(RequiredVersion(bytes.size()), fixedVersion, autoVersion);
    if (version < MinVersion || version > MaxVersion)
        return {};
    return EncodeBytes(bytes, version);
}

} // namespace pardex::qr
