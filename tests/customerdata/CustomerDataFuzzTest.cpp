// Deterministic fuzzing of the customer-data readers: mutated customer files go through every
// reader and the encipher command (tests/fuzz/CustomerDataFuzzTarget.h). The suite runs a short
// round, also under the sanitizers; a longer one is run by hand:
//
//   PARDEX_FUZZ_ITERATIONS=2000000 PARDEX_FUZZ_SEED=7
//       build/asan/tests/test_customerdata --gtest_filter='CustomerDataFuzz.*'
//
// A finding prints the seed, the iteration and the input in hexadecimal.

#include "fuzz/CustomerDataFuzzTarget.h"

#include "catalogue/ModelFixture.h"
#include "catalogue/ProductModel.h"
#include "catalogue/ProductTree.h"
#include "customerdata/CustomerData.h"
#include "customerdata/SearchKeyWriteBack.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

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

// Applies one to eight random edits in a row. The result depends only on the input and the
// generator's state, so one seed always replays the same inputs. Each round reads the size once,
// so at() returns a position from 0 to that size, and 0 for an empty input.
QByteArray Mutate(QByteArray input, QRandomGenerator& random)
{
    // bounded(1, 9) excludes its upper bound, so a call makes 1 to 8 rounds.
    const int rounds = random.bounded(1, 9);
    for (int r = 0; r < rounds; ++r) {
        const qsizetype size = input.size();
        // A position may equal size, which means the end; insertion and truncation accept it, so
        // the bound is size + 1.
        const auto at = [&] { return size == 0 ? 0 : qsizetype(random.bounded(int(size) + 1)); };
        // Cases 2 and 3 share the token insertion, which makes it twice as likely as any other
        // edit.
        switch (random.bounded(8)) {
        case 0:
            // Flips one bit of one byte. An empty input is skipped because bounded needs a
            // positive bound.
            if (size > 0) {
                const qsizetype i = random.bounded(int(size));
                input[i] = char(input[i] ^ (1 << random.bounded(8)));
            }
            break;
        case 1:
            // Overwrites one byte with any value from 0 to 255, which can produce stray high bytes
            // and control characters.
            if (size > 0)
                input[random.bounded(int(size))] = char(random.bounded(256));
            break;
        case 2:
        case 3:
            input.insert(at(), Tokens[random.bounded(int(std::size(Tokens)))]);
            break;
        case 4: {
            // Removes 1 to 15 bytes. QByteArray::remove stops at the end of the array, so a start
            // near the end removes fewer bytes, and a start at size removes none.
            const qsizetype from = at();
            input.remove(from, random.bounded(1, 16));
            break;
        }
        case 5: {
            // Copies up to 63 bytes from one position and inserts the copy at another, which
            // repeats lines, keys or sections. mid returns fewer bytes near the end. Both at()
            // calls still use the round's size, and that size stays valid because nothing has
            // changed yet.
            const qsizetype from = at();
            const QByteArray piece = input.mid(from, random.bounded(1, 64));
            input.insert(at(), piece);
            break;
        }
        case 6: {
            // A splice: it keeps a prefix of the input and appends the tail of a random seed,
            // starting anywhere up to that seed's end. The result can have the settings of one
            // kind of file with the body of another.
            const QByteArray other = Seeds[random.bounded(int(std::size(Seeds)))];
            input = input.left(at()) + other.mid(random.bounded(int(other.size()) + 1));
            break;
        }
        case 7:
            // at() may return size, which leaves the input whole, or 0, which empties it.
            input.truncate(at());
            break;
        }
    }
    return input;
}

// Reads a decimal number for long runs started by hand. An unset variable gives the fallback. Text
// that isn't a number reads as 0, and for PARDEX_FUZZ_ITERATIONS that means no iterations run.
quint32 EnvNumber(const char* name, quint32 fallback)
{
    const char* value = std::getenv(name);
    return value ? quint32(std::strtoul(value, nullptr, 10)) : fallback;
}

TEST(CustomerDataFuzz, SeedsPassUnchanged)
{
    // Each seed, unmutated, must give no finding. The streamed message is evaluated only when the
    // expectation fails, so *finding is dereferenced only when it holds a value.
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
    // Every iteration draws its seed choice and its edits from this one generator. To reproduce
    // iteration i, rerun with the same seed through all the iterations before it, not with i
    // alone.
    QRandomGenerator random(seed);
    for (quint32 i = 0; i < iterations; ++i) {
        const QByteArray input = Mutate(Seeds[random.bounded(int(std::size(Seeds)))], random);
        const auto finding
            = FuzzCustomerData(reinterpret_cast<const unsigned char*>(input.constData()), size_t(input.size()));
        // ASSERT ends the test at the first finding, so the message names exactly one seed,
        // iteration and input. The input is printed in hexadecimal because the edits leave
        // arbitrary bytes.
        ASSERT_FALSE(finding.has_value())
            << *finding << "\nseed " << seed << ", iteration " << i << "\ninput " << input.toHex().toStdString();
    }
}

