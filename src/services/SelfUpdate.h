#pragma once
// The automatic update of the program: the new executable and its detached signature are
// downloaded into a private folder beside the program, the signature is checked against the
// site's update key, and only a verified file takes the program's place:
//   1. a file of the old name (the program's path with the extension ".old") is deleted;
//   2. the update and its signature are downloaded; the update is verified;
//   3. the running program is renamed to the old name;
//   4. the verified file is renamed to the program's path (one rename on the same file system);
//   5. the new program is started with an argument list (no shell).
// Any failure leaves a working program under the program's path: before step 3 nothing was
// touched; a failure at step 4 or 5 renames the old program back. A download that fails
// verification is deleted.
// Before any of this, an update whose announced version is not newer than the installed one is
// refused (no downgrade, not even to a validly signed older build), and a download larger than
// MaxUpdateDownloadBytes is cut off as it arrives and refused.

#include "services/HttpClient.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace pardex {

// True when a file "chk.tmp" can be created in folder (created new and exclusively, then
// removed): the folder takes new files from this user.
bool IsFolderWritable(const QString& folder);

// The path with its extension (the text after the last "." of the file name) replaced by
// ".old", or ".old" appended when the name has none: "/opt/pardex/pardex" -> "/opt/pardex/pardex.old".
QString OldProgramPath(const QString& executablePath);

// The largest program update taken: a download that grows past it is cut off and refused.
inline constexpr qint64 MaxUpdateDownloadBytes = qint64(512) * 1024 * 1024;

struct SelfUpdateRequest {
    QString InstalledVersion; // the running program's version ("2023.02")
    QString AnnouncedVersion; // the version the site announced (QueryLatestVersion)
    QString ExecutablePath; // the running program
    QString DownloadUrl; // SelfUpdateUrl; its signature is UpdateSignatureUrl(DownloadUrl)
    QByteArray PublicKey; // the site's update key: 32 raw bytes
    QStringList Arguments; // the new program's arguments
    HttpOptions Http = HttpOptions::Current();
    qint64 MaxUpdateBytes = MaxUpdateDownloadBytes;
};

// The steps that reach outside, replaceable in tests.
struct SelfUpdateHooks {
    // Writes the body of url to target, at most maxBytes of it; false on any failure, a larger
    // body included. Default: DownloadToFile with HttpOptions::MaxDownloadBytes.
    std::function<bool(const QString& url, const QString& target, qint64 maxBytes)> Download;
    // Starts program detached with arguments; false when it cannot be started. Default:
    // QProcess::startDetached.
    std::function<bool(const QString& program, const QStringList& arguments)> Start;
};

struct SelfUpdateResult {
    bool Updated = false; // the new program is in place and started: the program ends now
    QString Message; // the failure shown to the user
    bool SignatureRejected = false; // the download was refused and deleted
};

SelfUpdateResult RunSelfUpdate(const SelfUpdateRequest& request, const SelfUpdateHooks& hooks = {});

} // namespace pardex
