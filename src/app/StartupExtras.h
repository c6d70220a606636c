#pragma once
// The late steps of the first activation that only set up controls: the logo button ("Logo.jpg"),
// the dealer elements of a dealer edition, the internal users' country field and customer-number
// box (with "Customers*.txt" and PRICEUSERS), and the messages about customer files that could not
// be read completely. The window renders what these functions decide.

#include "customerdata/CustomerData.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace pardex {

class CatalogueTable;
struct DealerEdition;

// The logo button of the main window: the maker's logo, or "Logo.jpg" of the program folder.
struct LogoButton {
    QString CustomLogo; // the path of "Logo.jpg" when that file exists; empty: the maker's logo
    QString Hint; // CountrySite of the language
    QString Link; // the address the button opens: CountrySite
};
LogoButton PrepareLogoButton(const QString& programFolder, const QString& countrySite);

// The elements of a dealer edition (all hidden in the standard edition).
struct DealerElements {
    bool Shown = false; // the dealer image and label
    QString ImageHint; // string 1003, the dealer's web site
    QString LabelText; // " " + dealer name
    QString LabelHint; // string 1001, the dealer's search address
    bool BasketButtonShown = true; // the online-basket button
    bool MultiSelectBasketShown = true; // the multi-selection basket button, the export's basket option
    QString NewVersionDownload; // the new-version dialog's link and address (string 1002); empty: the maker's
};
// In a dealer edition the online-basket button shows only for language position 25.
DealerElements PrepareDealerElements(const DealerEdition& dealer, int languagePosition);

// The internal users' controls of the first activation.
struct InternalUserFacts {
    bool InternalUser = false;
    QString ComputerName; // "COMPUTERNAME"
    QString UserName; // the Windows user name
    // The user names (upper case) that see the country field: site data.
    QStringList CountryFieldUsers;
    // PRICEUSERS: true when the upper-cased user name is a line of it.
    std::function<bool(const QString& upperUserName)> IsPriceUser;
    QString CustomerDataFolder;
    QString StoredCustomerNumber; // "EditCustNo"
};
struct InternalUserControls {
    QString EditCountry; // characters 2 and 3 of the computer name, upper case
    bool EditCountryVisible = false;
    bool CBCustNoVisible = false;
    QStringList CBCustNoItems; // lines of the first "Customers*.txt" while the box is shown
    QString CBCustNoText; // "EditCustNo"
    QString CustomersFile; // the file read; empty when none was read
    QString CustomersError; // why it could not be read; empty on success

    // The customer and country boxes as the internal delivery-date query reads them: only while
    // both are shown and filled.
    bool InternalQueryReady(const QString& customerText, const QString& countryText) const;
};
InternalUserControls PrepareInternalUserControls(const InternalUserFacts& facts);

// A message the window shows once after the start.
struct StartupNotice {
    QString Title;
    QString Text;
    QString Details; // the reader's reason
    bool Confirmation = false; // OK and Cancel
};
// One notice per customer file whose reader stopped with an error: for additional-information
// file i the confirmation "Point Overflow in AdditionalInformation" + i + ".TXT" (the entries read
// so far are used), for the other files their name and the reason.
QList<StartupNotice> CustomerFileNotices(const QList<CustomerFileReport>& reports);

} // namespace pardex
