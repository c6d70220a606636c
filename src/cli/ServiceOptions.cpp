/*
 * Turns the --site and --time-limit options into overrides on a ServiceContext. The constructor
 * builds both options, AddTo registers them with a parser, Read checks the given values and stores
 * them, and Apply writes them into a context. Read has to run before Apply, because Apply only
 * copies what Read stored; an option that was not given leaves the context's own value in place.
 * Apply also always sets the user agent and installs a failure reporter that prints each service
 * and reason once per context.
 */
#include "cli/ServiceOptions.h"

#include "app/Version.h"
#include "base/SiteSettings.h"
#include "cli/Command.h"

#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

namespace pardex::cli {

// Accepts only a strictly parsed http or https address with a host. It drops the query and the
// fragment and makes sure the path ends in "/", so a base without a trailing slash gains one.
std::optional<QString> SiteBaseFromArgument(const QString& text, QString& error)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        // QUrl names the fault: "Invalid port or port number out of range", …
        error = QStringLiteral("\"%1\" is no valid address: %2").arg(text, url.errorString().section(u';', 0, 0));
        return std::nullopt;
    }
    if (url.scheme() != u"http" && url.scheme() != u"https") {
        error = QStringLiteral("needs an http or https address, not \"%1\"").arg(text);
        return std::nullopt;
    }
    if (url.host().isEmpty()) {
        error = QStringLiteral("\"%1\" names no host").arg(text);
        return std::nullopt;
    }
    QString base = url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (!base.endsWith(u'/'))
        base += u'/';
    return base;
}

// The help text shows the default limit in seconds, taken from the site's TotalLimit in
// milliseconds; for example, 30000 ms shows as 30 s.
ServiceOptions::ServiceOptions(const QString& siteDescription)
    : m_site(QStringLiteral("site"), siteDescription, QStringLiteral("URL"))
    , m_timeLimit(QStringLiteral("time-limit"),
          QStringLiteral("The longest one request to a service may take, in seconds (default: the site setting, "
                         "%1 s).")
              .arg(double(ServiceContext::FromSite(SiteSettings::Current(), {}).Http.TotalLimit.count()) / 1000.0),
          QStringLiteral("SECONDS"))
{
}

void ServiceOptions::AddTo(QCommandLineParser& parser) const
{
    parser.addOption(m_site);
    parser.addOption(m_timeLimit);
}

bool ServiceOptions::Read(const QCommandLineParser& parser, const QString& command)
{
    if (parser.isSet(m_site)) {
        QString error;
        m_siteBase = SiteBaseFromArgument(parser.value(m_site), error);
        if (!m_siteBase) {
            ErrLine(QStringLiteral("pardex-cli %1: --site %2").arg(command, error));
            return false;
        }
    }
    if (parser.isSet(m_timeLimit)) {
        bool ok = false;
        const double seconds = parser.value(m_timeLimit).toDouble(&ok);
        if (!ok || !std::isfinite(seconds) || seconds <= 0 || seconds > 3600) {
            ErrLine(QStringLiteral("pardex-cli %1: --time-limit needs a number of seconds above 0 and up to 3600, "
                                   "not \"%2\"")
                        .arg(command, parser.value(m_timeLimit)));
            return false;
        }
        // Rounds to milliseconds. The max keeps tiny positive values above 0: 0.0004 s rounds to 0
        // ms and becomes 1 ms.
        m_timeLimitMs = std::max(1, int(std::lround(seconds * 1000)));
    }
    return true;
}

void ServiceOptions::Apply(ServiceContext& context, const QString& command) const
{
    // Only the values Read stored are applied; an option that was not given keeps the context's
    // own value.
    if (m_siteBase)
        context.SiteBase = *m_siteBase;
    if (m_timeLimitMs)
        context.Http.TotalLimit = std::chrono::milliseconds(*m_timeLimitMs);
    context.Http.UserAgent = QStringLiteral("pardex-cli/%1").arg(ProgramVersion()).toUtf8();
    // Each service and reason once: a search asks at many keys.
    auto told = std::make_shared<QSet<QString>>();
    context.OnFailure = [command, told](const ServiceFailure& failure) {
        // The key holds the service and the reason but not the address, so the same failure at
        // another address is not printed again.
        const QString key = failure.Service + QLatin1Char('\n') + failure.Reason;
        if (told->contains(key))
            return;
        told->insert(key);
        ErrLine(QStringLiteral("pardex-cli %1: the %2 %3 (%4)")
                    .arg(command, failure.Service, failure.Reason, failure.Address));
    };
}

} // namespace pardex::cli
