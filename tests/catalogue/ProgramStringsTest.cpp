// The ProgramStrings table: block layout and the demo catalogue's generated table.

#include "catalogue/ProgramStrings.h"
#include "ProgramStringsFixture.h"
#include "catalogue/LanguageState.h"
#include "catalogue/TableSource.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace pardex::test {
namespace {

// Block size is the line count divided by 65 with the remainder dropped: 65 * 13 + 2 = 847 lines
// gives 13, and the last two lines lie past block 64.
TEST(ProgramStrings, BlockSizeIsTheQuotientOfTheLineCount)
{
    QStringList lines = FixtureProgramStrings({}, 13).Lines();
    lines << QStringLiteral("stray 1") << QStringLiteral("stray 2"); // not a multiple of 65
    const ProgramStrings strings(CatalogueTable(QStringLiteral("ProgramStrings"), lines));
    EXPECT_EQ(strings.BlockSize(), 13);
    EXPECT_EQ(strings.LanguageName(0), QStringLiteral("lang 0"));
    EXPECT_EQ(strings.LanguageName(64), QStringLiteral("lang 64"));
    EXPECT_EQ(strings.Line(64, 12), QStringLiteral("text12 of 64"));
    EXPECT_EQ(strings.Line(64, 13), QString()); // the stray lines belong to no block
}

TEST(ProgramStrings, LinesOutsideABlockOrTheListAreEmpty)
{
    const ProgramStrings strings(FixtureProgramStrings({}, 13));
    EXPECT_EQ(strings.Line(3, 12), QStringLiteral("text12 of 3"));
    // Blocks sit back to back, so 3 * 13 + 13 = 52 is the first line of block 4. It is still
    // rejected because 13 is not below the block size.
    EXPECT_EQ(strings.Line(3, 13), QString()); // would be line 0 of block 4
    EXPECT_EQ(strings.Line(3, -1), QString());
    EXPECT_EQ(strings.Line(-1, 0), QString());
    EXPECT_EQ(strings.Line(65, 0), QString());
    // A table shorter than one line per language has no blocks at all.
    const ProgramStrings tiny(CatalogueTable(QStringLiteral("ProgramStrings"), {QStringLiteral("x")}));
    EXPECT_EQ(tiny.BlockSize(), 0);
    EXPECT_EQ(tiny.LanguageName(0), QString());
    // Even a default-constructed ProgramStrings reports LanguageCount names.
    EXPECT_EQ(ProgramStrings().LanguageNames().size(), LanguageCount);
}

TEST(ProgramStrings, ProductStringBlockIsLineTwoAsNumber)
{
    FixtureBlock catalan = DefaultFixtureBlock(2);
    catalan.block = QStringLiteral("98");
    FixtureBlock broken = DefaultFixtureBlock(3);
    broken.block = QStringLiteral("three");
    const ProgramStrings strings(FixtureProgramStrings({{2, catalan}, {3, broken}}));
    EXPECT_EQ(strings.ProductStringBlock(1), 4);
    EXPECT_EQ(strings.ProductStringBlock(2), 98);
    EXPECT_EQ(strings.ProductStringBlock(3), 0);
}

// ---- the demo catalogue's table ----

class GeneratedProgramStrings : public ::testing::Test {
protected:
    // The embedded table is loaded once for the whole suite and shared by all its tests. Strings()
    // wraps it in a new ProgramStrings on each call, and TearDownTestSuite frees it.
    static void SetUpTestSuite()
    {
        s_table = new CatalogueTable(LoadTable(EmbeddedTableSource(), QStringLiteral("ProgramStrings")));
    }
    static void TearDownTestSuite()
    {
        delete s_table;
        s_table = nullptr;
    }
    static ProgramStrings Strings() { return ProgramStrings(*s_table); }
    // An inline static member needs no separate out-of-class definition.
    static inline CatalogueTable* s_table = nullptr;
};

TEST_F(GeneratedProgramStrings, Has65BlocksOf245Lines)
{
    EXPECT_EQ(s_table->Encoding(), TableEncoding::Utf8Bom);
    // 65 * 245 = 15,925 lines, with no stray lines, so the block size comes out at exactly 245.
    EXPECT_EQ(s_table->Count(), 65 * 245);
    EXPECT_EQ(Strings().BlockSize(), 245);
}

TEST_F(GeneratedProgramStrings, LanguageNamesInListOrder)
{
    const char* expected[] = {
        "AR – العربية",
        "BG – Bulgarian",
        "CA - Català",
        "CS – Ceština",
        "DE – Deutsch",
        "DE – Deutsch AT",
        "DE – Deutsch CH",
        "DK – Dansk",
        "EN – English AU",
        "EN – English CA",
        "EN – English GB",
        "EN – English IE",
        "EN – English IN",
        "EN – English MY",
        "EN – English NZ",
        "EN – English PH",
        "EN – English SG",
        "EN – English US",
        "EN – English ZA",
        "ES – Español",
        "ES – Español AR",
        "ES – Español CL",
        "ES – Español CO",
        "ES – Español MX",
        "ES – Español PE",
        "ET – Eesti",
        "FA – فارسی",
        "FI – Suomi",
        "FR – Français",
        "FR – Français BE",
        "FR – Français CA",
        "FR – Français CH",
        "GR – Ελληνικά",
        "HR – Hrvatski",
        "HU – Magyar",
        "IL – עברית",
        "ID – Indonesian",
        "IT – Italiano",
        "JP – 日本語",
        "KO – 한국어",
        "LT – Lietuviškai",
        "LV – Latviešu",
        "MK - Cрпски MK",
        "NL – Nederlands",
        "NL – Nederlands BE",
        "NO – Norsk",
        "PH – Filipino",
        "PL – Polski",
        "PT – Português BR",
        "PT – Português PT",
        "RO – Românã",
        "RU – Русский",
        "SE – Svenska",
        "SK – Slovensky",
        "SL – Slovenščina",
        "SR - Српски RS BiH",
        "SR - Srpski RS BiH",
        "TH – ภาษาไทย",
        "TR – Turkish",
        "UA – Ukrainian",
        "VN – Việt",
        "ZH – 简体中文 CN",
        "ZH – 繁體中文 TW",
        "ZH – 繁體中文 HK",
        "ZH – 简体中文 SG",
    };
    const QStringList names = Strings().LanguageNames();
    ASSERT_EQ(names.size(), 65);
    for (int k = 0; k < 65; ++k)
        EXPECT_EQ(names[k], QString::fromUtf8(expected[k])) << k;
}

TEST_F(GeneratedProgramStrings, TellingRowsOfTheSettingsLines)
{
    const struct {
        int position;
        const char* lines[5]; // lines 2-6
    } rows[] = {
        {0, {"4", "-", "en-jo_jo", "en_gb", "engb"}},
        {2, {"98", "ESES", "es_es", "es_es", "es"}},
        {4, {"3", "DEDE", "de_de", "de_de", "de"}},
        {5, {"3", "DEAT", "de-at_at", "de_de", "de"}},
        {10, {"4", "ENGB", "en-gb_gb", "en_gb", "engb"}},
        {17, {"5", "ENUS", "en-us_us", "en_us", "enus"}},
        {25, {"99", "ENFI", "et_ee", "en_gb", "engb"}},
        {42, {"22", "ENGB", "sr_rs", "sr_rs", "engb"}},
        {59, {"19", "UKUA", "uk_ua", "ru", "ru"}},
        {61, {"24", "ZHCN", "zh-cn_cn", "zh_cn", "zhcn"}},
        {63, {"25", "ZHTW", "zh-cn_hk", "zh_hk", "zhtw"}},
    };
    const ProgramStrings strings = Strings();
    for (const auto& row : rows)
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(strings.Line(row.position, 2 + i), QString::fromUtf8(row.lines[i]))
                << "position " << row.position << " line " << 2 + i;
}

TEST_F(GeneratedProgramStrings, EveryBlockIsWellFormed)
{
    const ProgramStrings strings = Strings();
    // A sales code is "-" or four capitals; a locale path is "de_de" or "de-at_at" in shape; a
    // service locale is "de" or "de_de" in shape.
    const QRegularExpression salesCode(QStringLiteral("^(-|[A-Z]{4})$"));
    const QRegularExpression localePath(QStringLiteral("^[a-z]{2}(-[a-z]{2})?_[a-z]{2}$"));
    const QRegularExpression serviceLocale(QStringLiteral("^[a-z]{2}(_[a-z]{2})?$"));
    const QSet<int> blocks
        = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 98, 99};
    for (int k = 0; k < 65; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(strings.Line(k, 1).isEmpty());
        EXPECT_EQ(strings.Line(k, 1), QString(strings.Line(k, 1).size(), u'='));
        // Every block number must be 1 to 25, or 98 or 99, the two values that TreeBuildNameColumn
        // maps specially.
        EXPECT_TRUE(blocks.contains(strings.ProductStringBlock(k)));
        EXPECT_TRUE(salesCode.match(strings.Line(k, 3)).hasMatch()) << strings.Line(k, 3).toStdString();
        EXPECT_TRUE(localePath.match(strings.Line(k, 4)).hasMatch()) << strings.Line(k, 4).toStdString();
        EXPECT_TRUE(serviceLocale.match(strings.Line(k, 5)).hasMatch()) << strings.Line(k, 5).toStdString();
        for (int i = 6; i < 245; ++i)
            EXPECT_FALSE(strings.Line(k, i).isEmpty()) << "line " << i;
        EXPECT_TRUE(strings.Line(k, 9).endsWith(QStringLiteral(".."))) << "hint suffix";
    }
}

