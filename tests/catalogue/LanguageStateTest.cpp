// Applying a language: the derived values, the switch between layouts and the observers that
// carry the rest of a switch.

#include "catalogue/LanguageState.h"
#include "ProgramStringsFixture.h"

#include <QSet>

#include <gtest/gtest.h>

namespace pardex::test {
namespace {

// Builds one fixture row from UTF-8 literals in FixtureBlock's member order; the last member gives
// the block the text "<name> text 12" that the ProgramString test reads back.
FixtureBlock Block(const char* name, const char* block, const char* sales, const char* locale, const char* service,
    const char* shortCode, const char* site, const char* hint, const char* length, const char* stroke)
{
    return {QString::fromUtf8(name), QString::fromUtf8(block), QString::fromUtf8(sales), QString::fromUtf8(locale),
        QString::fromUtf8(service), QString::fromUtf8(shortCode), QString::fromUtf8(site), QString::fromUtf8(hint),
        QString::fromUtf8(length), QString::fromUtf8(stroke), {QString::fromUtf8(name) + QStringLiteral(" text 12")}};
}

// The telling rows of the language list.
QMap<int, FixtureBlock> TellingRows()
{
    // Keyed by position in the language list; the test cases below expect exactly these rows.
    return {
        {0,
            Block(
                "AR", "4", "-", "en-jo_jo", "en_gb", "engb", "orvex.example/jo", "ar hint", "ar length", "ar stroke")},
        {2, Block("CA", "98", "ESES", "es_es", "es_es", "es", "orvex.example/es", "ca hint", "Longitud", "Carrera")},
        {4, Block("DE", "3", "DEDE", "de_de", "de_de", "de", "orvex.example/de", "Rechtsklick", "Länge", "Hub")},
        {5, Block("DE AT", "3", "DEAT", "de-at_at", "de_de", "de", "orvex.example/at", "at hint", "Länge", "Hub")},
        {10,
            Block("EN GB", "4", "ENGB", "en-gb_gb", "en_gb", "engb", "orvex.example/gb", "Right-click for more..",
                "Length", "Stroke")},
        {17,
            Block(
                "EN US", "5", "ENUS", "en-us_us", "en_us", "enus", "orvex.example/us", "us hint", "Length", "Stroke")},
        {25, Block("ET", "99", "ENFI", "et_ee", "en_gb", "engb", "orvex.example/ee", "et hint", "Pikkus", "Käik")},
        {35, Block("IL", "4", "-", "he_il", "en_gb", "engb", "orvex.example/il", "il hint", "il length", "il stroke")},
        {42,
            Block(
                "MK", "22", "ENGB", "sr_rs", "sr_rs", "engb", "orvex.example/mk", "mk hint", "mk length", "mk stroke")},
        {59, Block("UA", "19", "UKUA", "uk_ua", "ru", "ru", "orvex.example/ua", "ua hint", "ua length", "ua stroke")},
        {61, Block("ZH CN", "24", "ZHCN", "zh-cn_cn", "zh_cn", "zhcn", "orvex.example/cn", "cn hint", "长度", "行程")},
        {63, Block("ZH HK", "25", "ZHTW", "zh-cn_hk", "zh_hk", "zhtw", "orvex.example/hk", "hk hint", "長度", "行程")},
    };
}

// Each tracking identifier is its position in hexadecimal, padded to 16 digits: position 10 gives
// fifteen zeros and then "a", so a test can compute the expected value from the position.
SiteSettings TestSite()
{
    SiteSettings site;
    site.SiteHost = QStringLiteral("www.orvex.example");
    site.ChinaSiteHost = QStringLiteral("www.cn.orvex.example");
    // Cleared first so the list holds exactly LanguageCount entries, indexed by position, whatever
    // the defaults contained.
    site.TrackingIds.clear();
    for (int k = 0; k < LanguageCount; ++k)
        site.TrackingIds << QStringLiteral("%1").arg(k, 16, 16, QLatin1Char('0'));
    return site;
}

// A fixed clock keeps the date-gated values independent of the day the tests run.
LanguageState MakeState(QDate today = QDate(2024, 6, 1))
{
    LanguageState state(ProgramStrings(FixtureProgramStrings(TellingRows())), TestSite());
    // Captures the date by value, so the state's clock stays fixed after this function returns.
    state.SetClock([today] { return today; });
    return state;
}

// Applies every telling row in turn on one state, so each case also shows that nothing is carried
// over from the language applied before it.
TEST(LanguageState, DerivesTheValuesOfEveryTellingRow)
{
    const struct {
        int position;
        int block;
        const char* salesCode;
        const char* localePath;
        const char* serviceLocale;
        const char* shortLanguage;
        const char* countryLanguagePath;
        const char* siteBase;
        const char* countrySite;
        int region;
        bool rightToLeft;
    } cases[] = {
        {0, 4, "-", "en-jo_jo", "en_gb", "engb", "jo/en", "https://www.orvex.example/", "https://www.orvex.example/jo",
            0, true},
        {2, 98, "ESES", "es_es", "es_es", "es", "es/es", "https://www.orvex.example/", "https://www.orvex.example/es",
            0, false},
        {4, 3, "DEDE", "de_de", "de_de", "de", "de/de", "https://www.orvex.example/", "https://www.orvex.example/de", 3,
            false},
        {5, 3, "DEAT", "de-at_at", "de_de", "de", "at/de", "https://www.orvex.example/", "https://www.orvex.example/at",
            3, false},
        {10, 4, "ENGB", "en-gb_gb", "en_gb", "engb", "gb/en", "https://www.orvex.example/",
            "https://www.orvex.example/gb", 0, false},
        {17, 5, "ENUS", "en-us_us", "en_us", "enus", "us/en", "https://www.orvex.example/",
            "https://www.orvex.example/us", 1, false},
        {25, 99, "ENFI", "et_ee", "en_gb", "engb", "ee/et", "https://www.orvex.example/",
            "https://www.orvex.example/ee", 0, false},
        {35, 4, "-", "he_il", "en_gb", "engb", "il/he", "https://www.orvex.example/", "https://www.orvex.example/il", 0,
            true},
        {42, 22, "ENGB", "sr_rs", "sr_rs", "engb", "rs/sr", "https://www.orvex.example/",
            "https://www.orvex.example/mk", 0, false},
        {59, 19, "UKUA", "uk_ua", "ru", "ru", "ua/uk", "https://www.orvex.example/", "https://www.orvex.example/ua", 0,
            false},
        {61, 24, "ZHCN", "zh-cn_cn", "zh_cn", "zhcn", "cn/zh", "https://www.cn.orvex.example/",
            "https://www.orvex.example/cn", 2, false},
        {63, 25, "ZHTW", "zh-cn_hk", "zh_hk", "zhtw", "hk/zh", "https://www.orvex.example/",
            "https://www.orvex.example/hk", 2, false},
    };
    LanguageState state = MakeState();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        ASSERT_TRUE(state.ApplyLanguage(c.position));
        const LanguageValues& v = state.Values();
        EXPECT_EQ(v.Position, c.position);
        EXPECT_EQ(state.Position(), c.position);
        EXPECT_EQ(v.ProductStringBlock, c.block);
        EXPECT_EQ(state.ProductStringBlock(), c.block);
        EXPECT_EQ(v.SalesCode, QString::fromUtf8(c.salesCode));
        // Delivery dates are offered exactly when the sales code is not "-".
        EXPECT_EQ(v.DeliveryDateOffered(), QByteArray(c.salesCode) != "-");
        EXPECT_EQ(v.LocalePath, QString::fromUtf8(c.localePath));
        EXPECT_EQ(v.ServiceLocale, QString::fromUtf8(c.serviceLocale));
        EXPECT_EQ(v.ShortLanguage, QString::fromUtf8(c.shortLanguage));
        // The country part after the underscore comes first, then the locale's first two letters:
        // "de-at_at" gives "at/de" and "zh-cn_hk" gives "hk/zh".
        EXPECT_EQ(v.CountryLanguagePath, QString::fromUtf8(c.countryLanguagePath));
        EXPECT_EQ(v.SiteBase, QString::fromUtf8(c.siteBase));
        // CountrySite uses the main host for every row, even position 61, whose SiteBase is on the
        // China host; the part after the host comes from the row's site field, so MK gets "mk"
        // although its locale is sr_rs.
        EXPECT_EQ(v.CountrySite, QString::fromUtf8(c.countrySite));
        // The trailing slash of SiteBase is dropped before "/jsl/", the locale path and the fixed
        // login path are added.
        EXPECT_EQ(v.LoginUrl,
            QString::fromUtf8(c.siteBase).chopped(1) + QStringLiteral("/jsl/") + QString::fromUtf8(c.localePath)
                + QStringLiteral("/FORMDS/login?l_user="));
        EXPECT_EQ(v.RegionIndex, c.region);
        EXPECT_EQ(state.RegionIndex(), c.region);
        EXPECT_EQ(v.RightToLeft, c.rightToLeft);
        // Same formula as TestSite, so position 17 expects fourteen zeros followed by "11".
        const QString id = QStringLiteral("%1").arg(c.position, 16, 16, QLatin1Char('0'));
        EXPECT_EQ(v.TrackingId, id);
        // The query form begins with "?" so it can start a query string; the suffix begins with
        // "&" so it can follow other parameters.
        EXPECT_EQ(v.TrackingQuery, QStringLiteral("?fwacid=") + id);
        EXPECT_EQ(v.TrackingSuffix, QStringLiteral("&fwacid=") + id);
    }
}

// HintSuffix puts CR LF in front of the hint and StrokeLabel adds a space on each side, while
// LengthCaption is the row's text as it stands; the non-ASCII caption of position 61 gets the same
// padding.
TEST(LanguageState, CaptionValuesCarryTheirFixedParts)
{
    LanguageState state = MakeState();
    ASSERT_TRUE(state.ApplyLanguage(10));
    EXPECT_EQ(state.Values().HintSuffix, QStringLiteral("\r\nRight-click for more.."));
    EXPECT_EQ(state.Values().StrokeLabel, QStringLiteral(" Stroke "));
    EXPECT_EQ(state.Values().LengthCaption, QStringLiteral("Length"));
    ASSERT_TRUE(state.ApplyLanguage(61));
    EXPECT_EQ(state.Values().StrokeLabel, QStringLiteral(" 行程 "));
}

// ProgramString reads a line of the applied language's block; before any language is applied it
// returns an empty string.
TEST(LanguageState, ProgramStringReadsTheCurrentBlock)
{
    LanguageState state = MakeState();
    EXPECT_EQ(state.ProgramString(0), QString()); // no language applied yet
    ASSERT_TRUE(state.ApplyLanguage(4));
    EXPECT_EQ(state.ProgramString(0), QStringLiteral("DE"));
    EXPECT_EQ(state.ProgramString(12), QStringLiteral("DE text 12"));
    ASSERT_TRUE(state.ApplyLanguage(5));
    // Position 5 has its own block, so the same line number yields its own text rather than
    // position 4's.
    EXPECT_EQ(state.ProgramString(12), QStringLiteral("DE AT text 12"));
    // Lines outside the block never reach into the neighbouring block.
    EXPECT_EQ(state.ProgramString(13), QString());
    // Negative and far-off line numbers also give an empty string instead of failing.
    EXPECT_EQ(state.ProgramString(-1), QString());
    EXPECT_EQ(state.ProgramString(245), QString());
}

// Position 26 is not among the telling rows, yet the layout still mirrors, so right-to-left
// follows the position and not the row's content.
TEST(LanguageState, MirrorsForHebrewAndBackForEnglish)
{
    LanguageState state = MakeState();
    ASSERT_TRUE(state.ApplyLanguage(35));
    EXPECT_TRUE(state.RightToLeft());
    ASSERT_TRUE(state.ApplyLanguage(10));
    EXPECT_FALSE(state.RightToLeft());
    ASSERT_TRUE(state.ApplyLanguage(26));
    EXPECT_TRUE(state.RightToLeft());
}

// Uses the named positions and block constants, so the test does not depend on their numeric
// values.
TEST(LanguageState, CatalanAndEstonianUseTheirOwnDescriptionTables)
{
    LanguageState state = MakeState();
    ASSERT_TRUE(state.ApplyLanguage(LanguagePosition::Catalan));
    EXPECT_EQ(state.ProductStringBlock(), CatalanProductStringBlock);
    ASSERT_TRUE(state.ApplyLanguage(LanguagePosition::Estonian));
    EXPECT_EQ(state.ProductStringBlock(), EstonianProductStringBlock);
}

// The web-tool flag is worked out when a language is applied, not when it is read, so a new date
// only takes effect at the next switch.
TEST(LanguageState, WebToolsAreComputedAtEverySwitch)
{
    QDate today(2023, 2, 28);
    LanguageState state = MakeState();
    // Replaces MakeState's fixed clock; capturing by reference lets the test move the date while
    // the state is alive.
    state.SetClock([&today] { return today; });
    ASSERT_TRUE(state.ApplyLanguage(0));
    EXPECT_FALSE(state.Values().WebToolsActive);
    today = QDate(2023, 3, 1);
    EXPECT_FALSE(state.Values().WebToolsActive); // unchanged until the next switch
    // Applying the same position again still counts as a switch and recomputes the flag.
    ASSERT_TRUE(state.ApplyLanguage(0));
    EXPECT_TRUE(state.Values().WebToolsActive);
    // Position 51 has a later start than positions 0 and 10, so on the same day it is off while
    // they are on.
    ASSERT_TRUE(state.ApplyLanguage(51));
    EXPECT_FALSE(state.Values().WebToolsActive);
    ASSERT_TRUE(state.ApplyLanguage(10));
    EXPECT_TRUE(state.Values().WebToolsActive);
}

// With forced HTTPS off, only SiteBase switches to the plain scheme; CountrySite and LoginUrl stay
// on https even though the login address is built from the same host.
TEST(LanguageState, PlainSchemeOnlyForTheSiteBase)
{
    LanguageState state = MakeState();
    state.SetForceHttps(false);
    ASSERT_TRUE(state.ApplyLanguage(4));
    EXPECT_EQ(state.Values().SiteBase, QStringLiteral("http://www.orvex.example/"));
    EXPECT_EQ(state.Values().CountrySite, QStringLiteral("https://www.orvex.example/de"));
    EXPECT_EQ(state.Values().LoginUrl, QStringLiteral("https://www.orvex.example/jsl/de_de/FORMDS/login?l_user="));
    ASSERT_TRUE(state.ApplyLanguage(61));
    // The China host follows the same scheme rule.
    EXPECT_EQ(state.Values().SiteBase, QStringLiteral("http://www.cn.orvex.example/"));
}

// A host with a port is used verbatim, and a tracking list shorter than the language list leaves
// later positions without an identifier.
TEST(LanguageState, HostsAndTrackingIdentifiersComeFromTheSiteSettings)
{
    SiteSettings site = TestSite();
    site.SiteHost = QStringLiteral("127.0.0.1:8080");
    site.TrackingIds = {QStringLiteral("00000000000000aa")}; // only position 0 has one
    LanguageState state(ProgramStrings(FixtureProgramStrings(TellingRows())), site);
    ASSERT_TRUE(state.ApplyLanguage(0));
    EXPECT_EQ(state.Values().SiteBase, QStringLiteral("https://127.0.0.1:8080/"));
    EXPECT_EQ(state.Values().TrackingSuffix, QStringLiteral("&fwacid=00000000000000aa"));
    // No identifier: no tracking parameter at all rather than an empty one.
    ASSERT_TRUE(state.ApplyLanguage(10));
    EXPECT_EQ(state.Values().TrackingId, QString());
    EXPECT_EQ(state.Values().TrackingQuery, QString());
    EXPECT_EQ(state.Values().TrackingSuffix, QString());
}

// Default settings give each position 16 lowercase hexadecimal digits that parse as an unsigned
// 64-bit number; exactly 55 distinct values are expected among them.
TEST(LanguageState, DefaultSiteSettingsGiveEveryPositionAnIdentifier)
{
    const SiteSettings site;
    ASSERT_EQ(site.TrackingIds.size(), LanguageCount);
    QSet<QString> distinct;
    for (const QString& id : site.TrackingIds) {
        EXPECT_EQ(id.size(), 16);
        EXPECT_EQ(id, id.toLower());
        bool ok = false;
        // With base 16, ok is set only if the whole string parses.
        id.toULongLong(&ok, 16);
        EXPECT_TRUE(ok) << id.toStdString();
        distinct.insert(id);
    }
    EXPECT_EQ(distinct.size(), 55);
    EXPECT_TRUE(site.SiteHost.endsWith(QStringLiteral("orvex.example")));
    EXPECT_TRUE(site.ChinaSiteHost.endsWith(QStringLiteral("orvex.example")));
}

// A position outside the list returns false and leaves the position, the values and the observers
// untouched; the single call counted is the one for position 5.
TEST(LanguageState, PositionOutsideTheListChangesNothing)
{
    LanguageState state = MakeState();
    int calls = 0;
    state.AddLanguageObserver([&calls](const LanguageState&) { ++calls; });
    ASSERT_TRUE(state.ApplyLanguage(5));
    EXPECT_FALSE(state.ApplyLanguage(65));
    EXPECT_FALSE(state.ApplyLanguage(-1));
    EXPECT_EQ(state.Position(), 5);
    EXPECT_EQ(state.Values().SalesCode, QStringLiteral("DEAT"));
    EXPECT_EQ(calls, 1);
}

// Observers run in registration order after the new values are in place, so each sees the new
// block and locale path.
TEST(LanguageState, ObserversRunInOrderWithTheNewStateInPlace)
{
    LanguageState state = MakeState();
    QStringList log;
    state.AddLanguageObserver(
        [&log](const LanguageState& s) { log << QStringLiteral("descriptions b=%1").arg(s.ProductStringBlock()); });
    // The returned id is what RemoveLanguageObserver takes.
    const int tree = state.AddLanguageObserver(
        [&log](const LanguageState& s) { log << QStringLiteral("tree %1").arg(s.Values().LocalePath); });
    ASSERT_TRUE(state.ApplyLanguage(2));
    EXPECT_EQ(log, QStringList({"descriptions b=98", "tree es_es"}));

    log.clear();
    state.RemoveLanguageObserver(tree);
    ASSERT_TRUE(state.ApplyLanguage(25));
    EXPECT_EQ(log, QStringList({"descriptions b=99"}));
}

// An observer removing itself during notification must not stop the observers after it in the same
// round.
TEST(LanguageState, ObserverMayRemoveItselfWhileNotified)
{
    LanguageState state = MakeState();
    int once = 0, always = 0;
    // Declared before the lambda so the lambda can capture it by reference and read the id
    // assigned after registration.
    int id = 0;
    id = state.AddLanguageObserver([&](const LanguageState&) {
        ++once;
        state.RemoveLanguageObserver(id);
    });
    state.AddLanguageObserver([&](const LanguageState&) { ++always; });
    ASSERT_TRUE(state.ApplyLanguage(4));
    ASSERT_TRUE(state.ApplyLanguage(10));
    // The self-removing observer ran only at the first switch, the other at both.
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
}

} // namespace
} // namespace pardex::test
