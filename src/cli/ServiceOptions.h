#pragma once
// The options of the commands that ask the maker's web services: "--site URL" (another web site,
// for example the services simulator) and "--time-limit SECONDS" (the longest one request may
// take; default: the site setting OnlineTimeLimitMs). Every request that gets no usable reply is
// named on standard error, once per service and reason.

#include "services/WebServices.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <optional>

namespace pardex::cli {

class ServiceOptions {
public:
    // siteDescription: the help text of "--site" (what the command asks without it).
    explicit ServiceOptions(const QString& siteDescription);

    void AddTo(QCommandLineParser& parser) const;
    // Reads the parsed values; on a bad one prints "pardex-cli COMMAND: reason" and returns false.
    bool Read(const QCommandLineParser& parser, const QString& command);
    // Sets the site base (when given), the time limit, the user agent of the tool and the report
    // of failed requests on standard error.
    void Apply(ServiceContext& context, const QString& command) const;

private:
    QCommandLineOption m_site;
    QCommandLineOption m_timeLimit;
    std::optional<QString> m_siteBase;
    std::optional<int> m_timeLimitMs;
};

// The site base of an address given on the command line: an http or https address with a host,
// ending with "/" (query and fragment dropped). On a bad address, the reason in error.
std::optional<QString> SiteBaseFromArgument(const QString& text, QString& error);

} // namespace pardex::cli
