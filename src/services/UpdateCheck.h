#pragma once
// The version check: the query of the latest published version, the rule of how often the program
// asks, the comparison with the installed version and what the new-version dialog shows. The
// query itself is synchronous; VersionQueryTask runs it on a thread of its own.

#include "services/WebServices.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace pardex {

// The latest version when the query failed.
inline const QString NoLatestVersion = QStringLiteral("-1");

// SiteBase + "swd/1edc2be1-3e06-8c58-1302-a7e665b1746a/version/".
QString VersionQueryUrl(const QString& siteBase);

// The version named by a reply: line 4 (lines end at CR LF, LF or CR) with every "versionId>",
// "<", "/" and blank removed; "-1" unless that begins with "20".
QString LatestVersionFromReply(const QString& replyText);

// The latest published version, or "-1": offline (context.Online false) without asking, or when
// the request fails (context.OnFailure is told) or the reply names no version. Sends
// "User-Agent: pardex" and "Content-Type: text/xml". Safe to run on any thread: it reads only its
// arguments.
QString QueryLatestVersion(const ServiceContext& context);

// Whether latest is a newer version than installed. Versions compare by their numeric parts
// ("2023.10" is newer than "2023.9"); "YYYY.MM" texts order as their ordinal comparison does.
// "-1" or a text that is not a version is never newer.
bool IsNewerVersion(const QString& installed, const QString& latest);

// The automatic check runs when today lies more than 2 days after lastChecked (never checked:
// always).
bool VersionCheckDue(const QDate& lastChecked, const QDate& today);

// The download page of the program shown in the new-version dialog:
// SiteBase + "net/" + LocaleCode + "/SupportPortal/Downloads/363471/Pardex.exe".
QString ProgramDownloadUrl(const QString& siteBase, const QString& localeCode);
// What the automatic update downloads: the English page's address under the maker's web site.
QString SelfUpdateUrl(const QString& siteBase);
// The detached signature of an update: its address + ".sig".
QString UpdateSignatureUrl(const QString& updateUrl);

// The facts the new-version dialog is prepared from.
struct NewVersionFacts {
    QString InstalledVersion;
    QString LatestVersion;
    QString ProgramFolder;
    // IsFolderWritable(ProgramFolder), not a dealer edition, and an update key configured: an
    // update can be verified and put in place.
    bool AutoUpdatePossible = false;
    QString DownloadUrl; // ProgramDownloadUrl, or the dealer's download address
};

// What TNewVersiondialog shows.
struct NewVersionDialogState {
    QString LabelVAlt; // "Pardex V. " + installed version
    QString LabelVNeu; // "Pardex V. " + latest version
    QString LatestVersion; // the announced version the automatic update asks for
    QString Label_my_File_Location; // the program folder (opens it in the file manager)
    QString Label_Sharepoint; // the download address (opens it)
    bool BtnAutoUpdateVisible = false;
    // The manual instructions (download from / replace here) are shown while the automatic update
    // is not offered: when it is not possible or after it failed.
    bool ManualInstructionsVisible = true;
    QString Message; // the reason of the last failed update, empty before

    // The update failed: the button goes, the manual instructions and the reason show.
    void UpdateFailed(const QString& reason);
};

NewVersionDialogState PrepareNewVersionDialog(const NewVersionFacts& facts);

// The messages of the manual check ("Check for New Version now") and whether the dialog shows.
struct ManualVersionCheckOutcome {
    QStringList Messages; // shown one after the other
    bool ShowDialog = false;
};

// online: the connection state; latest: QueryLatestVersion's answer; alreadyLatestText: program
// string 41 ("You are already running the latest version").
ManualVersionCheckOutcome ManualVersionCheck(
    bool online, const QString& latest, const QString& installed, const QString& alreadyLatestText);

} // namespace pardex
