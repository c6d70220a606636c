// The configuration check without a server: the request, the reading of replies, the decision the
// view takes and the messages it shows.

#include "services/ConfigurationCheck.h"
#include "services/XmlDocument.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace pardex;

namespace {

// Builds a reply with a fixed IdCode1 and CAD configured as "X" unless told otherwise.
ConfigCheckReply Reply(const char* partNo, const char* cadConfigured = "X")
{
    ConfigCheckReply r;
    r.PartNo = QString::fromLatin1(partNo);
    r.IdCode1 = QStringLiteral("03LY3D-M4C");
    r.CadIsConfigured = QString::fromLatin1(cadConfigured);
    return r;
}

} // namespace

// The check account fills both xU and xP. The second code is percent-encoded, "+", blank, quote,
// "&" and "=" becoming %2B, %20, %22, %26 and %3D, while "-" stays as it is.
TEST(ConfigurationCheckTest, TheRequestEncodesTheCodesAndUsesTheCheckAccount)
{
    ServiceContext c;
    c.SiteBase = QStringLiteral("https://www.orvex.example/");
    c.ConfigCheckAccount = QStringLiteral("PXCHECK");
    EXPECT_EQ(
        ConfigCheckUrl(c, QStringLiteral("03LY3D-M4C"), QStringLiteral("+ZV1 \"M\"&x=1"), QStringLiteral("564212")),
        QStringLiteral("https://www.orvex.example/cat/xktl/xktl.asp?xR=KTL3WebCadenasV2&xU=PXCHECK&xP=PXCHECK"
                       "&IDCODE1=03LY3D-M4C&IDCODE2=%2BZV1%20%22M%22%26x%3D1&PartNo=564212&XMLOnly=X"));
}

// PartNo is read from its Value attribute and the other fields from the text of their nodes.
// IDCODE2 holds an escaped character reference that XML parsing turns into "&#x22;", and reading
// the reply then turns it into a quote.
TEST(ConfigurationCheckTest, RepliesAreReadWithTheirQuotesAndMissingNodesAreEmpty)
{
    const auto document = XmlDocument::Parse(
        "<?xml version=\"1.0\"?><xKTL:Document xmlns:xKTL=\"urn:xktl\"><xKTL:ApplicationParameter><xKTLDocument>"
        "<PartNo Value=\"197330\"/><IDCODE1>326MBH-2P</IDCODE1><IDCODE2>+ZV1 &amp;#x22;M&amp;#x22;</IDCODE2>"
        "<CADIsConfigured>X</CADIsConfigured><CADParameters>PARTNO=197330</CADParameters>"
        "</xKTLDocument></xKTL:ApplicationParameter></xKTL:Document>");
    ASSERT_TRUE(document);
    const ConfigCheckReply r = ConfigCheckReplyFrom(*document);
    EXPECT_EQ(r.PartNo, QStringLiteral("197330"));
    EXPECT_EQ(r.IdCode1, QStringLiteral("326MBH-2P"));
    EXPECT_EQ(r.IdCode2, QStringLiteral("+ZV1 \"M\""));
    EXPECT_EQ(r.CadIsConfigured, QStringLiteral("X"));
    EXPECT_EQ(r.CadParameters, QStringLiteral("PARTNO=197330"));

    const auto bare = XmlDocument::Parse("<?xml version=\"1.0\"?><answer>nothing</answer>");
    ASSERT_TRUE(bare);
    // A document lacking every node gives a reply equal to a default one.
    EXPECT_EQ(ConfigCheckReplyFrom(*bare), ConfigCheckReply {});
}

// Kind "X" sends the type code as Id1 with an empty Id2. Kind "F" sends the two codes trimmed.
// Kind "R" also gives a code, even with empty codes.
TEST(ConfigurationCheckTest, TheCodeSentDependsOnTheKind)
{
    const QString type = QStringLiteral("PLM-32-120-KXV-A");
    const auto length = ConfigCheckCodeFor(QStringLiteral("X"), type, QStringLiteral("PLM"), QStringLiteral("x"));
    ASSERT_TRUE(length);
    EXPECT_EQ(length->Id1, type);
    EXPECT_EQ(length->Id2, QString());
    ASSERT_TRUE(ConfigCheckCodeFor(QStringLiteral("R"), type, {}, {}));
    const auto configured
        = ConfigCheckCodeFor(QStringLiteral("F"), type, QStringLiteral(" 03LY3D-M4C "), QStringLiteral(" L2 "));
    ASSERT_TRUE(configured);
    EXPECT_EQ(configured->Id1, QStringLiteral("03LY3D-M4C"));
    EXPECT_EQ(configured->Id2, QStringLiteral("L2"));
    // The other kinds tested, the empty one included, give no code, so no check is made.
    for (const char* kind : {"", "HGO", "O", "A", "T"})
        EXPECT_FALSE(ConfigCheckCodeFor(QString::fromLatin1(kind), type, QStringLiteral("X"), {})) << kind;
}

