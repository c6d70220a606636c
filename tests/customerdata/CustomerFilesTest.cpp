// Finding customer files by pattern, and the expiry reminder.

#include "customerdata/CustomerFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Creates or truncates the file at path and writes bytes into it; with the default empty array the
// file exists but is empty. A failed open is a fatal gtest assertion, which returns from this
// helper only, so the calling test carries on.
void Touch(const QString& path, const QByteArray& bytes = {})
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// Each row gives a name, a pattern and whether FileNameMatches must accept the pair. Together the
// rows fix the rules. Case is ignored. The whole name must match, so the ".bak" suffix and the
// leading "My" both fail. "*" may match nothing, "?" matches exactly one character, and brackets
// are literal. For "aXbYc" against "a*b*c", the first star takes "X" and the second takes "Y";
// "acb" fails because no "c" follows its "b". The long row must still come out false, since its
// pattern ends in a "c" the name lacks.
TEST(CustomerFiles, WildcardPatterns)
{
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"AdditionalSearchkey.txt", "AdditionalSearchkey*.txt", true},
        {"AdditionalSearchkey_plant.txt", "AdditionalSearchkey*.txt", true},
        {"additionalsearchkey_PLANT.TXT", "AdditionalSearchkey*.txt", true},
        {"AdditionalSearchkey.txt.bak", "AdditionalSearchkey*.txt", false},
        {"MyAdditionalSearchkey.txt", "AdditionalSearchkey*.txt", false},
        {"AdditionalInformation2 prices.txt", "AdditionalInformation*.txt", true},
        {"ProductFilter1.txt", "ProductFilter?.txt", true},
        {"ProductFilter10.txt", "ProductFilter?.txt", false},
        {"a.txt", "*", true},
        {"", "*", true},
        {"", "?", false},
        {"abc", "a*b*c", true},
        {"aXbYc", "a*b*c", true},
        {"acb", "a*b*c", false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*c", false},
        {"[x].txt", "[x].txt", true}, // brackets are ordinary characters
        {"x.txt", "[x].txt", false},
    };
    // Latin-1 is enough here because every name and pattern is ASCII; the streamed text names the
    // failing row.
    for (const auto& c : cases)
        EXPECT_EQ(FileNameMatches(QString::fromLatin1(c.name), QString::fromLatin1(c.pattern)), c.matches)
            << c.name << " ~ " << c.pattern;
}

TEST(CustomerFiles, FindListsFilesSortedAndTakesTheFirst)
{
    QTemporaryDir dir;
    // Three of these files match the search pattern, each in different case; the other two do not.
    for (const char* name : {"AdditionalSearchkey_z.txt", "additionalSearchkey_B.txt", "AdditionalSearchkey_a.txt",
             "AdditionalMessage.txt", "notes.txt"})
        Touch(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("AdditionalSearchkey_0.txt"))); // a folder is no file

    // The list holds only files that match without regard to case, and it is sorted without regard
    // to case, so "_a", "_B" and "_z" come out in that order.
    EXPECT_EQ(FindCustomerFiles(dir.path(), u"AdditionalSearchkey*.txt"),
        (QStringList {"AdditionalSearchkey_a.txt", "additionalSearchkey_B.txt", "AdditionalSearchkey_z.txt"}));
    // FindCustomerFile answers with the first name of that sorted list.
    EXPECT_EQ(FindCustomerFile(dir.path(), u"AdditionalSearchkey*.txt"), QStringLiteral("AdditionalSearchkey_a.txt"));
    // No match, a missing folder and an empty folder path all give nullopt rather than an error.
    EXPECT_EQ(FindCustomerFile(dir.path(), u"AdditionalProducts*.txt"), std::nullopt);
    EXPECT_EQ(FindCustomerFile(dir.filePath(QStringLiteral("missing")), u"*"), std::nullopt);
    EXPECT_EQ(FindCustomerFile(QString(), u"*"), std::nullopt);
}

TEST(CustomerFiles, NumberedFilesByExactCasePrefix)
{
    const QStringList names {"AdditionalInformation.txt", "additionalinformation2.txt",
        "AdditionalInformation2 prices.txt", "ProductFilter10.txt"};
    // FirstNameWithPrefix compares with case. "additionalinformation2.txt" stands earlier in the
    // list yet is passed over, so the answer is "AdditionalInformation2 prices.txt".
    EXPECT_EQ(
        FirstNameWithPrefix(names, u"AdditionalInformation2"), QStringLiteral("AdditionalInformation2 prices.txt"));
    EXPECT_EQ(FirstNameWithPrefix(names, u"AdditionalInformation3"), std::nullopt);
    // "ProductFilter10" also begins with the prefix of filter 1.
    EXPECT_EQ(FirstNameWithPrefix(names, u"ProductFilter1"), QStringLiteral("ProductFilter10.txt"));
}

// Parses the text as if it had been read from a customer file at this path; the path is what the
// expiry text later shows.
SectionedFile Settings(const char* lines)
{
    return SectionedFile::ParseText(QString::fromUtf8(lines), QStringLiteral("/customer/AdditionalInformation1.txt"));
}

