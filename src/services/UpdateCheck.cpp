/*
 * Implements the version check: the query address and the parsing of its reply, the comparison of
 * version texts by numeric parts, the due rule of the automatic check, the download addresses, and
 * the states of the new-version dialog and the manual check. QueryLatestVersion fetches
 * synchronously and hands the reply text to LatestVersionFromReply. ManualVersionCheck and the
 * self-update rely on IsNewerVersion, where "-1" and malformed texts are never newer.
 */
#include "services/UpdateCheck.h"

#include <QRegularExpression>

#include <compare>

namespace pardex {

QString VersionQueryUrl(const QString& siteBase)
{
    return siteBase + QLatin1String("swd/1edc2be1-3e06-8c58-1302-a7e665b1746a/version/");
}

QString LatestVersionFromReply(const QString& replyText)
{
    // CR LF is tried first so that it counts as one break; splitting on CR and LF separately would
    // leave an empty line and shift the index.
    static const QRegularExpression LineBreak(QStringLiteral("\r\n|\n|\r"));
    // Takes the fourth line; a reply with fewer lines gives an empty text and so "-1". Example: "
    // <versionId>2023.10</versionId>" loses both "versionId>", then "<", "/" and blanks, leaving
    // "2023.10".
    QString line = replyText.split(LineBreak).value(3);
    line.remove(QLatin1String("versionId>"));
    line.remove(QLatin1Char('<'));
    line.remove(QLatin1Char('/'));
    line.remove(QLatin1Char(' '));
    return line.startsWith(QLatin1String("20")) ? line : NoLatestVersion;
}

QString QueryLatestVersion(const ServiceContext& context)
{
    // Offline, nothing is requested and no failure is reported.
    if (!context.Online)
        return NoLatestVersion;
    const QString url = VersionQueryUrl(context.SiteBase);
    const HttpReply reply = HttpGetSync(url,
        {{QByteArrayLiteral("User-Agent"), QByteArrayLiteral("pardex")},
            {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/xml")}},
        context.Http);
    if (!reply.Ok()) {
        context.ReportFailure(QStringLiteral("version service"), url, reply);
        return NoLatestVersion;
    }
    return LatestVersionFromReply(reply.Text());
}

namespace {
// The numeric parts of a version text; empty when a part is not a number.
QList<int> VersionParts(const QString& version)
{
    QList<int> parts;
    for (const QString& part : version.split(QLatin1Char('.'))) {
        bool ok = false;
        const int value = part.toInt(&ok);
        // A part must start with a digit, which rejects empty parts, signs and blanks; "-1"
        // therefore gives an empty list.
        if (!ok || value < 0 || part.isEmpty() || !part.at(0).isDigit())
            return {};
        parts.append(value);
    }
    return parts;
}
} // namespace

bool IsNewerVersion(const QString& installed, const QString& latest)
{
    const QList<int> have = VersionParts(installed);
    const QList<int> offered = VersionParts(latest);
    if (have.isEmpty() || offered.isEmpty())
        return false;
    // Missing parts count as 0: "2023.10" and "2023.10.0" are equal, so not newer; "2023.9"
    // against "2023.10" compares 9 with 10.
    for (qsizetype i = 0; i < std::max(have.size(), offered.size()); ++i) {
        const int a = have.value(i), b = offered.value(i);
        if (a != b)
            return b > a;
    }
    return false;
}

bool VersionCheckDue(const QDate& lastChecked, const QDate& today)
{
    // Checked on the 1st, the 3rd is 2 days later and not yet due, while the 4th is due; a
    // lastChecked after today gives a negative count and no check.
    return !lastChecked.isValid() || lastChecked.daysTo(today) > 2;
}

QString ProgramDownloadUrl(const QString& siteBase, const QString& localeCode)
{
    return siteBase + QLatin1String("net/") + localeCode + QLatin1String("/SupportPortal/Downloads/363471/Pardex.exe");
}

QString SelfUpdateUrl(const QString& siteBase)
{
    return ProgramDownloadUrl(siteBase, QStringLiteral("en-gb_gb"));
}

QString UpdateSignatureUrl(const QString& updateUrl)
{
    return updateUrl + QLatin1String(".sig");
}

void NewVersionDialogState::UpdateFailed(const QString& reason)
{
    BtnAutoUpdateVisible = false;
    ManualInstructionsVisible = true;
    Message = reason;
}

NewVersionDialogState PrepareNewVersionDialog(const NewVersionFacts& facts)
{
    NewVersionDialogState s;
    s.LabelVAlt = QLatin1String("Pardex V. ") + facts.InstalledVersion;
    s.LabelVNeu = QLatin1String("Pardex V. ") + facts.LatestVersion;
    s.LatestVersion = facts.LatestVersion;
    s.Label_my_File_Location = facts.ProgramFolder;
    s.Label_Sharepoint = facts.DownloadUrl;
    s.BtnAutoUpdateVisible = facts.AutoUpdatePossible;
    s.ManualInstructionsVisible = !facts.AutoUpdatePossible;
    return s;
}

ManualVersionCheckOutcome ManualVersionCheck(
    bool online, const QString& latest, const QString& installed, const QString& alreadyLatestText)
{
    ManualVersionCheckOutcome outcome;
    if (!online)
        outcome.Messages.append(QStringLiteral("Sorry, seems you are not connected to the internet."));
    // Offline yields both messages, the connection message first; online, a failed query yields
    // only the second message.
    if (latest == NoLatestVersion || !online) {
        outcome.Messages.append(QStringLiteral("Sorry, unable to check for new version online."));
    } else if (IsNewerVersion(installed, latest)) {
        outcome.ShowDialog = true;
    } else {
        outcome.Messages.append(alreadyLatestText + QLatin1String(" Pardex V. ") + installed);
    }
    return outcome;
}

} // namespace pardex
