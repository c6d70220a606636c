// The scaled demo catalogue (pardex-catalogue-gen --scale N): a 3x catalogue loads in the
// command-line program, its counts are three times the release's, and the products of the new
// series are found by part number and type code like the release's own.

#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace pardex::test {
namespace {

QString Generator()
{
    return QDir(QString::fromUtf8(GeneratedCatalogueDir))
        .absoluteFilePath("../tools/catalogue-gen/pardex-catalogue-gen");
}

// The lines of a UTF-8 table with byte-order mark, as the generator writes them (CR LF).
QStringList Utf8Lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// Table name -> line count, as `pardex-cli tables --json` reports it.
std::map<QString, int> TableLines(const QString& catalogueDir)
{
    QStringList args {"tables", "--json"};
    if (!catalogueDir.isEmpty())
        args << "--catalogue-dir" << catalogueDir;
    const ProgramResult r = RunProgram(QString::fromUtf8(CliPath), args);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    std::map<QString, int> lines;
    for (const QJsonValue& v : QJsonDocument::fromJson(r.out.toUtf8()).array())
        lines[v.toObject().value("name").toString()] = v.toObject().value("lines").toInt();
    return lines;
}

class ScaledCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        const ProgramResult r = RunProgram(Generator(),
            {"--scale", "3", "--out", s_dir->path(), "--qrc", s_dir->filePath("catalogue.qrc"), "--customer-out",
                s_dir->filePath("customer")},
            180000);
        s_generated = r.exitCode == 0;
        if (!s_generated)
            std::fprintf(stderr, "%s\n", qPrintable(r.err));
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_generated); }

    static QString Dir() { return s_dir->path(); }
    static ProgramResult Cli(QStringList args)
    {
        args << "--catalogue-dir" << Dir();
        return RunProgram(QString::fromUtf8(CliPath), args);
    }
    // The part number of the product with this type code (empty when there is none).
    static QString PartNoOf(const QString& typeCode)
    {
        const QStringList types = Utf8Lines(QDir(Dir()).filePath("TYPE_"));
        const QStringList parts = Utf8Lines(QDir(Dir()).filePath("PARTNO_"));
        const qsizetype line = types.indexOf(typeCode);
        return line > 0 && line < parts.size() ? parts[line] : QString();
    }

    static inline QTemporaryDir* s_dir = nullptr;
    static inline bool s_generated = false;
};

TEST_F(ScaledCatalogue, CountsAreThreeTimesTheRelease)
{
    const std::map<QString, int> release = TableLines(QString());
    const std::map<QString, int> scaled = TableLines(Dir());
    ASSERT_EQ(scaled.size(), release.size());
    // Tables with a header line: three times the data lines.
    for (const char* name : {"PARTNO_", "TYPE_", "BTN_", "SORTTYPE_", "XYNO_", "PARTNO_EU", "PARTNO_US", "X_PARTNO"})
        EXPECT_EQ(scaled.at(name) - 1, 3 * (release.at(name) - 1)) << name;
    // Tables without one: withdrawn products, tree levels, memberships, core ranges.
    for (const char* name : {"OUTDATEDPRODUCTS", "TreeNode1", "TreeNode5", "RelDataSheet", "PartNoIDCodeTool",
             "ZweiZeiligerIDCode", "OUTDATED_CAD", "LFP_NAM", "LFP_SEA"})
        EXPECT_EQ(scaled.at(name), 3 * release.at(name)) << name;
    // Shared by every series and its copies: descriptions, program strings, users, start codes.
    for (const char* name : {"BNN_ID", "ProductStrings", "ProgramStrings", "PRICEUSERS", "LBStartIDCode"})
        EXPECT_EQ(scaled.at(name), release.at(name)) << name;
    // The title, categories and groups once; every series branch three times.
    EXPECT_EQ(scaled.at("TREENODES_") - 43, 3 * (release.at("TREENODES_") - 43));
}

TEST_F(ScaledCatalogue, ProductsOfNewSeriesAreFoundByPartNumberAndTypeCode)
{
    // The release's documented product keeps its number; its copies are new series with the same
    // grammar ("KVRA" -> "KVRAE").
    EXPECT_EQ(PartNoOf("KVRA-32-100-KXVA-N3"), "163489");
    const QString copy = PartNoOf("KVRAE-32-100-KXVA-N3");
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_NE(copy, "163489");
    for (const QString& typeCode : {QStringLiteral("KVRAE-32-100-KXVA-N3"), QStringLiteral("PLME-32-    -KXV-A")}) {
        const QString partNo = PartNoOf(typeCode);
        ASSERT_FALSE(partNo.isEmpty()) << typeCode.toStdString();
        const ProgramResult product = Cli({"product", partNo});
        ASSERT_EQ(product.exitCode, 0) << product.err.toStdString();
        EXPECT_TRUE(product.out.contains(typeCode)) << product.out.toStdString();
        const ProgramResult found = Cli({"find", "--offline", "--exact", typeCode});
        ASSERT_EQ(found.exitCode, 0) << found.err.toStdString();
        EXPECT_TRUE(found.out.contains(partNo)) << found.out.toStdString();
    }
    // Typed by its beginning, a copy's part number focuses the copy.
    const ProgramResult typed = Cli({"find", "--offline", copy});
    ASSERT_EQ(typed.exitCode, 0) << typed.err.toStdString();
    EXPECT_TRUE(typed.out.contains("KVRAE-32-100-KXVA-N3")) << typed.out.toStdString();
}