// The date is written day-month-year. The check stays Current through the expiry day itself and
// turns Expired from the next day: 30 and 31 December 2022 pass, 1 January 2023 does not.
TEST(CustomerFiles, ExpiryFromTheDayAfterTheDate)
{
    const SectionedFile f = Settings("[Settings]\nExpirationDate=31-12-2022\n");
    EXPECT_EQ(CheckExpiry(f, QStringLiteral("/customer"), QDate(2022, 12, 30)).Status, ExpiryCheck::State::Current);
    EXPECT_EQ(CheckExpiry(f, QStringLiteral("/customer"), QDate(2022, 12, 31)).Status, ExpiryCheck::State::Current);
    const ExpiryCheck expired = CheckExpiry(f, QStringLiteral("/customer"), QDate(2023, 1, 1));
    EXPECT_EQ(expired.Status, ExpiryCheck::State::Expired);
    EXPECT_EQ(expired.ExpirationDate, QDate(2022, 12, 31));
    // With no settings of its own, the title is "Information" and the text is the file name with "
    // is expired", a blank line, and the full path in native separators.
    EXPECT_EQ(expired.Title, QStringLiteral("Information"));
    EXPECT_EQ(expired.Text,
        QStringLiteral("AdditionalInformation1.txt is expired\n\n")
            + QDir::toNativeSeparators(QStringLiteral("/customer/AdditionalInformation1.txt")));
}

TEST(CustomerFiles, ExpiryTitleMessageAndBadDates)
{
    // Spaces around "=" are dropped, and day and month may each have one digit, so "1-6-2020"
    // reads as 1 June 2020; a folder given with a trailing slash is accepted.
    const SectionedFile own = Settings("[Settings]\nExpirationDate = 1-6-2020\nExpirationTitle = Prices\n"
                                       "ExpirationMessage = Please ask for the new price list.\n");
    const ExpiryCheck expired = CheckExpiry(own, QStringLiteral("/customer/"), QDate(2023, 1, 1));
    // ExpirationTitle and ExpirationMessage take the place of the default title and the default
    // first line.
    EXPECT_EQ(expired.Title, QStringLiteral("Prices"));
    EXPECT_TRUE(expired.Text.startsWith(QStringLiteral("Please ask for the new price list.\n\n")));

    // A missing or empty date gives NoDate rather than an error, and the folder may then be empty.
    EXPECT_EQ(CheckExpiry(Settings("[Settings]\n"), {}, QDate(2023, 1, 1)).Status, ExpiryCheck::State::NoDate);
    EXPECT_EQ(CheckExpiry(Settings("[Settings]\nExpirationDate=\n"), {}, QDate(2023, 1, 1)).Status,
        ExpiryCheck::State::NoDate);
    // A year-first date is not read as day-month-year; the status is BadDate, and Error quotes the
    // text as found.
    const ExpiryCheck bad = CheckExpiry(Settings("[Settings]\nExpirationDate=2022-12-31\n"), {}, QDate(2023, 1, 1));
    EXPECT_EQ(bad.Status, ExpiryCheck::State::BadDate);
    EXPECT_TRUE(bad.Error.contains(QStringLiteral("2022-12-31")));
}

TEST(CustomerFiles, ReminderOncePerStart)
{
    // ShouldShow is true only the first time the object sees a path, and paths are compared
    // without case, so each file reminds once per ExpiryReminders object; a new object starts
    // over.
    ExpiryReminders reminders;
    EXPECT_TRUE(reminders.ShouldShow(QStringLiteral("/c/AdditionalMessage.txt")));
    EXPECT_FALSE(reminders.ShouldShow(QStringLiteral("/c/AdditionalMessage.txt")));
    EXPECT_FALSE(reminders.ShouldShow(QStringLiteral("/c/ADDITIONALMESSAGE.TXT")));
    EXPECT_TRUE(reminders.ShouldShow(QStringLiteral("/c/AdditionalInformation1.txt")));
}

TEST(CustomerFiles, OpenReadsFromTheFolder)
{
    QTemporaryDir dir;
    // The file starts with a UTF-8 byte-order mark, followed by the UTF-8 bytes of the character
    // the read below must return.
    Touch(dir.filePath(QStringLiteral("ProductFilter1.txt")),
        "\xEF\xBB\xBF[Settings]\nFilterDescriptionShort=\xE2\x98\x85\n");
    // The byte-order mark makes the file read as UTF-8 even though the ANSI code page is passed,
    // so the value comes back as one character.
    const SectionedFile f = OpenCustomerFile(dir.path(), QStringLiteral("ProductFilter1.txt"), AnsiCodePage());
    EXPECT_EQ(f.ReadString(u"Settings", u"FilterDescriptionShort"), QStringLiteral("\u2605"));
    // A file that is not in the folder throws CustomerDataError instead of yielding an empty file.
    EXPECT_THROW(OpenCustomerFile(dir.path(), QStringLiteral("ProductFilter2.txt"), AnsiCodePage()), CustomerDataError);
}

} // namespace
} // namespace pardex
