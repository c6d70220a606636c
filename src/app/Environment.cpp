/*
 * Reads the command-line switches and derives the program's environment from them and the
 * platform. This covers whether the user counts as internal, the default data and temp folders
 * with a trailing slash, and a stored installation id created on first use. It also covers the
 * client identity string and the dealer edition fixed at build time.
 */
#include "app/Environment.h"

#include "BuildInfo.h"
#include "app/PreferenceStore.h"

#include <QDir>
#include <QStandardPaths>

namespace pardex {

CommandLineSwitches ParseCommandLineSwitches(const QStringList& arguments)
{
    CommandLineSwitches s;
    for (const QString& arg : arguments) {
        // Only two-character arguments starting with / or - count, and the letter is
        // case-insensitive. For example, "-3" sets SkipAdditionalInformation[2]; anything else is
        // ignored.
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

bool IsInternalUser(const QString& userDomain, const QString& makerDomain, const CommandLineSwitches& switches)
{
    // An empty maker domain or the S switch always makes the user external.
    return !switches.TreatAsExternal && !makerDomain.isEmpty()
        && userDomain.compare(makerDomain, Qt::CaseInsensitive) == 0;
}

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
    return WithTrailingSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                 + QStringLiteral("/Orvex/Pardex"));
}

QString DefaultTempFolder()
{
    return WithTrailingSeparator(QDir::tempPath());
}

QString InstallationId(PreferenceStore& store, const std::function<quint32()>& random)
{
    const QString stored = store.ReadPreference(QStringLiteral("GUID"), QString());
    if (!stored.isEmpty())
        return stored;
    // Runs on first call only: a random value reduced by the modulus is written as eight
    // zero-padded uppercase hex digits, then stored and synced so later calls return it.
    const quint32 value = random() % 268435455u;
    const QString id = QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
    store.WritePreference(QStringLiteral("GUID"), id);
    store.Sync();
    return id;
}

QString ClientIdentity(const QString& programVersion, const QString& languageAbbreviation,
                       const QString& installationId)
{
    // Drops the version's last two characters. For example, version "31207", language "EN" and id
    // "0ABC1234" give "Pardex312[EN];0ABC1234".
    return QStringLiteral("Pardex") + programVersion.chopped(std::min<qsizetype>(2, programVersion.size()))
        + u'[' + languageAbbreviation + QStringLiteral("];") + installationId;
}

QString DealerEdition::EncryptCommandCaption(const QString& standardCaption) const
{
    if (!IsDealerEdition())
        return standardCaption;
    return QStringLiteral("Encrypt TXT file for customers of") + QStringLiteral(" ") + DealerName;
}

const DealerEdition& BuildDealerEdition()
{
    // Built once on first call from the build constants. A dealer number that is not an integer
    // reads as 0.
    static const DealerEdition edition{
        QString::fromUtf8(build::DealerName), QString::fromUtf8(build::DealerSearchUrl),
        QString::fromUtf8(build::DealerDownloadUrl), QString::fromUtf8(build::DealerSite),
        QString::fromUtf8(build::DealerNumber).toInt()};
    return edition;
}

}  // namespace pardex
