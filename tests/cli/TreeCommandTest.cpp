// pardex-cli tree on a small catalogue folder.

#include "ModelCliFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace pardex::test {
namespace {

using TreeCommandTest = ModelCliTest;

TEST_F(TreeCommandTest, CatalanStartsWithTheSpanishNames)
{
    // Position 2 maps to block 98. The names come from the Spanish column, not the Catalan one,
    // and node 9999 uses the English program string. Each level indents by two spaces, and node
    // 9999 is marked hidden because --outdated is absent.
    const ProgramResult r = Cli({"tree", "--lang", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "1  nodo 1\n  2  nodo 2\n9999  Phased-out products  (hidden)\n");
}

TEST_F(TreeCommandTest, OutdatedNodeInTheLanguageAndDepth)
{
    // Depth 0 keeps only the top level, so node 2 is left out. With --outdated, node 9999 loses
    // its hidden mark and takes the German program string of position 4. German reads name column
    // 2.
    const ProgramResult r = Cli({"tree", "--lang", "4", "--outdated", "--depth", "0"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "1  node1 column2\n9999  Auslaufprodukte\n");
}

TEST_F(TreeCommandTest, JsonOfOneNode)
{
    // Position 10 reads name column 3.
    ProgramResult r = Cli({"tree", "--lang", "10", "--node", "1", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QJsonObject node = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(node.value("NodeId").toInt(), 1);
    EXPECT_EQ(node.value("Name").toString(), "node1 column3");
    EXPECT_TRUE(node.value("HasSubNodes").toBool());
    EXPECT_EQ(node.value("Font").toString(), "bold");
    // isNull is true only for a key that is present with a null value, so a plain node must carry
    // Background as null, not leave it out.
    EXPECT_TRUE(node.value("Background").isNull());
    const QJsonObject child = node.value("Children").toArray().first().toObject();
    EXPECT_EQ(child.value("NodeId").toInt(), 2);
    EXPECT_EQ(child.value("Font").toString(), "italic");

    r = Cli({"tree", "--node", "9999", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    node = QJsonDocument::fromJson(r.out.toUtf8()).object();
    // Without --outdated, --node still reaches 9999, which reports Visible false. The default true
    // makes a missing key fail.
    EXPECT_FALSE(node.value("Visible").toBool(true));
    EXPECT_EQ(node.value("Background").toString(), "#FFEBF3");
    EXPECT_EQ(node.value("Strip").toString(), "#D00019");

    r = Cli({"tree", "--json", "--depth", "0"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // At depth 0 the top level is an array of two nodes, 1 and 9999, and a node carries no
    // Children key.
    const QJsonArray top = QJsonDocument::fromJson(r.out.toUtf8()).array();
    ASSERT_EQ(top.size(), 2);
    EXPECT_FALSE(top[0].toObject().contains("Children"));
}

TEST_F(TreeCommandTest, BadInputAndUnknownNode)
{
    // An unknown node exits with 1; a malformed or negative option and a stray argument each exit
    // with 2.
    EXPECT_EQ(Cli({"tree", "--node", "4711"}).exitCode, 1);
    EXPECT_EQ(Cli({"tree", "--depth", "-1"}).exitCode, 2);
    EXPECT_EQ(Cli({"tree", "--node", "x"}).exitCode, 2);
    EXPECT_EQ(Cli({"tree", "--lang", "-1"}).exitCode, 2);
    EXPECT_EQ(Cli({"tree", "extra"}).exitCode, 2);
}

} // namespace
} // namespace pardex::test
