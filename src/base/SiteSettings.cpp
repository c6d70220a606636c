#include "base/SiteSettings.h"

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
    const QVariant v = settings.value(QLatin1String(key));
    if (v.isValid())
        value = v.toString();
}

// customer data
void Read(QSettings& settings, const char* key, int& value)
{
    bool ok = false;
    const int v = settings.value(QLatin1String(key)).toString().toInt(&ok);
    if (ok)
        value = v;
}
} // namespace

SiteSettings SiteSettings::Load(QSettings& settings)
{
    SiteSettings s;
    settings.beginGroup(QStringLiteral("Site"));
    Read(settings, "MakerDomain", s.MakerDomain);
    if (const QVariant users = settings.value(QStringLiteral("CountryFieldUsers")); users.isValid())
        s.CountryFieldUsers = users.toStringList();
    Read(settings, "ArchivePassword", s.ArchivePassword);
    // picture archive (result list)
    if (const QVariant v = settings.value(QStringLiteral("PictureArchiveFingerprint")); v.isValid()) {
        bool ok = false;
        const qulonglong fingerprint = v.toString().toULongLong(&ok);
        if (ok && fingerprint <= 0xFFFFFFFFull)
            s.PictureArchiveFingerprint = quint32(fingerprint);
    }
    Read(settings, "AnsiCodePage", s.AnsiCodePage);
    Read(settings, "SiteHost", s.SiteHost);
    // languages and sites
    Read(settings, "ChinaSiteHost", s.ChinaSiteHost);
    if (const QVariant ids = settings.value(QStringLiteral("TrackingIds")); ids.isValid())
        s.TrackingIds = ids.toStringList();
    // customer data
    Read(settings, "EverybodyKey", s.EverybodyKey);
    Read(settings, "InternalKey", s.InternalKey);
    Read(settings, "UserKeyFallback", s.UserKeyFallback);
    Read(settings, "DomainKeyFallback", s.DomainKeyFallback);
    Read(settings, "EPlanUsernamePassphrase", s.EPlanUsernamePassphrase);
    Read(settings, "EPlanPasswordPassphrase", s.EPlanPasswordPassphrase);
    // web services
    Read(settings, "ConfigCheckAccount", s.ConfigCheckAccount);
    Read(settings, "DeliveryGuestPrefix", s.DeliveryGuestPrefix);
    Read(settings, "ServiceUserWorld", s.ServiceUserWorld);
    Read(settings, "ServiceUserEurope", s.ServiceUserEurope);
    Read(settings, "ServiceUserAmerica", s.ServiceUserAmerica);
    Read(settings, "PricingServiceUrl", s.PricingServiceUrl);
    Read(settings, "SiteScheme", s.SiteScheme);
    Read(settings, "OnlineTimeLimitMs", s.OnlineTimeLimitMs);
    // program updates
    Read(settings, "UpdatePublicKey", s.UpdatePublicKey);
    // link builder
    Read(settings, "FileServerBase", s.FileServerBase);
    Read(settings, "InternalCadBase", s.InternalCadBase);
    Read(settings, "SalesPlatformBase", s.SalesPlatformBase);
    Read(settings, "AppStoreBase", s.AppStoreBase);
    Read(settings, "EplanPortalBase", s.EplanPortalBase);
    // internal pages and programs
    Read(settings, "FioriLaunchpadBase", s.FioriLaunchpadBase);
    Read(settings, "DocumentSearchUrl", s.DocumentSearchUrl);
    Read(settings, "SapSncName", s.SapSncName);
    settings.endGroup();
    return s;
}

