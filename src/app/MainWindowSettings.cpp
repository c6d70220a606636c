/*
 * Builds the facts the settings dialog shows from the window's core state, and on OK hands the
 * dialog's values over to the preferences and to the parts of the core that take them at once.
 * Facts gathers product counts, derived keys and the current user's identity; Open fills the
 * dialog from the stored preferences and those facts. Accept reads the HTTPS flag before the
 * dialog writes the preferences, then switches the language or re-applies the same one for a new
 * scheme, and renders the window once. OnLanguageChanged registers a callback with the language
 * state.
 */
#include "app/MainWindowSettings.h"

#include "app/MainFormState.h"
#include "base/Environment.h"
#include "base/SiteSettings.h"
#include "customerdata/CipherKeys.h"
#include "handover/LinkOpener.h"
#include "platform/UserIdentity.h"

namespace pardex {

namespace {

// Lines of a product column without its header line.
int ProductLines(const Catalogue& catalogue, QStringView table)
{
    // A catalogue without the table counts as zero products.
    if (!catalogue.HasTable(table))
        return 0;
    // Count includes the header line; the max keeps an empty table from giving -1. For example,
    // 101 lines give 100 products and 0 lines give 0.
    return int(std::max<qsizetype>(0, catalogue.Table(table).Count() - 1));
}

// In a dealer edition the online-basket button is shown only for language position 25.
constexpr int DealerBasketLanguage = 25;

} // namespace

SettingsFacts MainWindowSettings::Facts(const QList<InstalledBrowser>& browsers) const
{
    const MainFormState& s = m_state;
    SettingsFacts facts;
    facts.InternalUser = s.m_internalUser;
    const DealerEdition& dealer = BuildDealerEdition();
    // Outside a dealer edition the button is always shown; inside one it is shown only for
    // language position 25.
    facts.BasketButtonShown = !dealer.IsDealerEdition() || s.LanguagePosition() == DealerBasketLanguage;
    facts.RangeLimited = s.m_modelRange == ProductRange::Limited;
    facts.ProductsWW = ProductLines(s.m_catalogue, u"PARTNO_");
    facts.ProductsEU = ProductLines(s.m_catalogue, u"PARTNO_EU");
    facts.ProductsUS = ProductLines(s.m_catalogue, u"PARTNO_US");
    const UserIdentity identity = UserIdentity::Current();
    // The dealer number takes part in the keys only in a dealer edition; otherwise nullopt is
    // passed.
    const CipherKeys keys = CipherKeys::Derive(SiteSettings::Current(), identity, s.m_internalUser,
        dealer.IsDealerEdition() ? std::optional<qint64>(dealer.DealerNumber) : std::nullopt);
    facts.UserKey = keys.UserKey;
    facts.DomainKey = keys.DomainKey;
    facts.WindowsLanguage = s.m_languageAbbreviation;
    facts.UserName = identity.UserName;
    facts.LanguagePosition = s.LanguagePosition();
    facts.RightToLeft = s.RightToLeft();
    facts.Browsers = browsers;
    return facts;
}

void MainWindowSettings::Open(SettingsState& dialog, const QList<InstalledBrowser>& browsers) const
{
    dialog.Open(m_state.m_prefs, Facts(browsers), *m_state.m_language);
}

SettingsOutcome MainWindowSettings::Accept(const SettingsState& dialog)
{
    MainFormState& s = m_state;
    // This must be read before dialog.Accept, because Accept writes the dialog's values into
    // m_prefs, after which both sides would always be equal.
    const bool httpsChanged = dialog.CBHTTPS != s.m_prefs.ForceHTTPS;
    const SettingsOutcome out = dialog.Accept(s.m_prefs);
    ApplyBrowserPreference();
    s.m_search.SetMatchcode(out.Matchcode);
    s.m_driver.SetLiveIdSearch(out.LiveIdSearch);
    s.m_language->SetForceHttps(out.ForceHttps);
    // When the dialog names no language, the current position is kept, so no switch happens.
    const int position = out.Language.value_or(s.LanguagePosition());
    if (position != s.LanguagePosition()) {
        s.ApplyLanguage(position);
    } else if (httpsChanged) {
        // The same language again: its site addresses take the new scheme.
        s.m_language->ApplyLanguage(position);
        s.UpdateCaptions();
    }
    // A shown product is only redrawn once the product model exists.
    if (s.m_modelBuilt)
        s.ShowSelectedProduct(false);
    // Whichever branch ran, one render covers language, inputs and detail.
    s.Render(ViewChange::Language | ViewChange::Inputs | ViewChange::Detail);
    return out;
}

void MainWindowSettings::ApplyBrowserPreference() const
{
    LinkOpener::Current().SetBrowserSetting(m_state.m_prefs.Browser);
}

void MainWindowSettings::OnLanguageChanged(std::function<void()> changed)
{
    // The LanguageState argument is ignored. The callback is moved into the lambda, so it lives as
    // long as the observer does.
    m_state.m_language->AddLanguageObserver([changed = std::move(changed)](const LanguageState&) { changed(); });
}

} // namespace pardex
