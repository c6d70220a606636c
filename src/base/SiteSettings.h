#pragma once
// Site configuration: host names, service accounts, tracking identifiers, the archive password and
// the fixed keys. Every value has a compiled-in default; a deployment overrides any of them in the
// settings group "Site" (same key names) or, for the demo mode and tests, through Set().
// No value of this class is ever written to a log.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class QSettings;

namespace pardex {

struct SiteSettings {
    // ---- start-up ----
    QString MakerDomain = QStringLiteral("ORVEX"); // user domain of the maker's own staff
    // The internal users (Windows user names, any case) who see the country field EditCountry.
    QStringList CountryFieldUsers;

    // ---- offline archives ----
    QString ArchivePassword = QStringLiteral("kvrax"); // five lower-case letters

    // ---- picture archive (result list) ----
    // The fingerprint of the picture archive that belongs to this catalogue: a copy in the user data
    // folder with this fingerprint is current. The release's archive has 201,125,149; a build that
    // ships another archive (the demo build's drawn one) is configured with that archive's value.
    quint32 PictureArchiveFingerprint = 201125149u;

    // ---- catalogue tables ----
    // Code page of catalogue tables without a byte-order mark (a maker's release may use another).
    QString AnsiCodePage = QStringLiteral("windows-1252");

    // ---- web sites and services (hosts default to the reserved domain orvex.example) ----
    QString SiteHost = QStringLiteral("www.orvex.example");

    // ---- languages and sites ----
    // The maker's Chinese web host, used instead of SiteHost for simplified Chinese (China).
    QString ChinaSiteHost = QStringLiteral("www.cn.orvex.example");
    // Web-analytics campaign identifiers (16 lower-case hexadecimal digits), one per language
    // position; some positions share one. A position without an entry sends no identifier.
    QStringList TrackingIds = DefaultTrackingIds();
    static QStringList DefaultTrackingIds();

    // ---- customer data (line-cipher keys, pass phrases of the portal credentials) ----
    // Customer files without byte-order mark and enciphered values use AnsiCodePage above.
    // Line-cipher keys (16 bit, four decimal digits). Files enciphered with one set of values are
    // readable only with the same values.
    int EverybodyKey = 5821;
    int InternalKey = 7394;
    int UserKeyFallback = 3067; // when the user key cannot be derived from the user name
    int DomainKeyFallback = 6152; // when the domain key cannot be derived from the domain
    // Pass phrases of the stored electrical-CAD portal user name (8 characters) and password (9).
    QString EPlanUsernamePassphrase = QStringLiteral("Schl\u00FC\u00DFel");
    QString EPlanPasswordPassphrase = QStringLiteral("P\u00E4\u00DFw\u00F6rter");

    // ---- web services: accounts and endpoints (src/services) ----
    // The configuration-check account of the xKTL service: user name and password are this same text.
    QString ConfigCheckAccount = QStringLiteral("PXCHECK"); // seven upper-case letters
    // The delivery-date account is this prefix followed by the sales code of the language (GUESTDEDE);
    // it is used as user name and as password.
    QString DeliveryGuestPrefix = QStringLiteral("GUEST"); // five upper-case letters
    // Guest accounts of the accessories requests by product range (user name = password).
    QString ServiceUserWorld = QStringLiteral("PXGUESTWW");
    QString ServiceUserEurope = QStringLiteral("PXGUESTEU");
    QString ServiceUserAmerica = QStringLiteral("PXGUESTAM");
    // The internal pricing service: delivery date and net price for internal users (JSON POST).
    QString PricingServiceUrl = QStringLiteral("https://pricing.orvex.example/api/deliverydate");
    // The scheme of SiteBase when it is fixed by the site ("http" for the local services simulator
    // of the demo mode); empty: "https" unless the user switched the ForceHTTPS preference off.
    QString SiteScheme;
    // The longest one request to a web service may take in all, in milliseconds (0: no limit).
    // A service that accepts the connection and never answers is given up after this long.
    int OnlineTimeLimitMs = 5000;

    // ---- program updates (src/services/SelfUpdate.h) ----
    // The public key that signs the site's program updates: Base64 of the 32 raw bytes of an
    // Ed25519 key (scripts/sign-update.sh prints it). Empty: the site publishes no signed updates,
    // and the program never replaces itself.
    QString UpdatePublicKey;

    // ---- link builder (src/detail) ----
    // Bases of the links that do not point into the main web site. Each ends with "/" except the
    // sales platform and the electrical-CAD portal, whose paths are appended with a leading "/".
    QString FileServerBase = QStringLiteral("https://files.orvex.example/");
    QString InternalCadBase = QStringLiteral("https://cad.internal.orvex.example/");
    QString SalesPlatformBase = QStringLiteral("https://osp.orvex.example");
    QString AppStoreBase = QStringLiteral("https://apps.orvex.example/");
    QString EplanPortalBase = QStringLiteral("https://dataportal.eplan.example");

    // ---- internal pages and programs of the maker's staff (internal users only) ----
    // The SAP Fiori launchpad (no "/" at the end): BtnFiori opens its material page.
    QString FioriLaunchpadBase = QStringLiteral("https://fiori.internal.orvex.example");
    // The internal document search: LabelDOCIX asks it for the documents of the shown product.
    QString DocumentSearchUrl = QStringLiteral("https://docix.internal.orvex.example/search");
    // The secure-network name of the maker's SAP system, given to the SAP GUI by ImageSAP.
    QString SapSncName = QStringLiteral("p:CN=D15, O=Orvex, C=DE");

    // Reads the overrides of the group "Site" from settings; keys missing there keep their defaults.
    static SiteSettings Load(QSettings& settings);
    // The settings in force for this process (defaults until Set is called).
    static const SiteSettings& Current();
    static void Set(const SiteSettings& settings);
};

} // namespace pardex
