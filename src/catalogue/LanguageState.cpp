/*
 * Turns a language position into a bundle of derived strings and flags, and keeps the current
 * bundle together with the observers that are told of each switch. DeriveLanguageValues depends
 * only on the string table, the site settings, the HTTPS flag and the date. LanguageState feeds it
 * its stored inputs and the clock, replaces m_values wholesale, then notifies the observers.
 * Before the first successful ApplyLanguage, Position is -1 and ProgramString returns an empty
 * string.
 */
#include "catalogue/LanguageState.h"

#include "catalogue/ProductModel.h"

namespace pardex {

namespace {
const QString& EmptyString()
{
    // A function-local static gives ProgramString a lasting object to return by reference.
    static const QString empty;
    return empty;
}
} // namespace

LanguageValues DeriveLanguageValues(
    const ProgramStrings& strings, int position, const SiteSettings& site, bool forceHttps, QDate today)
{
    namespace L = ProgramStringLine;
    LanguageValues v;
    v.Position = position;
    v.WebToolsActive = WebToolsActiveFor(position, today);

    const QString& host = position == LanguagePosition::ChineseChina ? site.ChinaSiteHost : site.SiteHost;
    // An explicit scheme in the site settings beats the force-HTTPS flag; only without one does
    // the flag pick https or http.
    const QString scheme = !site.SiteScheme.isEmpty() ? site.SiteScheme
        : forceHttps                                  ? QStringLiteral("https")
                                                      : QStringLiteral("http");
    v.SiteBase = scheme + QLatin1String("://") + host + QLatin1Char('/');

    v.ProductStringBlock = strings.ProductStringBlock(position);
    v.SalesCode = strings.Line(position, L::SalesCode);
    v.LocalePath = strings.Line(position, L::LocalePath);
    v.ServiceLocale = strings.Line(position, L::ServiceLocale);
    v.ShortLanguage = strings.Line(position, L::ShortLanguage);
    // Swaps the two ends of LocalePath: "de-at_at" gives "at" + "/" + "de", that is "at/de".
    v.CountryLanguagePath = v.LocalePath.right(2) + QLatin1Char('/') + v.LocalePath.left(2);
    v.CountrySite = QLatin1String("https://www.") + strings.Line(position, L::CountrySite);
    // Unlike SiteBase, the login address always uses https.
    v.LoginUrl = QLatin1String("https://") + host + QLatin1String("/jsl/") + v.LocalePath
        + QLatin1String("/FORMDS/login?l_user=");
    v.HintSuffix = QLatin1String("\r\n") + strings.Line(position, L::HintSuffix);
    v.LengthCaption = strings.Line(position, L::LengthWord);
    v.StrokeLabel = QLatin1Char(' ') + strings.Line(position, L::StrokeWord) + QLatin1Char(' ');

    // value() yields an empty string for a position without an identifier, which leaves both
    // tracking parts empty.
    v.TrackingId = site.TrackingIds.value(position);
    if (!v.TrackingId.isEmpty()) {
        v.TrackingQuery = QLatin1String("?fwacid=") + v.TrackingId;
        v.TrackingSuffix = QLatin1String("&fwacid=") + v.TrackingId;
    }

    v.RightToLeft = IsRightToLeftLanguage(position);
    v.RegionIndex = RegionIndexForLanguage(position);
    return v;
}

LanguageState::LanguageState(ProgramStrings strings, SiteSettings site)
    : m_strings(std::move(strings))
    , m_site(std::move(site))
    , m_clock([] { return QDate::currentDate(); })
{
}

bool LanguageState::ApplyLanguage(int position)
{
    if (!IsValidLanguagePosition(position))
        return false;
    // The values are rebuilt from scratch here, so a SetSiteSettings or SetForceHttps call shows
    // up only at this point.
    m_values = DeriveLanguageValues(m_strings, position, m_site, m_forceHttps, m_clock());
    // A copy, so that an observer may add or remove observers while being notified.
    const auto observers = m_observers;
    // An observer removed by another during this loop is still called this time, and one added
    // during it is first called at the next switch.
    for (const auto& entry : observers)
        entry.second(*this);
    return true;
}

const QString& LanguageState::ProgramString(int line) const
{
    if (m_values.Position < 0)
        return EmptyString();
    return m_strings.Line(m_values.Position, line);
}

void LanguageState::SetClock(Clock clock)
{
    // A null clock restores the system date, so that calling m_clock never hits an empty function,
    // which would throw.
    m_clock = clock ? std::move(clock) : Clock([] { return QDate::currentDate(); });
}

int LanguageState::AddLanguageObserver(Observer observer)
{
    // Ids start at 1 and are never reused, so a stale id cannot remove a later observer.
    const int id = m_nextObserverId++;
    m_observers.emplace_back(id, std::move(observer));
    return id;
}

void LanguageState::RemoveLanguageObserver(int id)
{
    // An unknown or already removed id matches nothing and is ignored.
    std::erase_if(m_observers, [id](const auto& entry) { return entry.first == id; });
}

} // namespace pardex
