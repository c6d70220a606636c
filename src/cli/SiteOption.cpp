/*
 * Wraps SiteBaseFromArgument and drops its error text, for callers that print their own message.
 */
#include "cli/SiteOption.h"

#include "cli/ServiceOptions.h"

namespace pardex::cli {

std::optional<QString> ParseSiteBase(const QString& text)
{
    QString error;
    return SiteBaseFromArgument(text, error);
}

} // namespace pardex::cli
