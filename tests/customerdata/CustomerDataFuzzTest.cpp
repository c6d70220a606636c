// Deterministic fuzzing of the customer-data readers: mutated customer files go through every
// reader and the encipher command (tests/fuzz/CustomerDataFuzzTarget.h). The suite runs a short
// round, also under the sanitizers; a longer one is run by hand:
//
//   PARDEX_FUZZ_ITERATIONS=2000000 PARDEX_FUZZ_SEED=7
//       build/asan/tests/test_customerdata --gtest_filter='CustomerDataFuzz.*'
//
// A finding prints the seed, the iteration and the input in hexadecimal.

#include "fuzz/CustomerDataFuzzTarget.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cstdlib>

namespace pardex::test {
namespace {

const char* const Seeds[] = {
    "; Prices\r\n[Settings]\r\nAdditionalInformationDescription = Price\r\nColor=$0000FFFF\r\n"
    "ExpirationDate=31-12-2022\r\nExpirationTitle=Old\r\nShowFilter=1\r\n\r\n[Additional_Information]\r\n"
    "163489 = 12,50\r\n8100554=3.20\r\n0x10=hex\r\n-5=negative\r\nABC=text key\r\n",
    "[Settings]\nDescription=Kits\nDescription2=More\nColorBack=clRed\nColorFont2=$00A8A800\nSortOnTop=1\n"
    "[Additional_Products]\n-K1;KIT-1;Cylinder kit;PIC1;2;x;SYM;163489|2,8100554\n-K2;KIT-2;Valve;;abc\n",
    "[Settings]\nECryptedX=1\n[Additional_Information]\n163489=mKzHq1jqZDof\n8100554=szNwhP\n",
    "[Settings]\nCryptedX=1\n[Additional_Products]\nij9_Rja8T6eZCwps\n",
    "[Settings]\nAdditionalSearchDescription=Material no.\nShowFastType=1\n[Additional_SearchKey]\n"
    "4711=163489;KVRA-32-100-KXVA-N3\n4712=1234567;ABC;DEF;;;;;;;x|y\n",
    "[Settings]\nColor=$00FF901E\n[TreeNodes]\nOur plant\n1=Pneumatics=\n1.1=Cylinders=\n2=Valves=\n"
    "[1.1]\n163489\n8100554\n",
    "\xEF\xBB\xBF[Settings]\nFilterDescriptionShort=\xE2\x98\x85\n[PartNumbers]\n163489\n",
};

const char* const Tokens[] = {
    "[Settings]",
    "[Additional_Information]",
    "[Additional_Products]",
    "[",
    "]",
    "=",
    ";",
    "\r\n",
    "\n",
    "\r",
    " ",
    "\t",
    "ECryptedX=1",
    "CryptedX=1",
    "FCryptedX=1",
    "DCrypted=1",
    "Crypted=0",
    "ExpirationDate=",
    "31-12-2022",
    "29-02-2023",
    "$00FF00FF",
    "$FF00000F",
    "clBtnFace",
    "0x7FFFFFFF",
    "-2147483648",
    "$FFFFFFFF",
    "163489=",
    "99999999999=",
    "\xEF\xBB\xBF",
    "\xFF\xFE",
    "\xFE\xFF",
    "\xC3\x28",
    "\xE2\x82\xAC",
    "\x80",
    "6tsPDCZwoH",
    "|",
    ",",
    "*",
    "?",
};

QByteArray Mutate(QByteArray input, QRandomGenerator& random)
{
    const int rounds = random.bounded(1, 9);
    for (int r = 0; r < rounds; ++r) {
        const qsizetype size = input.size();
        const auto at = [&] { return size == 0 ? 0 : qsizetype(random.bounded(int(size) + 1)); };
        switch (random.bounded(8)) {
        case 0:
            if (size > 0) {
                const qsizetype i = random.bounded(int(size));
                input[i] = char(input[i] ^ (1 << random.bounded(8)));
            }
            break;
        case 1:
            if (size > 0)
                input[random.bounded(int(size))] = char(random.bounded(256));
            break;
        case 2:
        case 3:
            input.insert(at(), Tokens[random.bounded(int(std::size(Tokens)))]);
            break;
        case 4: {
            const qsizetype from = at();
            input.remove(from, random.bounded(1, 16));
            break;
        }
        case 5: {
            const qsizetype from = at();
            const QByteArray piece = input.mid(from, random.bounded(1, 64));
            input.insert(at(), piece);
            break;
        }
        case 6: {
            const QByteArray other = Seeds[random.bounded(int(std::size(Seeds)))];
            input = input.left(at()) + other.mid(random.bounded(int(other.size()) + 1));
            break;
        }
        case 7:
            input.truncate(at());
            break;
        }
    }
    return input;
}

quint32 EnvNumber(const char* name, quint32 fallback)
{
    const char* value = std::getenv(name);
    return value ? quint32(std::strtoul(value, nullptr, 10)) : fallback;
}

TEST(CustomerDataFuzz, SeedsPassUnchanged)
{
    for (const char* seed : Seeds) {
        const auto finding
            = FuzzCustomerData(reinterpret_cast<const unsigned char*>(seed), std::char_traits<char>::length(seed));
        EXPECT_FALSE(finding.has_value()) << *finding << "\n" << seed;
    }
}

TEST(CustomerDataFuzz, MutatedFiles)
{
    const quint32 seed = EnvNumber("PARDEX_FUZZ_SEED", 20230214);
    const quint32 iterations = EnvNumber("PARDEX_FUZZ_ITERATIONS", 3000);
    QRandomGenerator random(seed);
    for (quint32 i = 0; i < iterations; ++i) {
        const QByteArray input = Mutate(Seeds[random.bounded(int(std::size(Seeds)))], random);
        const auto finding
            = FuzzCustomerData(reinterpret_cast<const unsigned char*>(input.constData()), size_t(input.size()));
        ASSERT_FALSE(finding.has_value())
            << *finding << "\nseed " << seed << ", iteration " << i << "\ninput " << input.toHex().toStdString();
    }
}

} // namespace
} // namespace pardex::test
