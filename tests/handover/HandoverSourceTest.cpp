// The hand-over texts built from the model fixture catalogue and a small customer-data folder: the
// mail subject with the customer labels marked for it, the table line of one or several rows, and
// the links of a product comparison.

#include "handover/HandoverSource.h"

#include "catalogue/ModelFixture.h"
#include "catalogue/ProductModel.h"
#include "catalogue/ProgramStringsFixture.h"
#include "customerdata/CustomerData.h"
#include "customerdata/CustomerTestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

class HandoverSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::WriteUtf8BomFile(m_dir.filePath("AdditionalInformation1.txt"),
            "[Settings]\nAdditionalInformationDescription=Price\nShowInMailSubject=1\n"
            "[Additional_Information]\n163489=12,50 <EUR>\n"));
        ASSERT_TRUE(test::WriteUtf8BomFile(m_dir.filePath("AdditionalInformation2.txt"),
            "[Settings]\nAdditionalInformationDescription=Stock\n[Additional_Information]\n163489=4\n"));
        ASSERT_TRUE(test::WriteUtf8BomFile(m_dir.filePath("AdditionalInformation3.txt"),
            "[Settings]\nAdditionalInformationDescription=Place\nShowInMailSubject=1\n"
            "[Additional_Information]\n9997=Shelf 7\n"));
        m_customer.Load();
        BuildProductModel(m_catalogue, ProductModelSettings(), m_customer, m_list);
        m_links.SiteBase = QStringLiteral("https://www.orvex.example/");
        m_links.LocaleCode = QStringLiteral("en-gb_gb");
        m_links.CountryLanguagePath = QStringLiteral("gb/en");
        m_links.TrackingSuffix = QStringLiteral("&fwacid=00ff");
    }

    HandoverContext Context() const { return {m_catalogue, m_list, m_language, m_customer, m_links}; }
    const ProductRecord* Row(const char* partNo) const
    {
        return FindProductByPartNo(m_list, QString::fromLatin1(partNo));
    }

    QTemporaryDir m_dir;
    Catalogue m_catalogue = test::FixtureCatalogue().Build();
    CustomerData m_customer {m_dir.path(), test::TestKeys(), AnsiCodePage(), QDate(2026, 6, 1)};
    ProductList m_list;
    LanguageState m_language {ProgramStrings(test::FixtureProgramStrings({}))};
    LinkContext m_links;
};

TEST_F(HandoverSourceTest, MailSubjectCarriesTheMarkedCustomerLabels)
{
    const struct {
        const char* partNo;
        bool trsCopy;
        const char* subject;
    } cases[] = {
        // Column 1 is marked (label 1 is followed by a blank), column 2 is not, column 3 is marked
        // and shows its empty value for a product without entry.
        {"163489", true, "Offer: Cylinder KVRA 163489 Price 12,50 <EUR> Place "},
        {"163489", false, "Offer: Cylinder KVRA 163489 "}, // without TRS_Copy no labels
        {"9997", true, "Offer: Cylinder KVRA 9997 Price  Place Shelf 7"},
    };
    for (const auto& c : cases) {
        const MailSubjectInput in = ProductMailSubject(m_customer, QStringLiteral("Offer"), QStringLiteral("Cylinder"),
            QStringLiteral("KVRA"), QLatin1String(c.partNo), c.trsCopy);
        EXPECT_EQ(MailSubject(in), QLatin1String(c.subject)) << c.partNo << " " << c.trsCopy;
    }
}

TEST_F(HandoverSourceTest, TableLineOfOneOrSeveralRows)
{
    ExportFormMulit options;
    ParseExportFormMulitOptions(QStringLiteral("partno,type,addinfo1,datasheet,quickdata"), options);
    int asked = 0;
    const auto features = [&asked](const QString& partNo) {
        ++asked;
        TopFeatures f {};
        f[0] = {QStringLiteral("Stroke"), partNo == u"163489" ? QStringLiteral("100 <mm>") : QStringLiteral("5")};
        return f;
    };

    // One row: the table, not the summary, with the stored options.
    const SummaryBuffers one = ComposeTableLine(Context(), {Row("163489")}, options, features);
    EXPECT_TRUE(one.Html.startsWith(QLatin1String("<table role=\"presentation\""))) << one.Html.toStdString();
    EXPECT_TRUE(one.Html.contains(QLatin1String(">12,50 &lt;EUR&gt;</td>")));
    EXPECT_TRUE(one.Html.contains(QLatin1String(">100 &lt;mm&gt;</td>")));
    EXPECT_TRUE(one.Html.contains(QLatin1String("download-document/datasheet/163489/")));
    const QStringList lines = one.Text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << one.Text.toStdString();
    EXPECT_TRUE(lines[1].startsWith(QLatin1String("163489\t"))) << lines[1].toStdString();
    EXPECT_EQ(asked, 1);

    // Several rows: one table line each, in the order given; a missing row is skipped.
    const SummaryBuffers two = ComposeTableLine(Context(), {Row("9997"), nullptr, Row("163489")}, options, features);
    const QStringList rows = two.Text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[1].startsWith(QLatin1String("9997\t")));
    EXPECT_TRUE(rows[2].startsWith(QLatin1String("163489\t")));

    // Without a source of data-sheet values the columns stay away.
    const SummaryBuffers plain = ComposeTableLine(Context(), {Row("163489")}, options);
    EXPECT_FALSE(plain.Html.contains(QLatin1String("Stroke")));
}

TEST_F(HandoverSourceTest, ComparisonOfTheSelectedRows)
{
    ProductRecord heading;
    heading.IsGroupHeader = true;
    heading.PartNo = QStringLiteral("1");
    heading.TypeCode = QStringLiteral("Group");
    ProductRecord noType;
    noType.PartNo = QStringLiteral("2");
    ProductRecord notANumber;
    notANumber.PartNo = QStringLiteral("C123");
    notANumber.TypeCode = QStringLiteral("X");
    const QStringList partNos
        = ComparePartNumbers({Row("9997"), &heading, &noType, &notANumber, nullptr, Row("163489")});
    EXPECT_EQ(partNos, (QStringList {"9997", "163489"}));

    const CompareLinks links = CompareLinksOf(m_links, partNos, QStringLiteral("Compare products"));
    EXPECT_EQ(links.Link,
        QStringLiteral("https://www.orvex.example/gb/en/article-comparison/?articles=9997,163489&fwacid=00ff"));
    // The QR code carries the legacy form of the link.
    EXPECT_EQ(links.QrLink,
        QStringLiteral("https://www.orvex.example/cat/en-gb_gb/KTL3WebPartCompare.asp?parts=9997,163489&fwacid=00ff"));
    EXPECT_EQ(links.Title, QStringLiteral("Compare products 9997,163489"));
    EXPECT_TRUE(CompareLinksOf(m_links, {}, QStringLiteral("Compare products")).QrLink.isEmpty());
}

} // namespace
} // namespace pardex
