/*
 * Turns facts gathered at start-up into the state of window controls: the logo button, the
 * dealer-edition elements, the internal users' country field and customer-number box, and the
 * notices about customer files that were read with errors. Each function takes plain values and
 * returns a struct for the window to render, and none keeps state between calls. PrepareLogoButton
 * only checks whether "Logo.jpg" exists. PrepareInternalUserControls reads the first customers
 * file it finds, and only when the customer-number box is shown.
 */
#include "app/StartupExtras.h"

#include "app/DisplayText.h"
#include "base/Environment.h"
#include "customerdata/CustomerFiles.h"
#include "customerdata/TextFile.h"
#include "platform/RegularFileReader.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace pardex {

namespace {

// In a dealer edition the online-basket button is shown for this language position only.
constexpr int DealerBasketLanguage = 25;
// The country field of a computer name such as "DEHAM0123": characters 2 and 3.
constexpr int CountryStart = 1;
constexpr int CountryLength = 2;
// Upper bound in bytes (16 MiB) passed to ReadRegularFile for the customers file.
constexpr qint64 CustomersFileLimit = 16 * 1024 * 1024;

} // namespace

LogoButton PrepareLogoButton(const QString& programFolder, const QString& countrySite)
{
    LogoButton button;
    const QString logo = QDir(programFolder).filePath(QStringLiteral("Logo.jpg"));
    // Only a regular file counts: a folder named "Logo.jpg" leaves CustomLogo empty, so the
    // maker's logo is used.
    if (QFileInfo(logo).isFile())
        button.CustomLogo = logo;
    button.Hint = countrySite;
    button.Link = countrySite;
    return button;
}

DealerElements PrepareDealerElements(const DealerEdition& dealer, int languagePosition)
{
    DealerElements e;
    // A standard edition gets the struct's defaults: elements hidden and both basket buttons
    // shown.
    if (!dealer.IsDealerEdition())
        return e;
    e.Shown = true;
    e.ImageHint = dealer.DealerSite;
    e.LabelText = QLatin1Char(' ') + dealer.DealerName;
    e.LabelHint = dealer.DealerSearchUrl;
    // Example: language position 25 keeps the online-basket button, and every other position hides
    // it. The multi-selection basket is always hidden in a dealer edition.
    e.BasketButtonShown = languagePosition == DealerBasketLanguage;
    e.MultiSelectBasketShown = false;
    e.NewVersionDownload = dealer.DealerDownloadUrl;
    return e;
}

bool InternalUserControls::InternalQueryReady(const QString& customerText, const QString& countryText) const
{
    return CBCustNoVisible && EditCountryVisible && !customerText.trimmed().isEmpty()
        && !countryText.trimmed().isEmpty();
}

InternalUserControls PrepareInternalUserControls(const InternalUserFacts& facts)
{
    InternalUserControls c;
    if (!facts.InternalUser)
        return c;
    const QString user = facts.UserName.toUpper();
    // For "DEHAM0123", mid(1, 2) gives "EH". A computer name shorter than three characters gives a
    // shorter or empty country.
    c.EditCountry = facts.ComputerName.mid(CountryStart, CountryLength).toUpper();
    c.EditCountryVisible = facts.CountryFieldUsers.contains(user, Qt::CaseInsensitive);
    // An empty IsPriceUser counts as false. A computer whose country field is "PL" shows the box
    // whatever the user.
    c.CBCustNoVisible = (facts.IsPriceUser && facts.IsPriceUser(user)) || c.EditCountry == QLatin1String("PL");
    c.CBCustNoText = facts.StoredCustomerNumber;
    if (!c.CBCustNoVisible)
        return c; // the customers file is read only for a shown box
    const std::optional<QString> name
        = FindCustomerFile(facts.CustomerDataFolder, QString::fromLatin1(CustomerFileNames::Customers));
    if (!name)
        return c;
    c.CustomersFile = *name;
    const RegularFileContent content
        = ReadRegularFile(QDir(facts.CustomerDataFolder).filePath(*name), CustomersFileLimit);
    // On a read error the box is still shown, with no items, and CustomersError carries the
    // reader's message.
    if (!content.Ok()) {
        c.CustomersError = content.Error;
        return c;
    }
    // The text is decoded with the configured ANSI code page. Blank lines are dropped, and the
    // other lines are kept untrimmed.
    const QStringList lines = SplitLines(DecodeTextFile(content.Bytes, AnsiCodePage::Configured()).Text);
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            c.CBCustNoItems.append(line);
    return c;
}

QList<StartupNotice> CustomerFileNotices(const QList<CustomerFileReport>& reports)
{
    // Matches roles such as "additional information 3". Only a single digit matches, so a role
    // with a two-digit number gets the generic notice.
    static const QRegularExpression additional(QStringLiteral("^additional information (\\d)$"));
    QList<StartupNotice> notices;
    for (const CustomerFileReport& report : reports) {
        // A report without an error produces no notice.
        if (report.Error.isEmpty())
            continue;
        StartupNotice notice;
        const QRegularExpressionMatch m = additional.match(report.Role);
        if (m.hasMatch()) {
            notice.Title = QStringLiteral("Pardex");
            notice.Text
                = QStringLiteral("Point Overflow in AdditionalInformation") + m.captured(1) + QStringLiteral(".TXT");
            // The reader's message starts with the same words; the reason follows them.
            const QString prefix = notice.Text + QStringLiteral(": ");
            notice.Details
                = DisplayExcerpt(report.Error.startsWith(prefix) ? report.Error.mid(prefix.size()) : report.Error);
            notice.Confirmation = true;
        } else {
            notice.Title = QStringLiteral("Pardex");
            // Any other file gives one plain notice with its name and reason, no details and no
            // confirmation.
            notice.Text = DisplayExcerpt(report.FileName + QStringLiteral(": ") + report.Error);
            notice.Details.clear();
        }
        notices.append(notice);
    }
    return notices;
}

} // namespace pardex
