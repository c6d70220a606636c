// The main window's version check without a window: when the automatic check runs and what it
// stores, which answer opens the dialog, what the dialog offers and where the update comes from.

#include "app/UpdateCheckState.h"
#include "app/AppPreferences.h"
#include "base/Environment.h"
#include "base/PreferenceStore.h"
#include "catalogue/LanguageState.h"

#include "AppFixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <unistd.h>

namespace pardex::test {
namespace {

class UpdateCheckStateTest : public ::testing::Test {
protected:
    // Every test gets a fresh temporary folder and preference file. The key is 32 bytes in base64,
    // and language position 10 shows up as L10 in the expected messages.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_store = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.conf")));
        m_site.SiteHost = QStringLiteral("www.orvex.example");
        m_site.ChinaSiteHost = QStringLiteral("www.cn.orvex.example");
        m_site.UpdatePublicKey = QString::fromLatin1(QByteArray(32, '\x07').toBase64());
        m_language = std::make_unique<LanguageState>(
            ProgramStrings(CatalogueTable(ProgramStrings::TableName, AppFixtureProgramStrings())), m_site);
        m_language->ApplyLanguage(10);
    }

    // The context is built anew on every State call, so changing m_online, m_site or m_dealer
    // between calls takes effect. The dealer is passed as a pointer to the fixture's member.
    UpdateCheckContext Context() const
    {
        UpdateCheckContext c;
        c.InstalledVersion = QStringLiteral("2023.02");
        c.ProgramFolder = m_dir.path();
        c.ExecutablePath = m_dir.filePath(QStringLiteral("pardex"));
        c.Online = m_online;
        c.Dealer = &m_dealer;
        c.Site = m_site;
        return c;
    }

    // Each call makes a new UpdateCheckState that shares the fixture's preferences, store and
    // language.
    UpdateCheckState State() { return UpdateCheckState(Context(), m_prefs, *m_store, *m_language); }

