#pragma once
// The site base given with "--site URL": an http or https address with a host, ending with "/"
// (query and fragment dropped). The same rule as SiteBaseFromArgument, for commands that print
// their own message.

#include <QString>

#include <optional>

namespace pardex::cli {

std::optional<QString> ParseSiteBase(const QString& text);

} // namespace pardex::cli
