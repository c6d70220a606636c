// pardex-cli copy, basket and mail on the model fixture catalogue (163489 with packaging unit 10,
// 10000, 8100554, 9997), the basket form submitted to the services simulator.

#include "ModelCliFixture.h"
#include "customerdata/CustomerTestFiles.h"
#include "services/HttpClient.h"
#include "support/ServicesSimProcess.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace pardex::test {
namespace {

// SetUp writes the model catalogue into m_dir, and m_out receives the files the commands write.
// Both folders are removed with the fixture.
class HandoverCommandsTest : public ::testing::Test {
protected:
    // An ASSERT in SetUp stops the test before its body if the catalogue could not be written.
    void SetUp() override { ASSERT_TRUE(WriteModelCliCatalogue(m_dir.path())); }
    ProgramResult Cli(const QStringList& args) const
    {
        // Every run gets the fixture catalogue and --offline, so results come from these files and
        // no network is asked.
        return RunProgram(
            QString::fromUtf8(CliPath), args + QStringList {"--catalogue-dir", m_dir.path(), "--offline"});
    }
    QString Read(const QString& path) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(file.readAll());
    }
    // Whether xmllint's HTML parser reads html without a complaint (true when xmllint is missing).
    static bool ParsesAsHtml(const QString& html)
    {
        // With no xmllint on the PATH the check passes, so the tests do not depend on it being
        // installed.
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        if (xmllint.isEmpty())
            return true;
        QProcess p;
        // "-" makes xmllint read the document from standard input, which is written and then
        // closed so the parser sees its end.
        p.start(xmllint, {"--html", "--noout", "-"});
        p.write(html.toUtf8());
        p.closeWriteChannel();
        p.waitForFinished(30000);
        // Any diagnostic on the error stream fails the test through this expectation, even when
        // the exit code is 0.
        EXPECT_EQ(p.readAllStandardError(), QByteArray());
        return p.exitCode() == 0;
    }
    QTemporaryDir m_dir;
    QTemporaryDir m_out;
};

TEST_F(HandoverCommandsTest, CopyOneProductAsTextAndAsHtml)
{
    // One product as text: the part number as a heading line, then " : value" lines with CRLF
    // endings. The 10 is the packaging unit of 163489.
    const ProgramResult text = Cli({"copy", "163489", "--options", "partno,pu,datasheet"});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains("163489\r\n\r\n")) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(" : 163489\r\n"));
    EXPECT_TRUE(text.out.contains(" : 10\r\n"));
    EXPECT_TRUE(text.out.contains("download-document/datasheet/163489/"));

    // The --id1 value holds a quote and a script tag. It must come out escaped, with no "<script>"
    // left, and the page must still parse as HTML.
    const ProgramResult html
        = Cli({"copy", "163489", "--format", "html", "--id1", "KV\"><script>x</script>", "--options", "partno,manual"});
    ASSERT_EQ(html.exitCode, 0) << html.err.toStdString();
    EXPECT_TRUE(html.out.startsWith("<body><br><table border=\"0\"><tr>"));
    EXPECT_FALSE(html.out.contains("<script>"));
    EXPECT_TRUE(ParsesAsHtml(html.out));
    // --bordered changes only the table's opening tag.
    const ProgramResult bordered = Cli({"copy", "163489", "--format", "html", "--bordered"});
    EXPECT_TRUE(bordered.out.startsWith("<body><br><table style=\"border: currentColor\" width=\"100%\"><tr>"));
}

