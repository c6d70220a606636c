/*
 * Tests the XML and JSON readers that turn service replies into text. XmlSelectText and
 * XmlDocument::SelectText take an XPath and give the text of the first match, or an empty string
 * when nothing matches or the input is not usable. XmlDocument::ParseText and Parse return an
 * empty optional for text that is not well formed or has a DTD. XmlNode lets callers walk from
 * selected nodes to named children. JsonPath walks a list of keys through nested objects down to a
 * given depth.
 */
#include "services/XmlDocument.h"
#include "services/JsonPath.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace pardex;

namespace {

// A reply shaped like a service answer: the xKTL prefix bound to one namespace, a value in an
// attribute, text holding an escaped entity, an empty element, and a group with two p children for
// the first-match and count cases.
const QString Reply
    = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                     "<xKTL:Document xmlns:xKTL=\"http://any.example/ns\"><xKTL:ApplicationParameter><xKTLDocument>"
                     "<PartNo Value=\"564212\"/><IDCODE1>VTOR-10&amp;#x22;</IDCODE1><Empty/>"
                     "<g><n>A</n><p><pn>1</pn></p><p><pn>2</pn></p></g>"
                     "</xKTLDocument></xKTL:ApplicationParameter></xKTL:Document>");

} // namespace

TEST(XmlDocumentTest, SelectTextWithTheXktlPrefix)
{
    const QString base = QStringLiteral("/xKTL:Document/xKTL:ApplicationParameter/xKTLDocument/");
    // Each XPath is run against Reply. A missing node, an empty element, a malformed XPath and an
    // empty path all give an empty string, not an error.
    const struct {
        QString xpath;
        QString text;
    } cases[] = {
        {base + QStringLiteral("PartNo/@Value"), QStringLiteral("564212")},
        {base + QStringLiteral("IDCODE1"), QStringLiteral("VTOR-10&#x22;")}, // the service's own escape survives
        {QStringLiteral("xKTL:Document/xKTL:ApplicationParameter/xKTLDocument/PartNo/@Value"),
            QStringLiteral("564212")},
        {base + QStringLiteral("Empty"), QString()},
        {base + QStringLiteral("Missing/@Value"), QString()},
        {base + QStringLiteral("g/p/pn"), QStringLiteral("1")}, // the first match
        {QStringLiteral("count(//p)"), QStringLiteral("2")},
        {QStringLiteral("//p[@"), QString()}, // not an XPath
        {QString(), QString()},
    };
    // Every case reads the same Reply, so only the XPath is printed when a case fails.
    for (const auto& c : cases)
        EXPECT_EQ(XmlSelectText(c.xpath, Reply), c.text) << qPrintable(c.xpath);
}

TEST(XmlDocumentTest, XktlPrefixIsKnownEvenWhenTheDocumentDoesNotDeclareIt)
{
    // The document binds its namespace as the default, with no prefix. The query's xKTL prefix
    // still resolves to that namespace.
    const QString xml = QStringLiteral("<Document xmlns=\"urn:orvex:xktl\"><Value>7</Value></Document>");
    EXPECT_EQ(XmlSelectText(QStringLiteral("/xKTL:Document/xKTL:Value"), xml), QStringLiteral("7"));
}

TEST(XmlDocumentTest, TextThatIsNotWellFormedGivesEmpty)
{
    // Covers a mismatched end tag, plain text, empty text and two root elements. Each must give
    // empty text and no document.
    for (const QString& xml :
        {QStringLiteral("<a><b>1</a>"), QStringLiteral("not xml"), QString(), QStringLiteral("<a>1</a><b/>")}) {
        EXPECT_EQ(XmlSelectText(QStringLiteral("/a"), xml), QString()) << qPrintable(xml);
        EXPECT_FALSE(XmlDocument::ParseText(xml).has_value()) << qPrintable(xml);
    }
}

