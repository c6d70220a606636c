/*
 * Tests PlanQuickStart, which turns a configured quick-start command and one product's values into
 * one of four launches: nothing, an address for the browser, a program with its argument list, or
 * a target for the desktop's opener. Each case builds the same product values and environment,
 * plans the launch and compares kind, program, arguments and target together. Percent placeholders
 * take either a product value or an environment variable, and a separate test drives
 * ExpandEnvironment alone. The cases pin down the order of the work: a command is split into words
 * first and filled in afterwards, so no value can add or split a word.
 */
#include "app/QuickStartCommand.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// EditID1 holds a space and EditID2 an ampersand, so percent-encoding and word splitting both
// show. ProgramFolder ends in a slash, which the folder placeholder drops: "%EXEDIR%/x.exe" gives
// "/opt/pardex/x.exe", and "%ExeDir%" alone gives "/opt/pardex".
QuickStartValues Values()
{
    QuickStartValues v;
    v.PartNo = QStringLiteral("163489");
    v.TypeCode = QStringLiteral("KVRA-32-100");
    v.EditID1 = QStringLiteral("KVRA 32");
    v.EditID2 = QStringLiteral("x&y");
    v.ProgramFolder = QStringLiteral("/opt/pardex/");
    return v;
}

QProcessEnvironment Environment()
{
    QProcessEnvironment e;
    e.insert(QStringLiteral("TOOLS"), QStringLiteral("/opt/tools"));
    e.insert(QStringLiteral("partno"), QStringLiteral("from the environment")); // never replaces a placeholder
    return e;
}

TEST(QuickStartCommand, WhatAClickStarts)
{
    using K = QuickStartLaunch::Kind;
    // %typeshort% is the type up to its first dash, so KVRA-32-100 gives KVRA. Blank commands plan
    // nothing, and trailing spaces are dropped from an opener target. The folder placeholder works
    // as EXEDIR, ExeDir and exedir, while %PARTNO% in capitals stays as written.
    const struct {
        const char* command;
        K how;
        const char* program;
        QStringList arguments;
        const char* target;
    } cases[] = {
        {"", K::None, "", {}, ""},
        {"   ", K::None, "", {}, ""},
        // A web address: the values are percent-encoded in it.
        {"https://shop.example/find?p=%partno%&t=%type%&s=%typeshort%", K::Browser, "", {},
            "https://shop.example/find?p=163489&t=KVRA-32-100&s=KVRA"},
        {"http://x.example/?a=%edit1%&b=%edit2%", K::Browser, "", {}, "http://x.example/?a=KVRA%2032&b=x%26y"},
        // A program: words first, then the values inside the words; a value never adds a word.
        {"%TOOLS%/RadidOrurEdor --part %partno% \"--id=%edit1%\" %edit2%", K::Program, "/opt/tools/RadidOrurEdor",
            {QStringLiteral("--part"), QStringLiteral("163489"), QStringLiteral("--id=KVRA 32"), QStringLiteral("x&y")},
            ""},
        {"%EXEDIR%/RadidOrurEdor.exe %ExeDir%", K::Program, "/opt/pardex/RadidOrurEdor.exe",
            {QStringLiteral("/opt/pardex")}, ""},
        // Anything else goes to the desktop's opener, values as they are.
        {"%exedir%/docs/%partno%.pdf   ", K::Open, "", {}, "/opt/pardex/docs/163489.pdf"},
        // Case matters for the five value placeholders; unknown names stay.
        {"/x/%PARTNO%/%nothing%", K::Open, "", {}, "/x/%PARTNO%/%nothing%"},
    };
    for (const auto& c : cases) {
        const QuickStartLaunch l = PlanQuickStart(QString::fromUtf8(c.command), Values(), Environment());
        EXPECT_EQ(l.How, c.how) << c.command;
        EXPECT_EQ(l.Program, QString::fromUtf8(c.program)) << c.command;
        EXPECT_EQ(l.Arguments, c.arguments) << c.command;
        EXPECT_EQ(l.Target, QString::fromUtf8(c.target)) << c.command;
    }
}

TEST(QuickStartCommand, AValueThatLooksLikeAPlaceholderIsNotReplacedAgain)
{
    QuickStartValues v = Values();
    // A value holding placeholder text, a quote and a semicolon comes through as one argument,
    // exactly as stored.
    v.EditID1 = QStringLiteral("%partno% \"; rm -rf ~");
    const QuickStartLaunch l = PlanQuickStart(QStringLiteral("RadidOrurEdor %edit1%"), v, Environment());
    EXPECT_EQ(l.Arguments, QStringList {v.EditID1});
}

TEST(QuickStartCommand, EnvironmentExpansion)
{
    // The backslash is kept, %MISSING% stays, and %partno% stays even though the environment
    // defines partno. Trailing spaces are trimmed.
    EXPECT_EQ(ExpandEnvironment(QStringLiteral("%TOOLS%\\a %MISSING% %partno%  "), Environment()),
        QStringLiteral("/opt/tools\\a %MISSING% %partno%"));
}

} // namespace
} // namespace pardex
