#include "cli/SiteOption.h"

#include <QUrl>

namespace pardex::cli {

std::optional<QString> ParseSiteBase(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https") || url.host().isEmpty())
        return std::nullopt;
    QString base = url.toString();
    if (!base.endsWith(u'/'))
        base += u'/';
    return base;
}

} // namespace pardex::cli