TEST_F(ScaledCatalogue, CopiedSeriesHaveTreeBranchesAndWithdrawnProducts)
{
    const ProgramResult tree = Cli({"tree"});
    ASSERT_EQ(tree.exitCode, 0) << tree.err.toStdString();
    EXPECT_TRUE(tree.out.contains("Standard cylinder KVRA\n")) << "the release's branch";
    EXPECT_TRUE(tree.out.contains("Standard cylinder KVRAE\n")) << "a copy's branch";
    // Withdrawn products of the copied predecessor series are listed with the outdated products.
    QFile file(QDir(Dir()).filePath("OUTDATEDPRODUCTS"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll().mid(2); // UTF-16LE after its byte-order mark
    const QStringList outdated
        = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2)
              .split(QStringLiteral("\r\n"));
    QString withdrawnCopy;
    for (const QString& line : outdated)
        if (line.section(';', 1, 1).startsWith("KVRE-")) {
            withdrawnCopy = line.section(';', 0, 0);
            break;
        }
    ASSERT_FALSE(withdrawnCopy.isEmpty());
    const ProgramResult product = Cli({"product", "--outdated", withdrawnCopy});
    ASSERT_EQ(product.exitCode, 0) << product.err.toStdString();
    EXPECT_TRUE(product.out.contains("KVRE-")) << product.out.toStdString();
}

// Entries per customer file, as `pardex-cli customer-data check` counts them.
std::map<QString, int> CustomerEntries(const QString& folder, const QString& catalogueDir)
{
    QStringList args {"customer-data", "check", folder};
    if (!catalogueDir.isEmpty())
        args << "--catalogue-dir" << catalogueDir;
    const ProgramResult r = RunProgram(QString::fromUtf8(CliPath), args);
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    std::map<QString, int> entries;
    for (const QString& line : r.out.split('\n'))
        if (!line.startsWith(' ') && line.endsWith(" entries"))
            entries[line.section(':', 0, 0)] = line.section(", ", -1).section(' ', 0, 0).toInt();
    return entries;
}

TEST_F(ScaledCatalogue, CustomerDataGrowsWithTheCatalogue)
{
    QTemporaryDir release;
    const ProgramResult r = RunProgram(Generator(),
        {"--out", release.path(), "--qrc", release.filePath("catalogue.qrc"), "--customer-out",
            release.filePath("customer")},
        180000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const std::map<QString, int> one = CustomerEntries(release.filePath("customer"), QString());
    const std::map<QString, int> three = CustomerEntries(QDir(Dir()).filePath("customer"), Dir());
    ASSERT_EQ(one.size(), 6u);
    ASSERT_EQ(three.size(), one.size());
    for (const auto& [file, count] : one) {
        EXPECT_GT(count, 0) << file.toStdString();
        // The extra tree nodes count their root too: one plant, a hall with lines per copy.
        const int root = file == "extra tree nodes" ? 1 : 0;
        EXPECT_NEAR(double(three.at(file) - root) / (count - root), 3.0, 0.1) << file.toStdString();
    }
    // A copied series' product carries its customer values in the model.
    QString priced;
    for (const QString& line : Utf8Lines(QDir(Dir()).filePath("customer/AdditionalInformation1_NetPrice.txt")))
        if (line.startsWith('2') && line.section('=', 0, 0).size() == 8) {
            priced = line;
            break;
        }
    ASSERT_FALSE(priced.isEmpty());
    const ProgramResult product
        = Cli({"product", priced.section('=', 0, 0), "--customer-dir", QDir(Dir()).filePath("customer")});
    ASSERT_EQ(product.exitCode, 0) << product.err.toStdString();
    EXPECT_TRUE(product.out.contains('"' + priced.section('=', 1) + '"')) << product.out.toStdString();
}

TEST(CatalogueGeneratorScale, RefusesScalesOutsideItsRange)
{
    QTemporaryDir dir;
    for (const char* scale : {"0", "13", "two"}) {
        const ProgramResult r
            = RunProgram(Generator(), {"--scale", scale, "--out", dir.path(), "--qrc", dir.filePath("c.qrc")});
        EXPECT_EQ(r.exitCode, 2) << scale;
        EXPECT_TRUE(r.err.contains("--scale")) << r.err.toStdString();
    }
}

} // namespace
} // namespace pardex::test
