/*
 * Derives the program's start-up facts from raw inputs: command-line switches, the internal-user
 * test, folder paths, the connection state from the kernel route tables, the installation
 * identifier, the client identity and the build's dealer branding. The route parsers take text
 * rather than files, and InternetConnectionAtStart feeds them the two /proc files. The dealer
 * edition lives in one function-local static that BuildDealerEdition reads and
 * SetBuildDealerEdition overwrites.
 */
#include "base/Environment.h"

#include "BuildInfo.h"
#include "base/PreferenceStore.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <utility>

namespace pardex {

// Only arguments of exactly two characters that start with "/" or "-" count. The letter is
// upper-cased, so "-s" and "/S" both set TreatAsExternal, and "/3" sets
// SkipAdditionalInformation[2] because '1' maps to index 0.
CommandLineSwitches ParseCommandLineSwitches(const QStringList& arguments)
{
    CommandLineSwitches s;
    for (const QString& arg : arguments) {
        if (arg.size() != 2 || (arg[0] != u'/' && arg[0] != u'-'))
            continue;
        const QChar c = arg[1].toUpper();
        if (c == u'S')
            s.TreatAsExternal = true;
        else if (c == u'N')
            s.SkipAllAdditionalInformation = true;
        else if (c >= u'1' && c <= u'9')
            s.SkipAdditionalInformation[c.unicode() - u'1'] = true;
    }
    return s;
}

// An empty maker domain never matches, so an empty user domain is never taken for the maker's.
bool IsInternalUser(const QString& userDomain, const QString& makerDomain, const CommandLineSwitches& switches)
{
    return !switches.TreatAsExternal && !makerDomain.isEmpty()
        && userDomain.compare(makerDomain, Qt::CaseInsensitive) == 0;
}

// All trailing separators except a leading one are chopped, and then exactly one is added:
// "/data//" gives "/data/", "/" stays "/", and an empty folder gives "/".
QString WithTrailingSeparator(const QString& folder)
{
    QString path = QDir::fromNativeSeparators(folder);
    while (path.endsWith(u'/') && path.size() > 1)
        path.chop(1);
    return path.endsWith(u'/') ? path : path + u'/';
}

QString DefaultUserDataFolder()
{
    // GenericDataLocation is ~/.local/share (XDG_DATA_HOME) on Linux, roaming AppData on Windows.
    return WithTrailingSeparator(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Orvex/Pardex"));
}

QString DefaultTempFolder()
{
    return WithTrailingSeparator(QDir::tempPath());
}

namespace {

constexpr unsigned RouteUp = 0x0001; // RTF_UP
constexpr unsigned RouteReject = 0x0200; // RTF_REJECT

// The flags column is hexadecimal text; flags that do not parse make the route unusable.
bool UsableRoute(QStringView iface, QStringView flagsHex)
{
    bool ok = false;
    const unsigned flags = flagsHex.toUInt(&ok, 16);
    return ok && (flags & RouteUp) && !(flags & RouteReject) && iface != u"lo";
}

} // namespace

bool HasDefaultRouteIPv4(QStringView procNetRoute)
{
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first line is the header.
    bool header = true;
    for (const QStringView line : procNetRoute.tokenize(u'\n')) {
        // std::exchange returns true only for the first line, which skips the header and clears
        // the flag for the rest.
        if (std::exchange(header, false))
            continue;
        const QList<QStringView> f = line.split(u'\t', Qt::SkipEmptyParts);
        if (f.size() < 8)
            continue;
        if (f[1].trimmed() == u"00000000" && f[7].trimmed() == u"00000000" && UsableRoute(f[0].trimmed(), f[3]))
            return true;
    }
    return false;
}

bool HasDefaultRouteIPv6(QStringView procNetIpv6Route)
{
    // destination, prefix length, source, source prefix length, next hop, metric, reference
    // count, use, flags, interface; separated by blanks.
    for (const QStringView line : procNetIpv6Route.tokenize(u'\n')) {
        QList<QStringView> f;
        for (const QStringView field : line.tokenize(u' ', Qt::SkipEmptyParts))
            f.append(field);
        if (f.size() < 10)
            continue;
        // A zero destination with prefix length "00" is ::/0. This file has no header line, and it
        // keeps the flags in column 8 and the interface in column 9.
        if (f[0] == u"00000000000000000000000000000000" && f[1] == u"00" && UsableRoute(f[9].trimmed(), f[8]))
            return true;
    }
    return false;
}

bool InternetConnectionAtStart()
{
    QFile v4(QStringLiteral("/proc/net/route"));
    QFile v6(QStringLiteral("/proc/net/ipv6_route"));
    const bool haveV4 = v4.open(QIODevice::ReadOnly);
    const bool haveV6 = v6.open(QIODevice::ReadOnly);
    if (!haveV4 && !haveV6)
        return true; // no route tables to ask: assume a connection
    // The proc files report a size of 0; readAll reads until the end.
    return (haveV4 && HasDefaultRouteIPv4(QString::fromLatin1(v4.readAll())))
        || (haveV6 && HasDefaultRouteIPv6(QString::fromLatin1(v6.readAll())));
}

QString InstallationId(PreferenceStore& store, const std::function<quint32()>& random)
{
    const QString stored = store.ReadPreference(QStringLiteral("GUID"), QString());
    if (!stored.isEmpty())
        return stored;
    // The remainder is below 268,435,455 and is written as hexadecimal padded with zeros to 8
    // digits, so a value of 0x1A2B gives "00001A2B".
    const quint32 value = random() % 268435455u;
    const QString id = QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
    // The identifier is written and synced at once, so the same one is returned on every later
    // start.
    store.WritePreference(QStringLiteral("GUID"), id);
    store.Sync();
    return id;
}

QString ClientIdentity(
    const QString& programVersion, const QString& languageAbbreviation, const QString& installationId)
{
    return QStringLiteral("Pardex") + programVersion.chopped(std::min<qsizetype>(2, programVersion.size())) + u'['
        + languageAbbreviation + QStringLiteral("];") + installationId;
}

QString DealerEdition::EncryptCommandCaption(const QString& standardCaption) const
{
    if (!IsDealerEdition())
        return standardCaption;
    return QStringLiteral("Encrypt TXT file for customers of") + QStringLiteral(" ") + DealerName;
}

namespace {

DealerEdition& CurrentDealerEdition()
{
    // Built once, on first use, from the build's constants; a DealerNumber that is not a number
    // reads as 0.
    static DealerEdition edition {QString::fromUtf8(build::DealerName), QString::fromUtf8(build::DealerSearchUrl),
        QString::fromUtf8(build::DealerDownloadUrl), QString::fromUtf8(build::DealerSite),
        QString::fromUtf8(build::DealerNumber).toInt()};
    return edition;
}

} // namespace

const DealerEdition& BuildDealerEdition()
{
    return CurrentDealerEdition();
}

void SetBuildDealerEdition(const DealerEdition& edition)
{
    // Overwrites the same static object, so references obtained earlier from BuildDealerEdition
    // see the new values.
    CurrentDealerEdition() = edition;
}

} // namespace pardex
