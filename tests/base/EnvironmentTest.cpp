/*
 * Checks the startup helpers that need no window: parsing of command-line switches, the rule for
 * an internal user, folder paths with one trailing separator, the installation id kept in a
 * PreferenceStore, the client identity string, the dealer caption, and detection of a default
 * route in IPv4 and IPv6 route tables given as text. The installation id takes its random source
 * as a parameter, so the test can count its calls and predict the id.
 */
#include "base/Environment.h"
#include "base/PreferenceStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

TEST(Environment, CommandLineSwitches)
{
    // Each case lists the arguments and the switches they must set; skipped holds the numbers, 1
    // to 9, of the files whose additional information is skipped.
    const struct {
        QStringList args;
        bool external, skipAll;
        QList<int> skipped; // 1-based file numbers
    } cases[] = {
        {{}, false, false, {}}, {{"/S"}, true, false, {}}, {{"-s"}, true, false, {}}, {{"-N"}, false, true, {}},
        {{"/3"}, false, false, {3}}, {{"-1", "/9", "x", "/0", "--S", "/SN"}, false, false, {1, 9}},
        {{"S", "N"}, false, false, {}}, // no prefix: ignored
    };
    // The last cases show the limits: "/0" names no file, "--S" with a doubled prefix and "/SN"
    // with two letters change nothing, and an argument without "/" or "-" is ignored; "-s" shows
    // that letters match in either case.
    for (const auto& c : cases) {
        const CommandLineSwitches s = ParseCommandLineSwitches(c.args);
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(s.TreatAsExternal, c.external);
        EXPECT_EQ(s.SkipAllAdditionalInformation, c.skipAll);
        // Index n - 1 holds file n, so all nine flags are compared, not only the listed ones.
        for (int n = 1; n <= 9; ++n)
            EXPECT_EQ(s.SkipAdditionalInformation[n - 1], c.skipped.contains(n)) << n;
    }
}

TEST(Environment, InternalUserNeedsTheMakersDomainAndNoS)
{
    // Internal means the two domains match without regard to case and /S is absent; two empty
    // domains don't count, though they are equal.
    EXPECT_TRUE(IsInternalUser("ORVEX", "ORVEX", {}));
    EXPECT_TRUE(IsInternalUser("orvex", "ORVEX", {}));
    EXPECT_FALSE(IsInternalUser("ORVEX", "ORVEX", ParseCommandLineSwitches({"/S"})));
    EXPECT_FALSE(IsInternalUser("WORKGROUP", "ORVEX", {}));
    EXPECT_FALSE(IsInternalUser("", "", {}));
}

TEST(Environment, FoldersEndInOneSeparator)
{
    // Repeated trailing separators collapse to one, and the root stays a single "/".
    EXPECT_EQ(WithTrailingSeparator("/opt/pardex"), "/opt/pardex/");
    EXPECT_EQ(WithTrailingSeparator("/opt/pardex//"), "/opt/pardex/");
    EXPECT_EQ(WithTrailingSeparator("/"), "/");
    EXPECT_TRUE(DefaultUserDataFolder().endsWith("/Orvex/Pardex/"));
    EXPECT_TRUE(DefaultTempFolder().endsWith('/'));
}

TEST(Environment, InstallationIdIsCreatedOnceAndKept)
{
    QTemporaryDir dir;
    int calls = 0;
    // Always returns the largest 32-bit value, so the id is fixed: 0xFFFFFFFF % 268435455 is 15,
    // padded to eight hex digits as "0000000F".
    auto random = [&] {
        ++calls;
        return quint32(0xFFFFFFFFu);
    };
    {
        auto store = PreferenceStore::OpenFile(dir.filePath("p.conf"));
        const QString id = InstallationId(*store, random);
        EXPECT_EQ(id, QStringLiteral("%1").arg(0xFFFFFFFFu % 268435455u, 8, 16, QLatin1Char('0')).toUpper());
        EXPECT_EQ(id.size(), 8);
        EXPECT_EQ(id, id.toUpper());
    }
    // A second store on the same file must find the id under GUID, and the random source is not
    // called again.
    auto store = PreferenceStore::OpenFile(dir.filePath("p.conf"));
    EXPECT_EQ(InstallationId(*store, random), store->ReadPreference("GUID", ""));
    EXPECT_EQ(calls, 1); // written back at once, read at the next start
}

TEST(Environment, ClientIdentity)
{
    // The version keeps its text up to and including the dot, the market code stands in brackets,
    // and the installation id follows a semicolon.
    EXPECT_EQ(ClientIdentity("2023.02", "DEU", "0A1B2C3D"), "Pardex2023.[DEU];0A1B2C3D");
}

TEST(Environment, StandardEditionHasNoDealer)
{
    const DealerEdition& e = BuildDealerEdition();
    EXPECT_FALSE(e.IsDealerEdition());
    EXPECT_EQ(e.EncryptCommandCaption("Encrypt TXT file"), "Encrypt TXT file");
    // A dealer name turns the caption into one for that dealer's customers; the standard build,
    // which has no name, leaves it unchanged.
    const DealerEdition dealer {"Muster GmbH", {}, {}, {}, 42};
    EXPECT_EQ(dealer.EncryptCommandCaption("Encrypt TXT file"), "Encrypt TXT file for customers of Muster GmbH");
}

TEST(Environment, OnlineMeansAUsableDefaultRoute)
{
    // The layout of Linux's /proc/net/route; only the first case, destination and mask 0 on eth0
    // with flags 0003, counts, while the others change the destination, the flags or the
    // interface, and a header alone or no text means offline.
    const QString v4Header
        = QStringLiteral("Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n");
    const struct {
        const char* name;
        QString table;
        bool expected;
    } v4[] = {
        {"default via eth0", v4Header + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", true},
        {"only the local network", v4Header + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", false},
        {"default route down", v4Header + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", false},
        {"reject route", v4Header + "eth0\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n", false},
        {"through loopback", v4Header + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", false},
        {"header only", v4Header, false},
        {"empty", QString(), false},
    };
    for (const auto& c : v4)
        EXPECT_EQ(HasDefaultRouteIPv4(c.table), c.expected) << c.name;

    // Lines in the layout of /proc/net/ipv6_route: destination, prefix length, source, prefix
    // length, next hop, metric, counts, flags and interface; only the default route on eth0 with a
    // next hop counts.
    const QString zeros = QStringLiteral("00000000000000000000000000000000");
    const struct {
        const char* name;
        QString table;
        bool expected;
    } v6[] = {
        {"default via eth0",
            zeros + " 00 " + zeros
                + " 00 fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n",
            true},
        {"unreachable default on lo",
            zeros + " 00 " + zeros + " 00 " + zeros + " ffffffff 00000001 00000000 00200200       lo\n", false},
        {"link-local only",
            "fe800000000000000000000000000000 40 " + zeros + " 00 " + zeros
                + " 00000100 00000002 00000000 00000001     eth0\n",
            false},
    };
    for (const auto& c : v6)
        EXPECT_EQ(HasDefaultRouteIPv6(c.table), c.expected) << c.name;
}

} // namespace
} // namespace pardex
