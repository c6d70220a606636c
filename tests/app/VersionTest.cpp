/*
 * Checks that FormatProgramVersion pads the minor part to at least two digits without cutting
 * longer ones, and that ProgramVersion gives 2023.02 for this build.
 */
#include "app/Version.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

TEST(ProgramVersion, MinorHasAtLeastTwoDigits)
{
    const struct {
        int major, minor;
        const char* text;
    } cases[] = {
        {2023, 2, "2023.02"},
        {2023, 0, "2023.00"},
        {2023, 10, "2023.10"},
        {2024, 123, "2024.123"},
        {1, 5, "1.05"},
    };
    // The streamed major and minor name the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(FormatProgramVersion(c.major, c.minor), QString::fromLatin1(c.text)) << c.major << "." << c.minor;
}

TEST(ProgramVersion, ThisBuildIs202302)
{
    EXPECT_EQ(ProgramVersion(), QStringLiteral("2023.02"));
}

} // namespace
} // namespace pardex
