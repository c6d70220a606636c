// Reading customer data files at start-up: an additional-information file with a value for every
// catalogue product (35,560 lines), plain and enciphered for everybody, parsed and deciphered as
// the reader does; and enciphering it with the command.

#include "customerdata/CipherKeys.h"
#include "customerdata/FileEncryption.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pardex;

// The number of generated product lines, also used as the item count each iteration reports, so
// the rate reads as lines per second.
constexpr int Products = 35560;

// Fixed keys, given both to the enciphering command and to the reader, so that the reader
// deciphers exactly what the command wrote.
CipherKeys Keys()
{
    CipherKeys k;
    k.EverybodyKey = 5821;
    k.InternalKey = 7394;
    return k;
}

// A settings section, then one line per product whose key is 100000 + i * 37 and whose value is i
// % 997 and a two-digit i % 100; for example, i = 3 gives "100111 = 3,03 EUR". The step of 37
// keeps every key distinct.
QString PlainFile()
{
    QString text = QStringLiteral("[Settings]\r\nAdditionalInformationDescription=Price\r\nColor=$0000FFFF\r\n"
                                  "[Additional_Information]\r\n");
    for (int i = 0; i < Products; ++i)
        text += QStringLiteral("%1 = %2,%3 EUR\r\n")
                    .arg(100000 + i * 37)
                    .arg(i % 997)
                    .arg(i % 100, 2, 10, QLatin1Char('0'));
    return text;
}

// Turns the text into the bytes the file holds on disk, in the ANSI encoding, so that parsing
// starts from raw bytes as the reader's does.
QByteArray Bytes(const QString& text)
{
    return *EncodeTextFile(text, TextFileEncoding::Ansi, AnsiCodePage());
}

// Each round parses the bytes, reads the cipher markers from the parsed file and deciphers every
// value of the section; the summed value lengths go to DoNotOptimize so that none of this work is
// dropped.
void ReadValues(benchmark::State& state, const QByteArray& bytes)
{
    const AnsiCodePage cp;
    const CipherKeys keys = Keys();
    for (auto _ : state) {
        const SectionedFile f = SectionedFile::Parse(bytes, QStringLiteral("AdditionalInformation1.txt"), cp);
        // The markers come from the file itself, so this one loop handles both the plain and the
        // enciphered file.
        const auto cipher = InformationCipher(CipherMarkers::Read(f), keys);
        qsizetype total = 0;
        for (const KeyedEntry& e : f.KeyedEntries(u"Additional_Information"))
            total += DecipherInformationValue(cipher, e.Key, e.Value, cp).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * Products);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_ReadPlainInformationFile(benchmark::State& state)
{
    ReadValues(state, Bytes(PlainFile()));
}
BENCHMARK(BM_ReadPlainInformationFile)->Unit(benchmark::kMillisecond);

void BM_ReadEncipheredInformationFile(benchmark::State& state)
{
    // Enciphering runs once, before the timed loop, so this benchmark times only the reading.
    const QString enciphered
        = EncryptCustomerText(PlainFile(), EncryptRequest {EncryptAudience::Everybody, 0}, Keys(), AnsiCodePage()).Text;
    ReadValues(state, Bytes(enciphered));
}
BENCHMARK(BM_ReadEncipheredInformationFile)->Unit(benchmark::kMillisecond);

void BM_EncipherInformationFile(benchmark::State& state)
{
    const QString plain = PlainFile();
    // Each round enciphers the whole text for everybody, starting again from the plain text.
    for (auto _ : state) {
        const EncryptedText out
            = EncryptCustomerText(plain, EncryptRequest {EncryptAudience::Everybody, 0}, Keys(), AnsiCodePage());
        benchmark::DoNotOptimize(out.Text.size());
    }
    state.SetItemsProcessed(state.iterations() * Products);
}
BENCHMARK(BM_EncipherInformationFile)->Unit(benchmark::kMillisecond);

} // namespace