// Same part number: valid, and the codes are taken. A listed other part: switch to it. An unlisted
// other part for "F": not valid if CAD is configured, else valid with the codes taken. For a
// length product "X": valid. An empty part number: not valid.
TEST(ConfigurationCheckTest, TheDecisionFollowsThePartNumberOfTheReply)
{
    using S = ConfigCheckState;
    const struct {
        const char* what;
        const char* kind;
        ConfigCheckReply reply;
        bool listed;
        S state;
        bool switchTo;
        bool takeCodes;
    } cases[] = {
        {"the row's own part number", "F", Reply("564212"), false, S::Valid, false, true},
        {"another product of the list", "F", Reply("1317002"), true, S::Valid, true, true},
        {"another part number, CAD configured", "F", Reply("1317002"), false, S::NotValid, false, false},
        {"another part number, CAD not configured", "F", Reply("1317002", ""), false, S::Valid, false, true},
        {"another part number for a length product", "X", Reply("1317002"), false, S::Valid, false, true},
        {"not recognised", "F", Reply("", ""), false, S::NotValid, false, false},
        {"not recognised, length product", "X", Reply(""), false, S::NotValid, false, false},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE names the case in any failure inside the loop.
        SCOPED_TRACE(c.what);
        const ConfigCheckDecision d
            = DecideConfigCheck(QStringLiteral("564212"), QString::fromLatin1(c.kind), c.reply, c.listed);
        EXPECT_EQ(d.State, c.state);
        EXPECT_EQ(d.SwitchToPartNo, c.switchTo);
        EXPECT_EQ(d.TakeCodes, c.takeCodes);
    }
}

TEST(ConfigurationCheckTest, MessagesNameWhatChanged)
{
    const ConfigCheckShown before {QStringLiteral("564212"), QStringLiteral("03LY3D -M4C"), QString()};
    // An unchanged state gives no message.
    EXPECT_FALSE(ConfigCheckChangeMessage(before, before, QStringLiteral("Part no."), QStringLiteral("Type")));

    // Same part number: a two-line block before and after, codes on their own line, each ending
    // with two blanks and the empty second code.
    const auto codes
        = ConfigCheckChangeMessage(before, {QStringLiteral("564212"), QStringLiteral("03LY3D-M4C"), QString()},
            QStringLiteral("Part no."), QStringLiteral("Type"));
    ASSERT_TRUE(codes);
    EXPECT_EQ(codes->Title, QStringLiteral("Type"));
    EXPECT_EQ(codes->Text, QStringLiteral("✖ 564212\r\n03LY3D -M4C  \r\n\r\n✔ 564212\r\n03LY3D-M4C  "));

    // A new part number puts each state on one line, "part - code1  code2", and uses the
    // part-number caption as the title.
    const auto product = ConfigCheckChangeMessage(before,
        {QStringLiteral("1317002"), QStringLiteral("031F6FY-A"), QStringLiteral("L2")}, QStringLiteral("Part no."),
        QStringLiteral("Type"));
    ASSERT_TRUE(product);
    EXPECT_EQ(product->Title, QStringLiteral("Part no."));
    EXPECT_EQ(product->Text, QStringLiteral("✖ 564212 - 03LY3D -M4C  \r\n✔ 1317002 - 031F6FY-A  L2"));

    // The unreachable warning ends with the given site base.
    const ConfigCheckMessage warning = ConfigCheckUnreachableMessage(QStringLiteral("https://www.orvex.example/"));
    EXPECT_EQ(warning.Title, QStringLiteral("Orvex Configurator Server not accessible"));
    EXPECT_EQ(warning.Text,
        QStringLiteral("Code cannot be checked - please open and check in the configurator.\r\n"
                       "https://www.orvex.example/ not accessible from Pardex.exe."));
}
