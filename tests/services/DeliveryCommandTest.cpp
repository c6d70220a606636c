// pardex-cli delivery against the simulator.

#include "support/RunProgram.h"
#include "support/ServicesSimProcess.h"
#include "support/TestPaths.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using namespace pardex::test;

namespace {

// Runs the program at CliPath with "delivery" placed before the given arguments, so each case
// lists only the delivery options; the result carries the exit code and the captured standard
// output and error text.
ProgramResult Delivery(const QStringList& args)
{
    return RunProgram(QString::fromUtf8(CliPath), QStringList {QStringLiteral("delivery")} + args);
}

} // namespace

TEST(DeliveryCommandTest, PrintsTheDeliveryDate)
{
    ServicesSimProcess sim;
    // Each test starts its own simulator, and every site address below comes from it, so a failed
    // start stops the test before any request is made.
    ASSERT_TRUE(sim.Started());
    const ProgramResult json = Delivery({QStringLiteral("163489"), QStringLiteral("--qty"), QStringLiteral("5"),
        QStringLiteral("--site"), sim.BaseUrl(), QStringLiteral("--json")});
    // This is an ASSERT because parsing the output of a failed run would give an empty object, and
    // every field check after it would then fail without saying why; the error text is printed on
    // failure.
    ASSERT_EQ(json.exitCode, 0) << qPrintable(json.err);
    const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
    EXPECT_EQ(o.value("PartNo").toString(), QStringLiteral("163489"));
    EXPECT_EQ(o.value("Quantity").toInt(), 5);
    EXPECT_EQ(o.value("DeliveryDate").toString(), QStringLiteral("2023-02-18"));

    // Without a trailing slash the site address works the same; the text is the caption.
    QString site = sim.BaseUrl();
    // chop(1) drops the last character of BaseUrl, which is the trailing slash, so the second run
    // gets the same address without it.
    site.chop(1);
    const ProgramResult text = Delivery(
        {QStringLiteral("163489"), QStringLiteral("--qty"), QStringLiteral("5"), QStringLiteral("--site"), site});
    EXPECT_EQ(text.exitCode, 0) << qPrintable(text.err);
    // The plain-text run must print exactly the Caption field of the JSON run, once the line end
    // is trimmed. This ties the text output to the JSON output.
    EXPECT_EQ(text.out.trimmed(), o.value("Caption").toString());
}

TEST(DeliveryCommandTest, TheLanguageGivesCountryServiceLanguageAndTexts)
{
    ServicesSimProcess sim;
    ASSERT_TRUE(sim.Started());
    // Language position 5 must select the sales code DEAT and send the query parameters xU and xP
    // as GUESTDEAT with xL=de.
    const ProgramResult austria
        = Delivery({QStringLiteral("163489"), QStringLiteral("--qty"), QStringLiteral("5"), QStringLiteral("--site"),
            sim.BaseUrl(), QStringLiteral("--lang"), QStringLiteral("5"), QStringLiteral("--json")});
    ASSERT_EQ(austria.exitCode, 0) << qPrintable(austria.err);
    EXPECT_EQ(
        QJsonDocument::fromJson(austria.out.toUtf8()).object().value("SalesCode").toString(), QStringLiteral("DEAT"));
    // value(0) of an empty request list gives an empty object, so if no request was made, target
    // is empty and the contains check fails instead of crashing.
    const QString target = sim.RequestsTo(QStringLiteral("delivery-date")).value(0).value("target").toString();
    EXPECT_TRUE(target.contains(QStringLiteral("xU=GUESTDEAT&xP=GUESTDEAT&xL=de&"))) << qPrintable(target);

    // German: "On request" in German.
    const ProgramResult german = Delivery({QStringLiteral("999999"), QStringLiteral("--qty"), QStringLiteral("5"),
        QStringLiteral("--site"), sim.BaseUrl(), QStringLiteral("--lang"), QStringLiteral("4")});
    // An unknown part exits with 1 but still prints the caption, in German under language position
    // 4.
    EXPECT_EQ(german.exitCode, 1);
    EXPECT_EQ(german.out.trimmed(), QStringLiteral("Auf Anfrage"));

    // Arabic has no delivery-date service: nothing is asked.
    sim.Reset();
    // Reset empties the simulator's request log, so the emptiness check after this run sees only
    // what this run sent.
    const ProgramResult arabic = Delivery({QStringLiteral("163489"), QStringLiteral("--qty"), QStringLiteral("5"),
        QStringLiteral("--site"), sim.BaseUrl(), QStringLiteral("--lang"), QStringLiteral("0")});
    EXPECT_EQ(arabic.exitCode, 1);
    EXPECT_TRUE(arabic.err.contains(QStringLiteral("no delivery-date service")));
    EXPECT_TRUE(sim.RequestsTo(QStringLiteral("delivery-date")).isEmpty());
}

TEST(DeliveryCommandTest, OnRequestIsNotFound)
{
    ServicesSimProcess sim;
    ASSERT_TRUE(sim.Started());
    const ProgramResult unknown = Delivery({QStringLiteral("999999"), QStringLiteral("--qty"), QStringLiteral("1"),
        QStringLiteral("--site"), sim.BaseUrl()});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.out.trimmed(), QStringLiteral("On request"));

    // The site points at a local port the test treats as closed, so the lookup fails without a
    // server and the output must fall back to "On request".
    const QString down = QStringLiteral("http://127.0.0.1:%1/").arg(ClosedLocalPort());
    const ProgramResult offline = Delivery({QStringLiteral("163489"), QStringLiteral("--qty"), QStringLiteral("1"),
        QStringLiteral("--site"), down, QStringLiteral("--json")});
    EXPECT_EQ(offline.exitCode, 1);
    const QJsonObject o = QJsonDocument::fromJson(offline.out.toUtf8()).object();
    // isNull is only true for an explicit JSON null. The key must therefore be present with a null
    // value; if it were left out, the value would be undefined and the check would fail.
    EXPECT_TRUE(o.value("DeliveryDate").isNull());
    EXPECT_EQ(o.value("Caption").toString(), QStringLiteral("On request"));
}

TEST(DeliveryCommandTest, BadInput)
{
    // Every case here must exit with 2 and write a message to standard error. This keeps argument
    // errors apart from the exit code 1 of a lookup that finds nothing.
    const QList<QStringList> cases {
        {QStringLiteral("163489")}, // no quantity
        {QStringLiteral("163489"), QStringLiteral("--qty"), QStringLiteral("0")},
        {QStringLiteral("163489"), QStringLiteral("--qty"), QStringLiteral("five")},
        {QStringLiteral("--qty"), QStringLiteral("1")}, // no part number
        {QStringLiteral("163489"), QStringLiteral("--qty"), QStringLiteral("1"), QStringLiteral("--site"),
            QStringLiteral("ftp://127.0.0.1/")},
        {QStringLiteral("163489"), QStringLiteral("--qty"), QStringLiteral("1"), QStringLiteral("--site"),
            QStringLiteral("not a url")},
    };
    for (const QStringList& args : cases) {
        const ProgramResult r = Delivery(args);
        // The joined arguments are printed so a failure names its case.
        EXPECT_EQ(r.exitCode, 2) << qPrintable(args.join(QLatin1Char(' ')));
        EXPECT_FALSE(r.err.isEmpty());
    }
    EXPECT_EQ(Delivery({QStringLiteral("--help")}).exitCode, 0);
}
