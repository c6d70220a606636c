/*
 * Reads customer-supplied picture files only from inside allowed folders, and works out the paths
 * such files should have. ReadConfinedFile resolves the path, tests it against each root with
 * Inside, then opens the resolved path. It reads through a single descriptor whose fstat decides
 * both the file type and its size. AdditionalPictureFile and SearchKeyPictureFile only build or
 * probe paths and read no content.
 */
#include "detail/CustomerPictures.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pardex {

namespace {

bool Inside(const QString& canonicalPath, const QString& root)
{
    if (root.isEmpty())
        return false;
    // The root is resolved as well, so a root given through a link or with ".." compares
    // correctly. A root that does not exist resolves to empty and admits nothing.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return false;
    if (canonicalRoot == QLatin1String("/"))
        return canonicalPath.startsWith(u'/');
    // The added "/" keeps "/data/pics" from matching "/data/pics2/x". The root itself never counts
    // as inside.
    return canonicalPath.startsWith(canonicalRoot + u'/');
}

bool FileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

} // namespace

std::optional<QByteArray> ReadConfinedFile(const QString& path, const QStringList& roots, qint64 maxBytes)
{
    if (path.isEmpty())
        return std::nullopt;
    // The resolved path decides where the file is; it is opened by that path, so a link that is
    // changed after the check cannot lead elsewhere.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return std::nullopt;
    bool allowed = false;
    for (const QString& root : roots)
        allowed = allowed || Inside(canonical, root);
    if (!allowed)
        return std::nullopt;
    // O_NONBLOCK: opening a named pipe must not wait for a writer; O_NOFOLLOW: the resolved path
    // has no link left in its last step.
    const QByteArray native = QFile::encodeName(canonical);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info { };
    std::optional<QByteArray> result;
    // Type and size come from the open descriptor rather than the path, so they describe the file
    // actually read. With maxBytes 0 only empty files pass.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= maxBytes) {
        QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        // read may return fewer bytes than asked, hence the loop. EINTR retries the read. An error
        // or an early end leaves done short, and the result stays nullopt.
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        if (done == bytes.size())
            result = bytes;
    }
    ::close(fd);
    return result;
}

QString AdditionalPictureFile(const QString& customerFolder, const QString& partNo, bool symbol)
{
    // Refusing separators and dot names keeps the stem a single name inside AdditionalPictures.
    if (customerFolder.isEmpty() || partNo.isEmpty() || partNo.contains(u'/') || partNo.contains(u'\\')
        || partNo == QLatin1String(".") || partNo == QLatin1String(".."))
        return {};
    const QDir folder(QDir(customerFolder).filePath(QStringLiteral("AdditionalPictures")));
    const QString stem = partNo + (symbol ? QStringLiteral("_SYM") : QString());
    // The order of the extensions decides which file wins: with both "-100.jpg" and "-100.png"
    // present, the JPEG path is returned.
    for (const char* extension : {".jpg", ".png"}) {
        const QString path = folder.filePath(stem + QLatin1String(extension));
        if (FileExists(path))
            return path;
    }
    return {};
}

QString SearchKeyPictureFile(const QString& keyPath, const QString& programFolder, const QString& customerFolder)
{
    QString path = keyPath.trimmed();
    if (path.isEmpty())
        return {};
    QString exeDir = programFolder;
    // Trailing separators are dropped, but a lone "/" is kept; "/opt/pardex/" becomes
    // "/opt/pardex".
    while (exeDir.size() > 1 && (exeDir.endsWith(u'/') || exeDir.endsWith(u'\\')))
        exeDir.chop(1);
    const QString placeholder = QStringLiteral("%exedir%");
    // Each search resumes after the inserted text, so a program folder that itself contains
    // "%exedir%" is not replaced again and the loop ends.
    for (qsizetype at = path.indexOf(placeholder, 0, Qt::CaseInsensitive); at >= 0;
         at = path.indexOf(placeholder, at + exeDir.size(), Qt::CaseInsensitive))
        path.replace(at, placeholder.size(), exeDir);
    // The conversion runs after the replacement, so a "\" inside the program folder becomes "/" as
    // well.
    path.replace(u'\\', u'/');
    // Absolute paths, including those produced from %exedir%, are kept as they are. With no
    // customer folder, a relative path stays relative.
    if (QDir::isRelativePath(path) && !customerFolder.isEmpty())
        path = QDir(customerFolder).filePath(path);
    return path;
}

} // namespace pardex
