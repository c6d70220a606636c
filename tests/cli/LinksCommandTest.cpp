// pardex-cli links on a small catalogue folder whose languages carry locale codes.

#include "ModelCliFixture.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace pardex::test {
namespace {

// The model fixture with locale lines: position 5 is de-at_at, 51 en-sg_sg (legacy site since
// 2023-11-30), every other position en-gb_gb.
bool WriteLinksCatalogue(const QString& folder)
{
    // This builds on the model fixture's folder. It then writes ProgramStrings.txt with Truncate,
    // so whatever that fixture wrote under the same name is replaced.
    if (!WriteModelCliCatalogue(folder))
        return false;
    QStringList programStrings;
    for (int k = 0; k < 65; ++k) {
        QStringList block(245);
        block[0] = QStringLiteral("Language %1").arg(k);
        block[1] = QStringLiteral("====");
        // FixtureBlock(k) gives every position the same block number as the base fixture.
        block[2] = QString::number(FixtureBlock(k));
        block[3] = QStringLiteral("-");
        block[4] = k == 5 ? QStringLiteral("de-at_at")
            : k == 51     ? QStringLiteral("en-sg_sg")
                          : QStringLiteral("en-gb_gb");
        block[5] = k == 5 ? QStringLiteral("de_de") : QStringLiteral("en_gb");
        block[6] = k == 5 ? QStringLiteral("de") : QStringLiteral("engb");
        block[182] = QStringLiteral("Phased-out products");
        programStrings += block;
    }
    QFile file(QDir(folder).filePath(QStringLiteral("ProgramStrings.txt")));
    const QByteArray bytes = EncodeFixtureTable(FixtureEncoding::Utf8Bom, programStrings);
    // Returns false if the file cannot be opened or the write comes up short, and SetUp asserts on
    // that result.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

class LinksCommandTest : public ::testing::Test {
protected:
    // Each test gets its own temporary folder with a freshly written catalogue.
    void SetUp() override { ASSERT_TRUE(WriteLinksCatalogue(m_dir.path())); }
    ProgramResult Cli(const QStringList& args) const
    {
        // --catalogue-dir is appended after the caller's arguments, so every command in these
        // tests reads the fixture folder.
        return RunProgram(QString::fromUtf8(CliPath), args + QStringList {"--catalogue-dir", m_dir.path()});
    }
    QJsonObject Json(const QStringList& args) const
    {
        const ProgramResult r = Cli(args + QStringList {"--json"});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        // A failed run still gets parsed. Its output is not a JSON object, so the result is an
        // empty object and the key checks that follow fail as well.
        return QJsonDocument::fromJson(r.out.toUtf8()).object();
    }
    QTemporaryDir m_dir;
};

TEST_F(LinksCommandTest, NewSiteLinksForAustrianGerman)
{
    // For locale de-at_at, the new-site links put the country before the language in the path:
    // /at/de/a/163489/.
    const QJsonObject o = Json({"links", "163489", "--lang", "5"});
    EXPECT_TRUE(o.value("NewSite").toBool());
    EXPECT_EQ(o.value("LocaleCode").toString(), "de-at_at");
    const QString accessories = o.value("AccessoriesLink").toString();
    EXPECT_TRUE(accessories.startsWith("https://")) << accessories.toStdString();
    EXPECT_TRUE(accessories.contains("/at/de/a/163489/?tab=ACCESSORIES&jumpToAnchor=true"))
        << accessories.toStdString();
    EXPECT_TRUE(o.value("DocumentationLink").toString().contains("/at/de/a/163489/?autoShowCatPDF=true"));
    EXPECT_TRUE(
        o.value("BasketLink").toString().contains("/ols/addtobasket/wrap?m_1=163489&q_1=1&ic1_1=&ic2_1=&xm_1="));
    EXPECT_TRUE(o.value("ProductPageLink").toString().contains("/at/de/a/163489/?fwacid="));
    // Every builder of the product is there.
    for (const char* key :
        {"DocumentationLink", "DataSheetLink", "ReliabilityDataSheetLink", "ManualLink", "AccessoriesLink",
            "ReverseAccessoriesLink", "CadLink", "PartImageLink", "EplanLink", "SparePartsLink", "BasketLink",
            "ProductPageLink", "SupportSearchLink", "OutdatedSupportLink", "CompareLink", "AppStoreLink"})
        EXPECT_TRUE(o.contains(QLatin1String(key))) << key;
    // 163489 is not in RELDATASHEET.
    EXPECT_EQ(o.value("ReliabilityDataSheetLink").toString(), "");
}

TEST_F(LinksCommandTest, LegacySiteAfterTheSwitchOver)
{
    // A legacy-site link embeds the whole locale code, as in /cat/en-sg_sg/.
    const QJsonObject o = Json({"links", "163489", "--lang", "51"});
    EXPECT_FALSE(o.value("NewSite").toBool());
    EXPECT_TRUE(o.value("AccessoriesLink").toString().contains("/cat/en-sg_sg/KTL3WebAccessories.asp?part=163489"));
}

TEST_F(LinksCommandTest, ConfiguredAndLengthProducts)
{
    // In the CAD and basket links the ID codes lose their spaces ("LMWP GF 10&x" becomes
    // LMWPGF10%26x), and & and + are percent-encoded. The spare-parts search keeps the spaces as
    // %20 and joins the two codes with '|'.
    QJsonObject o = Json({"links", "8100554", "--lang", "5", "--id1", "LMWP GF 10&x", "--id2", "+Z", "--qty", "4"});
    EXPECT_TRUE(o.value("CadLink").toString().contains("KTL3WebCAD.asp?part=8100554&IDCODE1=LMWPGF10%26x&IDCODE2=%2BZ"))
        << o.value("CadLink").toString().toStdString();
    EXPECT_TRUE(o.value("BasketLink").toString().contains("m_1=8100554&q_1=4&ic1_1=LMWPGF10%26x&ic2_1=%2BZ&xm_1="));
    // In PartNoIDCodeTool: the spare-parts search is by ID codes.
    EXPECT_TRUE(o.value("SparePartsLink").toString().contains("?search=LMWP%20GF%2010%26x|%2BZ"));

    // For length product 9997, --x 120 goes into the generated ID code PLM-32-120-KXV-A and into
    // the basket's xm_1 parameter.
    o = Json({"links", "9997", "--lang", "5", "--x", "120"});
    EXPECT_TRUE(o.value("CadLink").toString().contains("part=9997&IDCODE1=PLM-32-120-KXV-A"));
    EXPECT_TRUE(o.value("BasketLink").toString().contains("&xm_1=120"));

    // Product 10000 is in the reliability table, so unlike 163489 its ReliabilityDataSheetLink is
    // not empty.
    o = Json({"links", "10000", "--lang", "5"});
    EXPECT_TRUE(
        o.value("ReliabilityDataSheetLink").toString().contains("/at/de/x/reliability-datasheet/10000?fwacid="));
}

TEST_F(LinksCommandTest, TextOutputAndErrors)
{
    const ProgramResult r = Cli({"links", "163489", "--lang", "5"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The first line of the text output gives the part number, the site kind and the locale code,
    // and each link follows on its own line.
    EXPECT_TRUE(r.out.startsWith("163489 (new site, de-at_at)"));
    EXPECT_TRUE(r.out.contains("\nAccessoriesLink "));

    // An unknown product exits 1. A missing part, a quantity of 0, a non-numeric --x and position
    // 99 (past the 65 languages) are usage faults and exit 2.
    EXPECT_EQ(Cli({"links", "4711", "--lang", "5"}).exitCode, 1);
    EXPECT_EQ(Cli({"links"}).exitCode, 2);
    EXPECT_EQ(Cli({"links", "163489", "--qty", "0"}).exitCode, 2);
    EXPECT_EQ(Cli({"links", "163489", "--x", "12&x=1"}).exitCode, 2);
    EXPECT_EQ(Cli({"links", "163489", "--lang", "99"}).exitCode, 2);
}

} // namespace
} // namespace pardex::test