TEST_F(HandoverCommandsTest, CopySeveralProductsGivesTheTable)
{
    const ProgramResult r = Cli({"copy", "163489", "10000", "--options", "linenumbers,partno,type"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // SkipEmptyParts drops the empty piece after the final CRLF, leaving one header line plus one
    // tab-separated line per product, numbered from 1.
    const QStringList lines = r.out.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << r.out.toStdString();
    EXPECT_TRUE(lines[1].startsWith("1\t163489\t"));
    EXPECT_TRUE(lines[2].startsWith("2\t10000\t"));
    EXPECT_TRUE(ParsesAsHtml(Cli({"copy", "163489", "10000", "--format", "html"}).out));
}

TEST_F(HandoverCommandsTest, TableLineOfOneProduct)
{
    // "CompleteInfoTable": the table, not the summary, also for one product.
    const ProgramResult r = Cli({"copy", "163489", "--table-line", "--options", "partno,type"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << r.out.toStdString();
    EXPECT_TRUE(lines[1].startsWith("163489\t"));
    const ProgramResult html = Cli({"copy", "163489", "--table-line", "--format", "html"});
    EXPECT_TRUE(html.out.startsWith("<table role=\"presentation\"")) << html.out.toStdString();
    EXPECT_TRUE(ParsesAsHtml(html.out));
    // --id1 and its kin belong to the summary.
    EXPECT_EQ(Cli({"copy", "163489", "--table-line", "--id1", "X"}).exitCode, 2);
}

TEST_F(HandoverCommandsTest, MailSubjectWithTheMarkedCustomerLabel)
{
    QTemporaryDir customer;
    // ShowInMailSubject=1 marks this file's description and value for use in the mail subject.
    ASSERT_TRUE(WriteUtf8BomFile(customer.filePath("AdditionalInformation1.txt"),
        "[Settings]\nAdditionalInformationDescription=Price\nShowInMailSubject=1\n"
        "[Additional_Information]\n163489=12,50\n"));
    const QString eml = m_out.filePath("m.eml");
    // Runs mail with the customer folder and returns the subject line from the written draft: the
    // text after "Subject: " up to the next CRLF.
    const auto subject = [&](const QStringList& extra) {
        const ProgramResult r
            = Cli(QStringList {"mail", "163489", "-o", eml, "--customer-dir", customer.path()} + extra);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return Read(eml).section("Subject: ", 1).section("\r\n", 0, 0);
    };
    // With --bordered, the subject ends with the part number, the description and the value.
    // Without it, only the part number follows.
    EXPECT_TRUE(subject({"--bordered"}).endsWith(" 163489 Price 12,50 ")) << subject({"--bordered"}).toStdString();
    EXPECT_TRUE(subject({}).endsWith(" 163489 "));
}

TEST_F(HandoverCommandsTest, BadInputAndUnknownProducts)
{
    // 424242 is not in the fixture catalogue, so it gives exit 1. Wrong arguments give exit 2: a
    // missing -o, a quantity of 0 or not a number, an unknown format or option. Each case must
    // also write something to the error stream.
    const struct {
        QStringList args;
        int exit;
    } cases[] = {
        {{"copy", "424242"}, 1},
        {{"copy", "163489", "--format", "pdf"}, 2},
        {{"copy", "163489", "--options", "pictures"}, 2},
        {{"copy"}, 2},
        {{"copy", "163489", "10000", "--id1", "X"}, 2},
        {{"basket", "163489"}, 2},
        {{"basket", "163489:0", "-o", "b.html"}, 2},
        {{"basket", "163489:x", "-o", "b.html"}, 2},
        {{"basket", "424242", "-o", "b.html"}, 1},
        {{"mail", "163489"}, 2},
    };
    for (const auto& c : cases) {
        const ProgramResult r = Cli(c.args);
        EXPECT_EQ(r.exitCode, c.exit) << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
}

TEST_F(HandoverCommandsTest, BasketPageFormReachesTheSimulatorInOrder)
{
    ServicesSimProcess sim;
    ASSERT_TRUE(sim.Started());
    const QString page = m_out.filePath("b.html");
    const ProgramResult r
        = Cli({"basket", "163489:7", "10000", "--roundup", "-o", page, "--site", sim.BaseUrl(), "--lang", "10"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // (xmllint's HTML 4 parser knows no inline SVG: the page is checked with a browser instead.)
    const QString html = Read(page);
    // The page must hold a GET form whose action is the simulator's basket address.
    static const QRegularExpression form(QStringLiteral("<form method=\"GET\" action=\"([^\"]*)\">"));
    const QRegularExpressionMatch action = form.match(html);
    ASSERT_TRUE(action.hasMatch());
    EXPECT_EQ(action.captured(1), sim.BaseUrl() + "ols/addtobasket/wrap");
    // Submit as a browser does: the fields in document order, form-encoded.
    static const QRegularExpression input(
        QStringLiteral("<input name=\"([^\"]*)\" value=\"([^\"]*)\" type=\"hidden\">"));
    // Collects the hidden fields in document order and percent-encodes each value, the way a
    // browser builds a GET request from the form.
    QStringList names, query;
    for (auto it = input.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        names << m.captured(1);
        query << m.captured(1) + "=" + QString::fromUtf8(QUrl::toPercentEncoding(m.captured(2)));
    }
    // Five fields per product, numbered by position, followed by one closing field.
    EXPECT_EQ(names,
        (QStringList {"m_1", "ic1_1", "ic2_1", "q_1", "xm_1", "m_2", "ic1_2", "ic2_2", "q_2", "xm_2", "fwacid"}));
    EXPECT_TRUE(query.contains("q_1=10")) << query.join('&').toStdString(); // 7 rounded up to the packaging unit 10
    EXPECT_TRUE(query.contains("q_2=1"));
    // The built URL is sent to the simulator, which must log exactly one basket request. Its
    // target must start with the fields of both products in page order.
    ASSERT_TRUE(HttpGetSync(action.captured(1) + "?" + query.join('&'), {}, HttpOptions::Current()).Ok());
    const QList<QJsonObject> log = sim.RequestsTo("basket");
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].value("target").toString().startsWith(
        "/ols/addtobasket/wrap?m_1=163489&ic1_1=&ic2_1=&q_1=10&xm_1=&m_2=10000&"));
}

TEST_F(HandoverCommandsTest, MailDraftHoldsSubjectAndBothBodies)
{
    const QString eml = m_out.filePath("m.eml");
    const ProgramResult r = Cli({"mail", "163489", "-o", eml, "--subject", "Offer"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString draft = Read(eml);
    // The draft carries an X-Unsent header. The header block, up to the first blank line, names
    // the part number, and the body is multipart/alternative with a plain part and an HTML part,
    // both UTF-8.
    EXPECT_TRUE(draft.contains("\r\nX-Unsent: 1\r\n"));
    EXPECT_TRUE(draft.contains("Subject: Offer: ")) << draft.left(400).toStdString();
    EXPECT_TRUE(draft.section("\r\n\r\n", 0, 0).contains("163489"));
    EXPECT_TRUE(draft.contains("Content-Type: multipart/alternative; boundary="));
    EXPECT_TRUE(draft.contains("Content-Type: text/plain; charset=UTF-8"));
    EXPECT_TRUE(draft.contains("Content-Type: text/html; charset=UTF-8"));
}

} // namespace
} // namespace pardex::test
