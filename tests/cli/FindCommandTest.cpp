// pardex-cli find on a small catalogue folder, with and without the services simulator.

#include "ModelCliFixture.h"
#include "support/ServicesSimProcess.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace pardex::test {
namespace {

using FindCommandTest = ModelCliTest;

QJsonObject Json(const ProgramResult& r)
{
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

TEST_F(FindCommandTest, PastedTypeCodeWithLengthFindsItsTemplate)
{
    const ProgramResult r = Cli({"find", "PLM-32-120-KXV-A", "--exact", "--offline", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = Json(r);
    EXPECT_TRUE(o.value("found").toBool());
    EXPECT_EQ(o.value("PartNo").toString(), "9997");
    EXPECT_EQ(o.value("TypeCode").toString(), "PLM-32-    -KXV-A");
    EXPECT_EQ(o.value("Edit_X").toString(), "120");
    EXPECT_EQ(o.value("EditID1").toString(), "PLM-32-120-KXV-A");
    EXPECT_EQ(o.value("EditID2").toString(), "");
    EXPECT_FALSE(o.value("SearchDeferred").toBool());

    // A length that starts with "0" is no length.
    EXPECT_EQ(Cli({"find", "PLM-32-0120-KXV-A", "--exact", "--offline"}).exitCode, 1);
}

TEST_F(FindCommandTest, TypingMatchesBeginnings)
{
    ProgramResult r = Cli({"find", "1634", "--offline"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("PartNo          163489\n")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("TypeCode        KVRA-32-100-KXVA-N3\n"));
    EXPECT_TRUE(r.out.contains("EditID1         1634\n"));

    // Typed input is upper case; exact search does not take beginnings.
    r = Cli({"find", "kvra-32", "--offline", "--json"});
    EXPECT_EQ(Json(r).value("PartNo").toString(), "163489");
    EXPECT_EQ(Cli({"find", "kvra-32", "--exact", "--offline"}).exitCode, 1);

    // Matchcode compares the compact forms.
    EXPECT_EQ(Cli({"find", "KVRA32100", "--offline"}).exitCode, 1);
    EXPECT_EQ(
        Json(Cli({"find", "KVRA32100", "--offline", "--matchcode", "--json"})).value("PartNo").toString(), "163489");
}

TEST_F(FindCommandTest, OrderNumberStartWaitsForReturn)
{
    const ProgramResult r = Cli({"find", "C1", "--offline", "--json"});
    EXPECT_EQ(r.exitCode, 1);
    const QJsonObject o = Json(r);
    EXPECT_FALSE(o.value("found").toBool());
    EXPECT_TRUE(o.value("SearchDeferred").toBool());
    EXPECT_EQ(o.value("EditID1").toString(), "C1");
}

TEST_F(FindCommandTest, BadInput)
{
    EXPECT_EQ(Cli({"find"}).exitCode, 2);
    EXPECT_EQ(Cli({"find", ""}).exitCode, 2);
    EXPECT_EQ(Cli({"find", "a", "b"}).exitCode, 2);
    EXPECT_EQ(Cli({"find", "a", "--site", "ftp://x/"}).exitCode, 2);
    EXPECT_EQ(Cli({"find", "a", "--lang", "99"}).exitCode, 2);
}

TEST_F(FindCommandTest, OnlineLookUpsThroughTheServices)
{
    // The simulator answers from the built-in demo catalogue; so does the command here.
    ServicesSimProcess sim;
    ASSERT_TRUE(sim.Started());
    const auto Cli = [](const QStringList& args) { return RunProgram(QString::fromUtf8(CliPath), args); };

    // An ID code of the configurable valve terminal 564212 ("LY3D" in base 31): the order-code
    // service names the product, the boxes show the normalised code.
    ProgramResult r = Cli({"find", "03LY3D-M4C", "--site", sim.BaseUrl(), "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QJsonObject o = Json(r);
    EXPECT_EQ(o.value("PartNo").toString(), "564212");
    EXPECT_EQ(o.value("EditID1").toString(), "03LY3D-M4C");
    EXPECT_FALSE(sim.RequestsTo("order-code").isEmpty());

    // A product key: the back end gives the part number for EditID1.
    r = Cli({"find", "2R8T005H3VH", "--site", sim.BaseUrl(), "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(Json(r).value("PartNo").toString(), "163489");
    EXPECT_EQ(sim.RequestsTo("product-key").size(), 1);

    // An order number: the first Return translates it, the second searches the part number.
    r = Cli({"find", "C80000023", "--site", sim.BaseUrl(), "--return", "--json"});
    o = Json(r);
    EXPECT_EQ(o.value("EditID1").toString(), "80000023");
    EXPECT_TRUE(o.value("SearchDeferred").toBool());
    r = Cli({"find", "C80000023", "--site", sim.BaseUrl(), "--return", "--return", "--json"});
    o = Json(r);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(o.value("PartNo").toString(), "80000023");
    EXPECT_FALSE(o.value("SearchDeferred").toBool());

    // Offline nothing is asked.
    ASSERT_TRUE(sim.Reset());
    EXPECT_EQ(Cli({"find", "2R8T005H3VH", "--site", sim.BaseUrl(), "--offline"}).exitCode, 1);
    EXPECT_TRUE(sim.Requests().isEmpty());
}

} // namespace
} // namespace pardex::test