TEST(XmlDocumentTest, EntityExpansionIsRefused)
{
    QString entities = QStringLiteral("<!ENTITY a \"haha\">");
    QString previous = QStringLiteral("a");
    // Builds nested entities: a1 is ten references to a, and each level multiplies by ten. So a12
    // would stand for 10^12 copies of "haha". Both element text and an attribute value must come
    // back empty instead of expanded.
    for (int level = 1; level <= 12; ++level) {
        const QString name = QStringLiteral("a%1").arg(level);
        entities += QStringLiteral("<!ENTITY %1 \"%2\">").arg(name, QStringLiteral("&%1;").arg(previous).repeated(10));
        previous = name;
    }
    const QString xml = QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE r [") + entities
        + QStringLiteral("]><r><v>&a12;</v><w x=\"&a12;\"/></r>");
    EXPECT_EQ(XmlSelectText(QStringLiteral("/r/v"), xml), QString());
    EXPECT_EQ(XmlSelectText(QStringLiteral("/r/w/@x"), xml), QString());
}

TEST(XmlDocumentTest, ExternalEntitiesAndDtdsAreNeverLoaded)
{
    // Writes a marker file so the test can tell whether any document managed to read it.
    QTemporaryDir dir;
    const QString secretPath = dir.filePath(QStringLiteral("secret.txt"));
    QFile secret(secretPath);
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("TOP-SECRET-VALUE");
    secret.close();
    const QString fileUrl = QStringLiteral("file://") + secretPath;

    // Covers five routes to outside content: an external general entity, an external parameter
    // entity, an external DTD subset, a DTD on a loopback port, and an XInclude.
    const QString documents[] = {
        QStringLiteral("<!DOCTYPE r [<!ENTITY x SYSTEM \"%1\">]><r><v>&x;</v></r>").arg(fileUrl),
        QStringLiteral("<!DOCTYPE r [<!ENTITY % p SYSTEM \"%1\"> %p;]><r><v>1</v></r>").arg(fileUrl),
        QStringLiteral("<!DOCTYPE r SYSTEM \"%1\"><r><v>1</v></r>").arg(fileUrl),
        QStringLiteral("<!DOCTYPE r SYSTEM \"http://127.0.0.1:9/r.dtd\"><r><v>1</v></r>"),
        QStringLiteral(
            "<r xmlns:xi=\"http://www.w3.org/2001/XInclude\"><v><xi:include href=\"%1\" parse=\"text\"/></v></r>")
            .arg(fileUrl),
    };
    // Only the marker's absence is checked. An empty result or the bare element text both pass.
    for (const QString& xml : documents) {
        const QString text = XmlSelectText(QStringLiteral("/r/v"), xml);
        EXPECT_FALSE(text.contains(QStringLiteral("TOP-SECRET"))) << qPrintable(xml);
    }
    // A document with any DTD is refused as a whole.
    EXPECT_FALSE(XmlDocument::ParseText(documents[0]).has_value());
    // An external DTD with no internal subset is also refused.
    EXPECT_FALSE(XmlDocument::ParseText(documents[3]).has_value());
}

TEST(XmlDocumentTest, SelectNodesAndChildren)
{
    const auto doc = XmlDocument::ParseText(Reply);
    ASSERT_TRUE(doc.has_value());
    // A path starting with // finds the single g group. Child gives the first child of that name,
    // and Children gives all of them in document order.
    const QList<XmlNode> groups = doc->SelectNodes(QStringLiteral("//xKTLDocument/g"));
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].Child("n").Text(), QStringLiteral("A"));
    const QList<XmlNode> products = groups[0].Children("p");
    ASSERT_EQ(products.size(), 2);
    EXPECT_EQ(products[1].Child("pn").Text(), QStringLiteral("2"));
    // A missing child comes back as a null node, so chained calls do not fail.
    EXPECT_TRUE(groups[0].Child("missing").IsNull());
    // An attribute node's Text is its value. value(0) would give a default node if the list were
    // empty.
    EXPECT_EQ(doc->SelectNodes(QStringLiteral("//PartNo/@Value")).value(0).Text(), QStringLiteral("564212"));
    // Name is the local name, without the xKTL prefix.
    EXPECT_EQ(doc->Root().Name(), QStringLiteral("Document"));
}

TEST(XmlDocumentTest, ParseBytesHonoursTheDeclaredEncoding)
{
    // The byte after <a> is one ISO-8859-1 character. Reading it as UTF-8 would not give ä, so
    // this shows the declared encoding is used.
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><a>\xE4</a>";
    const auto doc = XmlDocument::Parse(latin1);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->SelectText(QStringLiteral("/a")), QString::fromUtf8("ä"));
}

TEST(JsonPathTest, WalksNestedObjects)
{
    const QString json
        = QStringLiteral("{\"outputparam\":{\"net_PRICE\":\"12.50\",\"qty\":3,\"ok\":true,\"none\":null,\"list\":[1,2],"
                         "\"deep\":{\"x\":\"y\"}}}");
    const QStringList out {QStringLiteral("outputparam")};
    const struct {
        QStringList keys;
        int depth;
        QString text;
    } cases[] = {
        {out + QStringList {QStringLiteral("net_PRICE")}, 1, QStringLiteral("12.50")},
        {out + QStringList {QStringLiteral("qty")}, 1, QStringLiteral("3")},
        {out + QStringList {QStringLiteral("ok")}, 1, QStringLiteral("true")},
        {out + QStringList {QStringLiteral("none")}, 1, QString()},
        {out + QStringList {QStringLiteral("list")}, 1, QStringLiteral("[1,2]")},
        {out + QStringList {QStringLiteral("deep"), QStringLiteral("x")}, 2, QStringLiteral("y")},
        {out + QStringList {QStringLiteral("deep"), QStringLiteral("x")}, 1, QStringLiteral("{\"x\":\"y\"}")},
        {out + QStringList {QStringLiteral("missing")}, 1, QString()},
        {out + QStringList {QStringLiteral("net_PRICE"), QStringLiteral("x")}, 2, QString()},
        {out, -1, QString()},
        {out, 5, QString()},
    };
    // The depth is how many keys are walked. For example, deep/x with depth 1 stops at deep and
    // gives that object as compact JSON. Scalars become their text, and null gives empty. Depths
    // below zero, depths past the key list, and keys that lead into a string all give empty.
    for (const auto& c : cases)
        EXPECT_EQ(JsonPath(json, c.keys, c.depth), c.text) << qPrintable(c.keys.join(QLatin1Char('/')));
    EXPECT_EQ(JsonPath(QString(), out, 0), QString());
    // Empty or broken JSON gives an empty string.
    EXPECT_EQ(JsonPath(QStringLiteral("{broken"), out, 0), QString());
}
