/*
 * Keeps one process-wide SiteSettings value. Load reads the "Site" group of a QSettings store into
 * a new value, Set replaces the shared value, and Current hands out a reference to it.
 */
#include "app/SiteSettings.h"

#include <QSettings>

namespace pardex {

namespace {
SiteSettings& CurrentSettings()
{
    static SiteSettings settings;
    return settings;
}

void Read(QSettings& settings, const char* key, QString& value)
{
    // A key missing from the group gives an invalid QVariant, so the field keeps its default.
    const QVariant v = settings.value(QLatin1String(key));
    if (v.isValid())
        value = v.toString();
}
}  // namespace

SiteSettings SiteSettings::Load(QSettings& settings)
{
    SiteSettings s;
    settings.beginGroup(QStringLiteral("Site"));
    Read(settings, "MakerDomain", s.MakerDomain);
    Read(settings, "ArchivePassword", s.ArchivePassword);
    Read(settings, "AnsiCodePage", s.AnsiCodePage);
    Read(settings, "SiteHost", s.SiteHost);
    settings.endGroup();
    return s;
}

const SiteSettings& SiteSettings::Current()
{
    return CurrentSettings();
}

void SiteSettings::Set(const SiteSettings& settings)
{
    CurrentSettings() = settings;
}

}  // namespace pardex
