/*
 * Hands the window's widgets what they need at the end of the first activation: the logo button,
 * the dealer elements, the internal user's controls and the customer-file notices. Each is built
 * from the core state, the current user's identity and the site settings. Only InternalControls
 * changes state: it releases the PRICEUSERS table after its single use.
 */
#include "app/MainWindowStartup.h"

#include "app/MainFormState.h"
#include "base/Environment.h"
#include "base/SiteSettings.h"
#include "platform/UserIdentity.h"

namespace pardex {

namespace {
constexpr QStringView PriceUsersTable = u"PRICEUSERS";
} // namespace

LogoButton MainWindowStartup::Logo() const
{
    return PrepareLogoButton(m_state.ProgramFolder(), m_state.Language().Values().CountrySite);
}

DealerElements MainWindowStartup::Dealer() const
{
    return PrepareDealerElements(BuildDealerEdition(), m_state.LanguagePosition());
}

InternalUserControls MainWindowStartup::InternalControls()
{
    Catalogue& catalogue = m_state.m_catalogue;
    const UserIdentity identity = UserIdentity::Current();
    InternalUserFacts facts;
    facts.InternalUser = m_state.InternalUser();
    facts.ComputerName = identity.ComputerName;
    facts.UserName = identity.UserName;
    facts.CountryFieldUsers = SiteSettings::Current().CountryFieldUsers;
    // The check captures the catalogue by reference. A missing table makes every user a non-price
    // user instead of failing.
    facts.IsPriceUser = [&catalogue](const QString& user) {
        return catalogue.HasTable(PriceUsersTable) && catalogue.Table(PriceUsersTable).Contains(user);
    };
    facts.CustomerDataFolder = m_state.CustomerDataFolder();
    facts.StoredCustomerNumber = m_state.Preferences().EditCustNo;
    InternalUserControls controls = PrepareInternalUserControls(facts);
    // Its one use is over: the table's memory goes back.
    if (catalogue.HasTable(PriceUsersTable))
        catalogue.ReleaseTable(PriceUsersTable);
    return controls;
}

QList<StartupNotice> MainWindowStartup::CustomerNotices() const
{
    const CustomerData* files = m_state.CustomerFiles();
    // Without loaded customer files there are no notices, so the result is an empty list.
    return files ? CustomerFileNotices(files->Reports()) : QList<StartupNotice>();
}

} // namespace pardex