    QTemporaryDir m_dir;
    std::unique_ptr<PreferenceStore> m_store;
    AppPreferences m_prefs;
    SiteSettings m_site;
    DealerEdition m_dealer;
    bool m_online = true;
    std::unique_ptr<LanguageState> m_language;
};

TEST_F(UpdateCheckStateTest, AutomaticCheckStoresTheDayBeforeItAsks)
{
    const QDate today(2026, 12, 13);
    struct Case {
        QDate lastChecked;
        bool online;
        bool asks;
        QDate stored;
    };
    // A check is asked for when none was ever made or three days have passed, but not after two
    // days or on the same day. When it asks, or when offline, the day is stored as checked;
    // otherwise the stored day stays.
    const Case cases[] = {
        {QDate(), true, true, today}, // never checked
        {today.addDays(-3), true, true, today}, {today.addDays(-2), true, false, today.addDays(-2)},
        {today, true, false, today},
        {today.addDays(-3), false, false, today}, // offline: the day counts, nothing is asked
    };
    for (const Case& c : cases) {
        m_prefs.LastUpdateChecked = c.lastChecked;
        m_online = c.online;
        EXPECT_EQ(State().StartAutomaticCheck(today), c.asks) << c.lastChecked.toString().toStdString();
        EXPECT_EQ(m_prefs.LastUpdateChecked, c.stored);
        // Written at once: another store on the same file reads it.
        if (c.stored != c.lastChecked) {
            // The file is only checked when the stored day changed, since an unchanged day says
            // nothing about writing.
            const auto reader = PreferenceStore::OpenFile(m_dir.filePath(QStringLiteral("Pardex.conf")));
            EXPECT_EQ(reader->ReadPreference(QStringLiteral("LastUpdateChecked"), QDate()), c.stored);
        }
    }
}

TEST_F(UpdateCheckStateTest, OnlyANewerVersionOpensTheDialog)
{
    // "-1", the installed version and an older one open no dialog; only a newer version does.
    EXPECT_FALSE(State().LatestVersionArrived(QStringLiteral("-1")));
    EXPECT_FALSE(State().LatestVersionArrived(QStringLiteral("2023.02")));
    EXPECT_FALSE(State().LatestVersionArrived(QStringLiteral("2022.12")));
    const std::optional<NewVersionDialogState> dialog = State().LatestVersionArrived(QStringLiteral("2023.05"));
    ASSERT_TRUE(dialog);
    // The labels put the program name prefix before the old and new versions, and the update link
    // is the English page of the international host.
    EXPECT_EQ(dialog->LabelVAlt, QStringLiteral("Pardex V. 2023.02"));
    EXPECT_EQ(dialog->LabelVNeu, QStringLiteral("Pardex V. 2023.05"));
    EXPECT_EQ(dialog->Label_my_File_Location, m_dir.path());
    EXPECT_EQ(dialog->Label_Sharepoint,
        QStringLiteral("https://www.orvex.example/net/en-gb_gb/SupportPortal/Downloads/363471/Pardex.exe"));
    // The button shows because the fixture folder is writable, the edition is standard and the key
    // is valid.
    EXPECT_TRUE(dialog->BtnAutoUpdateVisible);

    // The manual check says the program string 41 of the current language.
    EXPECT_EQ(State().ManualCheck(QStringLiteral("2023.02")).Messages,
        QStringList {QStringLiteral("L10:41 Pardex V. 2023.02")});
}

TEST_F(UpdateCheckStateTest, AutomaticUpdateNeedsAWritableFolderTheStandardEditionAndAKey)
{
    EXPECT_TRUE(State().AutoUpdatePossible());

    m_site.UpdatePublicKey.clear(); // the site signs no updates
    EXPECT_FALSE(State().AutoUpdatePossible());
    m_site.UpdatePublicKey = QStringLiteral("c2hvcnQ="); // not a key
    EXPECT_FALSE(State().AutoUpdatePossible());
    // The valid key is restored so that the following checks test only the dealer and the folder.
    m_site.UpdatePublicKey = QString::fromLatin1(QByteArray(32, '\x07').toBase64());

    m_dealer.DealerName = QStringLiteral("Dealer & Co");
    m_dealer.DealerDownloadUrl = QStringLiteral("https://dealer.example/pardex");
    // A dealer edition rules out automatic update, and the dialog's link becomes the dealer's
    // download URL.
    EXPECT_FALSE(State().AutoUpdatePossible());
    EXPECT_EQ(
        State().Dialog(QStringLiteral("2023.05")).Label_Sharepoint, QStringLiteral("https://dealer.example/pardex"));
    // The state is reset to the standard edition before the folder check.
    m_dealer = DealerEdition();

    if (::geteuid() != 0) { // root writes into read-only folders
        // With read and execute only, the program folder is not writable, so automatic update is
        // refused and the dialog shows manual instructions.
        ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        EXPECT_FALSE(State().AutoUpdatePossible());
        EXPECT_TRUE(State().Dialog(QStringLiteral("2023.05")).ManualInstructionsVisible);
        // Write permission is restored so that QTemporaryDir can remove the folder.
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST_F(UpdateCheckStateTest, UpdateComesFromTheEnglishPageOfTheInternationalSite)
{
    m_language->ApplyLanguage(61); // simplified Chinese: the Chinese host serves the query
    EXPECT_EQ(State().QueryContext().SiteBase, QStringLiteral("https://www.cn.orvex.example/"));
    // The download still comes from the international host's English page. The executable path,
    // the decoded 32-byte key and the given arguments are handed on unchanged.
    const SelfUpdateRequest request = State().UpdateRequest({QStringLiteral("/S")}, QStringLiteral("2023.05"));
    EXPECT_EQ(request.DownloadUrl,
        QStringLiteral("https://www.orvex.example/net/en-gb_gb/SupportPortal/Downloads/363471/Pardex.exe"));
    EXPECT_EQ(request.ExecutablePath, m_dir.filePath(QStringLiteral("pardex")));
    EXPECT_EQ(request.PublicKey, QByteArray(32, '\x07'));
    EXPECT_EQ(request.Arguments, QStringList {QStringLiteral("/S")});
    EXPECT_EQ(request.AnnouncedVersion, QStringLiteral("2023.05"));
    // The old-version label has a ten-character prefix before the version, so mid(10) leaves only
    // the installed version.
    EXPECT_EQ(request.InstalledVersion, State().Dialog(QStringLiteral("2023.05")).LabelVAlt.mid(10));
    EXPECT_EQ(State().Dialog(QStringLiteral("2023.05")).LatestVersion, QStringLiteral("2023.05"));
}

} // namespace
} // namespace pardex::test
