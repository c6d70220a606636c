/*
 * Tests the startup helpers that decide which extra controls the main window shows. These are a
 * custom logo from the program folder, dealer-edition labels and buttons, the internal-user
 * country field and customer-number box, and notices for customer files that failed to read. Each
 * helper is a free function that maps facts to a plain result and is tested without a window. The
 * last test runs MainWindowStartup on a real MainFormState to check that the price-user table is
 * emptied once the controls are prepared.
 */
#include "app/StartupExtras.h"
#include "app/AppFixture.h"
#include "app/MainFormState.h"
#include "app/MainWindowStartup.h"
#include "base/Environment.h"
#include "base/PreferenceStore.h"
#include "support/StartupFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace pardex {
namespace {

// Returns false if the file cannot be opened or fewer bytes are written than given.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(StartupExtras, LogoJpgReplacesTheMakersLogo)
{
    QTemporaryDir dir;
    const QString site = QStringLiteral("https://www.orvex.example/de");
    // With no Logo.jpg there is no custom logo.
    EXPECT_TRUE(PrepareLogoButton(dir.path(), site).CustomLogo.isEmpty());
    QTemporaryDir folderOnly; // a folder of that name is no picture
    ASSERT_TRUE(QDir(folderOnly.path()).mkdir(QStringLiteral("Logo.jpg")));
    EXPECT_TRUE(PrepareLogoButton(folderOnly.path(), site).CustomLogo.isEmpty());
    // Three bytes are enough: the file is taken by its path, and hint and link are both the site
    // passed in.
    ASSERT_TRUE(WriteFile(dir.filePath(QStringLiteral("Logo.jpg")), "\xFF\xD8\xFF"));
    const LogoButton logo = PrepareLogoButton(dir.path(), site);
    EXPECT_EQ(logo.CustomLogo, dir.filePath(QStringLiteral("Logo.jpg")));
    EXPECT_EQ(logo.Hint, site);
    EXPECT_EQ(logo.Link, site);
}

TEST(StartupExtras, DealerElementsOnlyInADealerEdition)
{
    // An empty DealerEdition means the standard edition: no dealer elements, both basket controls
    // shown and no dealer download.
    const DealerElements standard = PrepareDealerElements(DealerEdition {}, 25);
    EXPECT_FALSE(standard.Shown);
    EXPECT_TRUE(standard.BasketButtonShown);
    EXPECT_TRUE(standard.MultiSelectBasketShown);
    EXPECT_TRUE(standard.NewVersionDownload.isEmpty());

    const DealerEdition dealer {QStringLiteral("Muster GmbH"), QStringLiteral("https://muster.example/s?q=%1"),
        QStringLiteral("https://muster.example/Pardex.exe"), QStringLiteral("https://muster.example"), 12345};
    // In a dealer edition the label gets a leading space, the multi-select basket is hidden and
    // the new version comes from the dealer. The basket button stays only for the second argument
    // 25, not for 10.
    for (const int position : {10, 25}) {
        const DealerElements e = PrepareDealerElements(dealer, position);
        EXPECT_TRUE(e.Shown);
        EXPECT_EQ(e.LabelText, QStringLiteral(" Muster GmbH"));
        EXPECT_EQ(e.LabelHint, dealer.DealerSearchUrl);
        EXPECT_EQ(e.ImageHint, dealer.DealerSite);
        EXPECT_EQ(e.BasketButtonShown, position == 25) << position;
        EXPECT_FALSE(e.MultiSelectBasketShown);
        EXPECT_EQ(e.NewVersionDownload, dealer.DealerDownloadUrl);
    }
}

TEST(StartupExtras, InternalUserControls)
{
    QTemporaryDir dir;
    // Two customer files: the first by name is read, one entry per line, empty lines skipped.
    ASSERT_TRUE(WriteFile(dir.filePath(QStringLiteral("Customers_b.txt")), "999\r\n"));
    // The first entry starts with three extra bytes that must not reach the item, and the file's
    // bytes are read as UTF-8. The CRLF endings and the empty line are dropped, leaving two items.
    ASSERT_TRUE(WriteFile(dir.filePath(QStringLiteral("Customers_a.txt")),
        "\xEF\xBB\xBF"
        "4711 M\xC3\xBCller GmbH\r\n\r\nPL 1234\r\n"));
    struct Case {
        const char* name;
        bool internal;
        QString computer;
        QString user;
        bool country;
        bool box;
        QStringList items;
    };
    // The customer box shows for price users or for a computer whose characters 1 and 2 read PL.
    // The price check sees the upper-cased user name, because lower-case "price1" still matches.
    // External users get neither control, even with a price-user name. The country field shows for
    // names in CountryFieldUsers, matched regardless of case.
    const Case cases[] = {
        {"external user", false, QStringLiteral("DEHAM01"), QStringLiteral("PRICE1"), false, false, {}},
        {"price user", true, QStringLiteral("DEHAM01"), QStringLiteral("price1"), false, true,
            {QStringLiteral("4711 Müller GmbH"), QStringLiteral("PL 1234")}},
        {"Polish computer", true, QStringLiteral("xplwa7"), QStringLiteral("someone"), false, true,
            {QStringLiteral("4711 Müller GmbH"), QStringLiteral("PL 1234")}},
        {"country-field user", true, QStringLiteral("DEHAM01"), QStringLiteral("Mmuster"), true, false, {}},
        {"other internal user", true, QStringLiteral("DEHAM01"), QStringLiteral("someone"), false, false, {}},
    };
    for (const Case& c : cases) {
        InternalUserFacts facts;
        facts.InternalUser = c.internal;
        facts.ComputerName = c.computer;
        facts.UserName = c.user;
        facts.CountryFieldUsers = {QStringLiteral("MMUSTER")};
        facts.IsPriceUser = [](const QString& user) { return user == QLatin1String("PRICE1"); };
        facts.CustomerDataFolder = dir.path();
        facts.StoredCustomerNumber = QStringLiteral("4711");
        const InternalUserControls controls = PrepareInternalUserControls(facts);
        EXPECT_EQ(controls.EditCountryVisible, c.country) << c.name;
        EXPECT_EQ(controls.CBCustNoVisible, c.box) << c.name;
        EXPECT_EQ(controls.CBCustNoItems, c.items) << c.name;
        // A hidden box reads no customers file.
        EXPECT_EQ(controls.CustomersFile, c.box ? QStringLiteral("Customers_a.txt") : QString()) << c.name;
        if (c.internal) {
            // In every internal case the country comes from characters 1 and 2 of the computer
            // name, upper-cased, and the stored customer number is set as text, even where the
            // controls are hidden.
            EXPECT_EQ(controls.EditCountry, c.computer.mid(1, 2).toUpper()) << c.name;
            EXPECT_EQ(controls.CBCustNoText, QStringLiteral("4711")) << c.name;
        } else {
            EXPECT_TRUE(controls.EditCountry.isEmpty());
        }
    }

    InternalUserControls both;
    both.CBCustNoVisible = both.EditCountryVisible = true;
    // The query is ready only with both controls visible, a non-blank customer number and a
    // non-empty country; a single space counts as blank.
    EXPECT_TRUE(both.InternalQueryReady(QStringLiteral("4711"), QStringLiteral("DE")));
    EXPECT_FALSE(both.InternalQueryReady(QStringLiteral(" "), QStringLiteral("DE")));
    EXPECT_FALSE(both.InternalQueryReady(QStringLiteral("4711"), QString()));
    both.EditCountryVisible = false;
    // Hiding the country field makes the query not ready, even with both values given.
    EXPECT_FALSE(both.InternalQueryReady(QStringLiteral("4711"), QStringLiteral("DE")));
}

TEST(StartupExtras, CustomerFileNoticesNameEachFileThatStoppedItsReader)
{
    // Reports without an Error give no notice, so two of the four remain. The first error is split
    // at its first ": " into text and details and needs confirmation. The second is prefixed with
    // its file name and needs none.
    QList<CustomerFileReport> reports(4);
    reports[0].Role = QStringLiteral("additional information 3");
    reports[0].FileName = QStringLiteral("AdditionalInformation3.txt");
    reports[0].Error = QStringLiteral("Point Overflow in AdditionalInformation3.TXT: line 12: bad colour");
    reports[1].Role = QStringLiteral("additional information 4"); // read without error
    reports[2].Role = QStringLiteral("search keys");
    reports[2].FileName = QStringLiteral("AdditionalSearchkey.txt");
    reports[2].Error = QStringLiteral("line 3: not a date");
    reports[3].Role = QStringLiteral("message");
    const QList<StartupNotice> notices = CustomerFileNotices(reports);
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[0].Text, QStringLiteral("Point Overflow in AdditionalInformation3.TXT"));
    EXPECT_EQ(notices[0].Details, QStringLiteral("line 12: bad colour"));
    EXPECT_TRUE(notices[0].Confirmation);
    EXPECT_EQ(notices[1].Text, QStringLiteral("AdditionalSearchkey.txt: line 3: not a date"));
    EXPECT_FALSE(notices[1].Confirmation);
}

TEST(StartupExtras, PriceUsersIsReleasedAfterItsOneUse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(test::WriteAppFixtureCatalogue(dir.filePath(QStringLiteral("catalogue"))));
    MainFormState state;
    StartupOptions options = test::StartupOptionsIn(dir.path());
    options.CatalogueDir = dir.filePath(QStringLiteral("catalogue"));
    state.Create(std::move(options));
    ASSERT_TRUE(state.FirstActivation());
    // The fixture catalogue carries a PRICEUSERS table, and InternalControls must leave it with
    // zero rows after using it.
    ASSERT_TRUE(state.CatalogueData().HasTable(u"PRICEUSERS"));
    MainWindowStartup startup(state);
    startup.InternalControls();
    EXPECT_EQ(state.CatalogueData().Table(u"PRICEUSERS").Count(), 0);
    EXPECT_TRUE(startup.CustomerNotices().isEmpty()); // no customer files
}

} // namespace
} // namespace pardex