TEST_F(GeneratedProgramStrings, EnglishTextsOfTheLinesUsedByNumber)
{
    const ProgramStrings strings = Strings();
    const struct {
        int line;
        const char* text;
    } lines[] = {
        {9, "Right-click for more.."},
        {12, "Language"},
        {13, "Search"},
        {45, "Delete all items"},
        {105, "Add"},
        {116, "On request"},
        {117, "Shipping date"},
        {119, "Cancel"},
        {128, "New version: "},
        {174, "Tubing, inch "},
        {182, "Phased-out products"},
        {206, "Remarks"},
        {226, "Update View"},
        {227, "3D Window alignment"},
        {243, "Filter by"},
        {244, "XXX"},
    };
    for (const auto& l : lines)
        EXPECT_EQ(strings.Line(LanguagePosition::EnglishGreatBritain, l.line), QString::fromUtf8(l.text)) << l.line;
}

TEST_F(GeneratedProgramStrings, TranslatedLanguagesTranslateTheirTexts)
{
    // Positions with their own translation, with a sample line; a translated block shares only
    // names, abbreviations and codes with the English one.
    const struct {
        int position;
        int line;
        const char* text;
    } samples[] = {
        {4, 105, "Hinzufügen"},
        {5, 119, "Abbrechen"},
        {28, 119, "Annuler"},
        {31, 206, "Remarques"},
        {19, 117, "Fecha de envío"},
        {23, 119, "Cancelar"},
        {37, 12, "Lingua"},
        {38, 13, "検索"},
        {61, 12, "语言"},
        {64, 119, "取消"},
        {0, 12, "اللغة"},
    };
    const ProgramStrings strings = Strings();
    for (const auto& s : samples) {
        SCOPED_TRACE(s.position);
        EXPECT_EQ(strings.Line(s.position, s.line), QString::fromUtf8(s.text));
        int sameAsEnglish = 0;
        // Of the 233 text lines from 12 to 244, fewer than 20 may equal the English line at the
        // same index.
        for (int i = 12; i < 245; ++i)
            sameAsEnglish += strings.Line(s.position, i) == strings.Line(LanguagePosition::EnglishGreatBritain, i);
        EXPECT_LT(sameAsEnglish, 20);
        EXPECT_EQ(strings.Line(s.position, 128).back(), u' ') << "the version number follows line 128";
    }
}

TEST_F(GeneratedProgramStrings, DerivedValuesFromTheDemoTable)
{
    LanguageState state(Strings(), SiteSettings());
    ASSERT_TRUE(state.ApplyLanguage(LanguagePosition::GermanAustria));
    EXPECT_EQ(state.Values().CountryLanguagePath, QStringLiteral("at/de"));
    EXPECT_EQ(state.Values().HintSuffix, QStringLiteral("\r\nRechtsklick für mehr.."));
    EXPECT_EQ(state.Values().StrokeLabel, QStringLiteral(" Hub "));
    EXPECT_EQ(state.ProgramString(ProgramStringLine::Add), QStringLiteral("Hinzufügen"));
    // Applying a second language replaces the derived values and the program strings of the first.
    ASSERT_TRUE(state.ApplyLanguage(LanguagePosition::EnglishGreatBritain));
    EXPECT_EQ(state.Values().HintSuffix, QStringLiteral("\r\nRight-click for more.."));
    EXPECT_EQ(state.ProgramString(ProgramStringLine::Add), QStringLiteral("Add"));
}

} // namespace
} // namespace pardex::test