// ---- languages and sites ----
QStringList SiteSettings::DefaultTrackingIds()
{
    // Demo identifiers. Positions that share a sales site share one identifier.
    return {
        QStringLiteral("1e68b1e2a3a427a4"), // 0 AR
        QStringLiteral("4ac0f97c319ba29a"), // 1 BG
        QStringLiteral("f3f9139bb20d47c5"), // 2 CA
        QStringLiteral("2794e46fe8b4b4d5"), // 3 CS
        QStringLiteral("9e8933ec7e18d17a"), // 4 DE
        QStringLiteral("7f32aca87c005415"), // 5 DE AT
        QStringLiteral("8cf760a33c990f48"), // 6 DE CH
        QStringLiteral("896ca35d28e81ffe"), // 7 DK
        QStringLiteral("96483ec1b65d6600"), // 8 EN AU
        QStringLiteral("d6f7b8549a679bfc"), // 9 EN CA
        QStringLiteral("ca7001105f2df274"), // 10 EN GB
        QStringLiteral("ef0597eb2ca2d252"), // 11 EN IE
        QStringLiteral("28c7e81b4fa3e465"), // 12 EN IN
        QStringLiteral("158d8ab2f6d0cf6a"), // 13 EN MY
        QStringLiteral("8a0a5e621fbe0e17"), // 14 EN NZ
        QStringLiteral("a05503f73ab8f360"), // 15 EN PH
        QStringLiteral("6ee472944c2efe7c"), // 16 EN SG
        QStringLiteral("9d9dd07ed488e5da"), // 17 EN US
        QStringLiteral("2750968dab5b3b35"), // 18 EN ZA
        QStringLiteral("f3f9139bb20d47c5"), // 19 ES
        QStringLiteral("5725044aa792d68e"), // 20 ES AR
        QStringLiteral("3f6f807c1128a493"), // 21 ES CL
        QStringLiteral("06c957c8c5d1d39b"), // 22 ES CO
        QStringLiteral("3066e20526e7edb8"), // 23 ES MX
        QStringLiteral("4016f19e13a9d65a"), // 24 ES PE
        QStringLiteral("acb8c11c3d25f509"), // 25 ET
        QStringLiteral("506d1af4b393e373"), // 26 FA
        QStringLiteral("acb8c11c3d25f509"), // 27 FI
        QStringLiteral("a6dc6c8a31749f80"), // 28 FR
        QStringLiteral("55a5874db846667e"), // 29 FR BE
        QStringLiteral("d6f7b8549a679bfc"), // 30 FR CA
        QStringLiteral("8cf760a33c990f48"), // 31 FR CH
        QStringLiteral("f474fddc818ce1a7"), // 32 GR
        QStringLiteral("cd150def3ffaebb8"), // 33 HR
        QStringLiteral("71af11d28567a555"), // 34 HU
        QStringLiteral("796cb3d739ea041e"), // 35 IL
        QStringLiteral("781c4262cc6646f4"), // 36 ID
        QStringLiteral("fb81c675cdee102d"), // 37 IT
        QStringLiteral("7b2a6b266345ffd4"), // 38 JP
        QStringLiteral("2ba85c55c9478304"), // 39 KO
        QStringLiteral("c4fda9dfc0fb318e"), // 40 LT
        QStringLiteral("4322970c1e7c232f"), // 41 LV
        QStringLiteral("7f33f202eff86171"), // 42 MK
        QStringLiteral("8c5764ec7cc4fd15"), // 43 NL
        QStringLiteral("55a5874db846667e"), // 44 NL BE
        QStringLiteral("8c1529854aeb42ce"), // 45 NO
        QStringLiteral("a05503f73ab8f360"), // 46 PH
        QStringLiteral("94d3725d4d669c6f"), // 47 PL
        QStringLiteral("bceb3fbfe19086a7"), // 48 PT BR
        QStringLiteral("9b25c799a61eed70"), // 49 PT
        QStringLiteral("0daa394eae1804f0"), // 50 RO
        QStringLiteral("5fc8d1b906e57c2c"), // 51 RU
        QStringLiteral("6e49ee249e95b862"), // 52 SE
        QStringLiteral("25bfb454c8692609"), // 53 SK
        QStringLiteral("377b4788ea1caea5"), // 54 SL
        QStringLiteral("7f33f202eff86171"), // 55 SR RS BiH
        QStringLiteral("7f33f202eff86171"), // 56 SR RS BiH
        QStringLiteral("7d26985b0c30ce91"), // 57 TH
        QStringLiteral("6fa99bb485edc582"), // 58 TR
        QStringLiteral("a3ae5409d8ed3811"), // 59 UA
        QStringLiteral("22d0bae8b674720c"), // 60 VN
        QStringLiteral("36da0b2ceea5e695"), // 61 ZH CN
        QStringLiteral("030d24285a37dc5b"), // 62 ZH TW
        QStringLiteral("030d24285a37dc5b"), // 63 ZH HK
        QStringLiteral("36da0b2ceea5e695"), // 64 ZH SG
    };
}

const SiteSettings& SiteSettings::Current()
{
    return CurrentSettings();
}

void SiteSettings::Set(const SiteSettings& settings)
{
    CurrentSettings() = settings;
}

} // namespace pardex
