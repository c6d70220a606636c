// The user name, domain and computer name behind the user and domain keys.

#include "platform/UserIdentity.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

TEST(UserIdentity, FromTheFactsOfTheSystem)
{
    const struct {
        const char* account;
        const char* envUser;
        const char* envDomain;
        const char* envComputer;
        const char* host;
        const char* dnsDomain;
        UserIdentity expected;
    } cases[] = {
        // Windows sets the variables.
        {"", "jsmith", "ORVEX", "PC0815", "pc0815", "", {"jsmith", "ORVEX", "PC0815"}},
        // Linux in a DNS domain: the domain's first label, upper case.
        {"jsmith", "", "", "", "pc7.orvex.example", "orvex.example", {"jsmith", "ORVEX", "PC7"}},
        // A site may set USERDOMAIN to share a domain key.
        {"jsmith", "", "PLANT7", "", "pc7.orvex.example", "orvex.example", {"jsmith", "PLANT7", "PC7"}},
        // Outside any domain the computer name stands in, as on Windows.
        {"anna", "other", "", "", "laptop", "", {"anna", "LAPTOP", "LAPTOP"}},
        // Nothing known: empty names, whose keys are the fallback keys.
        {"", "", "", "", "", "", {"", "", ""}},
    };
    for (const auto& c : cases) {
        const UserIdentity id = UserIdentity::FromFacts(QString::fromLatin1(c.account), QString::fromLatin1(c.envUser),
            QString::fromLatin1(c.envDomain), QString::fromLatin1(c.envComputer), QString::fromLatin1(c.host),
            QString::fromLatin1(c.dnsDomain));
        EXPECT_EQ(id.UserName, c.expected.UserName) << c.host;
        EXPECT_EQ(id.UserDomain, c.expected.UserDomain) << c.host;
        EXPECT_EQ(id.ComputerName, c.expected.ComputerName) << c.host;
    }
}

TEST(UserIdentity, OverrideForTests)
{
    const UserIdentity system = UserIdentity::Current();
    EXPECT_FALSE(system.UserName.isEmpty());
    UserIdentity::SetOverride(UserIdentity {QStringLiteral("tester"), QStringLiteral("LAB"), QStringLiteral("BENCH1")});
    EXPECT_EQ(UserIdentity::Current().UserName, QStringLiteral("tester"));
    EXPECT_EQ(UserIdentity::Current().UserDomain, QStringLiteral("LAB"));
    UserIdentity::SetOverride(std::nullopt);
    EXPECT_EQ(UserIdentity::Current().UserName, system.UserName);
}

} // namespace
} // namespace pardex
