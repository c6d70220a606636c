/*
 * Carries out the self-update. RunSelfUpdate first refuses a version that is not newer and removes
 * an earlier ".old" file. It then downloads the update and its signature into a temporary folder
 * beside the program, verifies the signature, swaps the files with two renames and starts the new
 * program. Download and start go through the hooks when set, otherwise through DownloadToFile and
 * QProcess. IsFolderWritable and OldProgramPath are standalone helpers; OldProgramPath names the
 * file the running program is moved to. The POSIX calls take names encoded by Native and report
 * errno text through SystemError.
 */
#include "services/SelfUpdate.h"

#include "services/UpdateCheck.h"
#include "services/UpdateSignature.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pardex {

namespace {

// File names for the POSIX calls below, in the local encoding Qt uses for file names.
QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

// Text of an errno value, for the failure messages.
QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A signature file is 64 bytes; anything much larger is not one.
constexpr qint64 MaxSignatureBytes = 4096;

} // namespace

// O_EXCL makes the probe fail when a file named chk.tmp already exists, so such a file gives
// false; the probe is closed and removed right after it is created.
bool IsFolderWritable(const QString& folder)
{
    const QByteArray path = Native(QDir(folder).filePath(QStringLiteral("chk.tmp")));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(path.constData());
    return true;
}

QString OldProgramPath(const QString& executablePath)
{
    const qsizetype slash = executablePath.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = executablePath.lastIndexOf(QLatin1Char('.'));
    // The dot counts only when it lies in the file name and is not its first character:
    // "/opt/app/prog.bin" gives "/opt/app/prog.old", "/opt/app/.rc" gives "/opt/app/.rc.old", and
    // a dot in a folder name is ignored.
    const QString stem = dot > slash + 1 ? executablePath.left(dot) : executablePath;
    return stem + QLatin1String(".old");
}

SelfUpdateResult RunSelfUpdate(const SelfUpdateRequest& request, const SelfUpdateHooks& hooks)
{
    SelfUpdateResult result;
    // Sets the message and returns a copy of the whole result, so flags set earlier, such as
    // SignatureRejected, go with it.
    const auto fail = [&result](const QString& message) {
        result.Message = message;
        return result;
    };
    // The default download caps the body through a copy of the request's HTTP options, leaving the
    // request itself unchanged.
    const auto download
        = hooks.Download ? hooks.Download : [&request](const QString& url, const QString& target, qint64 maxBytes) {
              HttpOptions http = request.Http;
              http.MaxDownloadBytes = maxBytes;
              return DownloadToFile(url, target, 0, http);
          };
    const auto start = hooks.Start ? hooks.Start : [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };

    // No downgrade: only a version newer than the installed one replaces it.
    if (!IsNewerVersion(request.InstalledVersion, request.AnnouncedVersion))
        return fail(QStringLiteral("The offered version \"%1\" is not newer than the installed version %2. "
                                   "Pardex was not changed.")
                        .arg(request.AnnouncedVersion, request.InstalledVersion));

    const QString program = QFileInfo(request.ExecutablePath).absoluteFilePath();
    const QString old = OldProgramPath(program);
    const QByteArray programName = Native(program);
    const QByteArray oldName = Native(old);

    // 1. The old program of an earlier update goes.
    struct stat oldStat;
    // lstat rather than stat, so a symbolic link of that name is itself removed; a missing file is
    // no error.
    if (::lstat(oldName.constData(), &oldStat) == 0 && ::unlink(oldName.constData()) != 0)
        return fail(QLatin1String("Cannot delete ") + old);

    // Checked before anything is downloaded: without a 32-byte key no update could be verified.
    if (request.PublicKey.size() != Ed25519KeyBytes)
        return fail(QStringLiteral("The update cannot be checked: no update key is configured for this site."));

    // 2. Download and verify, in a folder only this user can enter, on the program's file system.
    const QString folder = QFileInfo(program).absolutePath();
    // The folder lies beside the program so the final rename stays on one file system;
    // QTemporaryDir deletes it, with whatever remains in it, when the function returns, on success
    // and on failure alike.
    QTemporaryDir privateFolder(QDir(folder).filePath(QStringLiteral(".pardex-update-XXXXXX")));
    if (!privateFolder.isValid())
        return fail(QStringLiteral("Cannot write into %1: %2").arg(folder, privateFolder.errorString()));
    const QString update = privateFolder.filePath(QFileInfo(program).fileName());
    const QString signatureFile = privateFolder.filePath(QStringLiteral("signature"));
    const QString signatureUrl = UpdateSignatureUrl(request.DownloadUrl);
    // A limit of zero or below falls back to MaxUpdateDownloadBytes.
    const qint64 maxBytes = request.MaxUpdateBytes > 0 ? request.MaxUpdateBytes : MaxUpdateDownloadBytes;
    if (!download(request.DownloadUrl, update, maxBytes))
        return fail(QLatin1String("Error while downloading ") + request.DownloadUrl);
    // Checks the size a second time in case the download wrote more than it was allowed.
    if (QFileInfo(update).size() > maxBytes) {
        QFile::remove(update);
        return fail(QStringLiteral("The update downloaded from %1 is larger than %2 bytes and was refused. "
                                   "Pardex was not changed.")
                        .arg(request.DownloadUrl)
                        .arg(maxBytes));
    }
    if (!download(signatureUrl, signatureFile, MaxSignatureBytes))
        return fail(QLatin1String("Error while downloading ") + signatureUrl);
    QFile signatureReader(signatureFile);
    // An unreadable signature file leaves an empty signature, which verification refuses by its
    // length.
    const QByteArray signature
        = signatureReader.open(QIODevice::ReadOnly) ? signatureReader.read(MaxSignatureBytes) : QByteArray();
    QString reason;
    if (!VerifyFileSignature(update, signature, request.PublicKey, &reason)) {
        QFile::remove(update);
        result.SignatureRejected = true;
        return fail(QStringLiteral("The update downloaded from %1 was refused and deleted: %2. Pardex was not changed.")
                        .arg(request.DownloadUrl, reason));
    }
    struct stat programStat;
    if (::stat(programName.constData(), &programStat) != 0)
        return fail(QStringLiteral("Cannot read %1: %2").arg(program, SystemError(errno)));
    // The update gets the permission bits of the running program, with setuid, setgid and sticky
    // bits masked off, so it runs as the program did.
    if (::chmod(Native(update).constData(), programStat.st_mode & 0777) != 0)
        return fail(QStringLiteral("Cannot make the update executable: %1").arg(SystemError(errno)));

    // 3. The running program steps aside.
    if (::rename(programName.constData(), oldName.constData()) != 0)
        return fail(program + QLatin1String(" rename failed with error: ") + QString::number(errno));

    // Moves the installed program back to its path; if that rename fails too, the message says
    // where the program now lies.
    const auto restore = [&](const QString& what) {
        if (::rename(oldName.constData(), programName.constData()) != 0)
            return fail(QStringLiteral("%1 The installed program could not be renamed back (%2): it is %3.")
                            .arg(what, SystemError(errno), old));
        return fail(what + QLatin1String(" The installed program was kept."));
    };
    // 4. The verified file takes its place.
    if (::rename(Native(update).constData(), programName.constData()) != 0)
        return restore(QStringLiteral("Cannot put the update in place: %1.").arg(SystemError(errno)));

    // 5. The new program starts.
    if (!start(program, request.Arguments))
        return restore(QStringLiteral("The updated program could not be started."));
    // Updated is set only here, once the new program has started.
    result.Updated = true;
    return result;
}

} // namespace pardex