// The mutated files as files of a customer-data folder, under every name a reader looks for: the
// readers, the model, the tree and the key dialog's write-back must cope. A write-back either
// succeeds, and the file then reads back with exactly one key more, or leaves the file as it was.
TEST(CustomerDataFuzz, MutatedFolders)
{
    const quint32 seed = EnvNumber("PARDEX_FUZZ_SEED", 20230214);
    // A twentieth of the iterations, because each iteration here writes a folder and builds the
    // model and the tree.
    const quint32 iterations = EnvNumber("PARDEX_FUZZ_ITERATIONS", 3000) / 20;
    const char* const names[] = {"AdditionalSearchkey.txt", "AdditionalInformation1.txt", "AdditionalMessage.txt",
        "ProductFilter1.txt", "AdditionalProducts.txt", "AdditionalTreeNodes.txt", "PartNumbers.txt"};
    const Catalogue catalogue = FixtureCatalogue().Build();
    // seed + 1 makes the same PARDEX_FUZZ_SEED produce a different sequence of inputs than
    // MutatedFiles.
    QRandomGenerator random(seed + 1);
    for (quint32 i = 0; i < iterations; ++i) {
        // A fresh folder for each iteration, removed at the end of the loop body, so no file
        // carries over to the next input.
        QTemporaryDir dir;
        const QByteArray input = Mutate(Seeds[random.bounded(int(std::size(Seeds)))], random);
        // Cycles through the seven names, so each reader's file gets every seventh iteration.
        const QString name = QString::fromLatin1(names[i % std::size(names)]);
        // A lambda, so the diagnostic string is built only when an assertion fails.
        const auto where = [&] {
            return "\nseed " + std::to_string(seed) + ", iteration " + std::to_string(i) + ", " + name.toStdString()
                + "\ninput " + input.toHex().toStdString();
        };
        {
            // The enclosing block closes the file, which flushes it before the loaders read the
            // folder.
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(input);
        }
        // When another file is mutated, a well-formed key file with one key sits beside it, so the
        // write-back still has a valid file to extend. When the key file itself is mutated, the
        // write-back faces the mutated text.
        if (name != u"AdditionalSearchkey.txt") {
            QFile keys(dir.filePath("AdditionalSearchkey.txt"));
            ASSERT_TRUE(keys.open(QIODevice::WriteOnly));
            keys.write("[Additional_SearchKey]\n1=163489\n");
        }
        // A fixed day keeps the expiry checks on the ExpirationDate tokens the same on every run.
        CustomerData data(dir.path(), FuzzKeys(false), AnsiCodePage(), QDate(2023, 1, 1));
        data.LoadAll();
        ProductList list;
        BuildProductModel(catalogue, ProductModelSettings(), data, list);
        ProductTree tree;
        BuildProductTree(catalogue, ProductTreeSettings(), data, tree);

        QFile keyFile(dir.filePath("AdditionalSearchkey.txt"));
        ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
        // The bytes before the write-back, compared below with the file after it.
        const QByteArray keyBytes = keyFile.readAll();
        keyFile.close();
        SearchKeyEdit edit;
        edit.Key.SearchKey = "FUZZ-KEY-1";
        edit.Key.PartNo = "163489";
        // The semicolon is the file's field separator. The check below requires "a;b" to read back
        // in AddInfo4, where the readers turn "|" into ";", so the write-back must encode it.
        edit.Key.AddInfo4 = "a;b";
        edit.Filters.fill(true);
        edit.Key.AddInfo1 = edit.Key.AddInfo2 = edit.Key.AddInfo3 = QStringLiteral("fuzz value");
        ProductRecord row;
        row.PartNo = "163489";
        const SearchKeyWriteBackResult result = WriteBackSearchKey(data, edit, row);
        if (!result.KeyFileWritten) {
            // Reopened to read what is on disk after the write-back.
            ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
            ASSERT_EQ(keyFile.readAll(), keyBytes) << "a failed write-back changed the key file" << where();
            // A failed write-back ends the iteration; the key counts below apply only to a file
            // that was written.
            continue;
        }
        // The key section, as every reader sees it, holds one key more: the new one.
        const auto keyLines = [](const SectionedFile& f) {
            // Lines that ParseSearchKeyLine rejects count in neither list, so broken lines kept by
            // the write-back don't affect the comparison.
            QList<AddSearchKey> keys;
            for (const SectionLine& line : f.Lines(u"Additional_SearchKey"))
                if (auto key = ParseSearchKeyLine(line.Text))
                    keys.append(*key);
            return keys;
        };
        // The count before comes from the saved bytes and the count after from the file now on
        // disk, both read with the same code page. For example, 3 keys before must become exactly
        // 4 after.
        const QList<AddSearchKey> before = keyLines(SectionedFile::Parse(keyBytes, {}, AnsiCodePage()));
        const QList<AddSearchKey> after
            = keyLines(SectionedFile::Load(dir.filePath("AdditionalSearchkey.txt"), AnsiCodePage()));
        ASSERT_EQ(after.size(), before.size() + 1) << where();
        ASSERT_TRUE(std::any_of(after.begin(), after.end(), [](const AddSearchKey& k) {
            return k.SearchKey == u"FUZZ-KEY-1" && k.PartNo == u"163489" && k.AddInfo4 == u"a;b";
        })) << where();
    }
}

} // namespace
} // namespace pardex::test
