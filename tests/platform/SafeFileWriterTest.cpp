// The shared file writer and the reader of untrusted files: what they refuse, what they keep, and
// what a full disk does to them.

#include "platform/SafeFileWriter.h"
#include "platform/RegularFileReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pardex {
namespace {

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A fatal assertion here ends only Put; the calling test goes on.
void Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Lists hidden and system entries as well, so a leftover file of any kind shows up; entries are
// sorted by name so they can be compared with fixed lists.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The path in the file-system encoding, for the POSIX calls.
QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

mode_t Umask()
{
    // The umask can only be read by setting it, so it is set to 022 and the old value is restored
    // at once.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// Runs body in a child process and returns what it wrote to the pipe: a failed write is tried
// where a limit or a mount must not reach the test program itself.
QByteArray InChild(const std::function<QByteArray()>& body)
{
    // The body runs in a forked child. _exit skips the atexit handlers and static destructors, so
    // the child's copy of the test program does no teardown. The parent ignores the exit status;
    // only the text in the pipe counts.
    int fds[2];
    if (::pipe(fds) != 0)
        return "pipe failed";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const QByteArray out = body();
        const ssize_t n = ::write(fds[1], out.constData(), size_t(out.size()));
        ::_exit(n == out.size() ? 0 : 1);
    }
    ::close(fds[1]);
    // The parent closed its write end first; otherwise read would never see the end of the file
    // that comes when the child exits.
    QByteArray out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, n);
    ::close(fds[0]);
    // Waiting on the child only reaps it; the status is not examined.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return out;
}

// A new file gets mode 0666 less the umask. Shorter, longer and empty contents replace the old
// one, and no temporary file is left in the folder.
TEST(SafeFileWriter, WritesNewFilesAndReplacesOldOnes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    QString error;
    ASSERT_TRUE(WriteFileAtomically(path, "first", &error)) << error.toStdString();
    EXPECT_EQ(Read(path), "first");
    struct stat st { };
    ASSERT_EQ(::stat(Native(path).constData(), &st), 0);
    // With a umask of 022, for example, 0666 & ~022 gives 0644.
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~Umask());

    ASSERT_TRUE(WriteFileAtomically(path, "second, longer", &error)) << error.toStdString();
    EXPECT_EQ(Read(path), "second, longer");
    ASSERT_TRUE(WriteFileAtomically(path, "", &error)) << error.toStdString();
    EXPECT_EQ(Read(path), "");
    EXPECT_EQ(Entries(dir.path()), QStringList {"a.txt"});
}

// Permission bits are kept in every run. Ownership is checked only when running as root, because
// only root may chown a file to other ids.
TEST(SafeFileWriter, KeepsModeAndOwnerOfAReplacedFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    Put(path, "old");
    ASSERT_EQ(::chmod(Native(path).constData(), 0604), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(Native(path).constData(), 2001, 2002), 0);
    }
    QString error;
    ASSERT_TRUE(WriteFileAtomically(path, "new", &error)) << error.toStdString();
    struct stat st { };
    ASSERT_EQ(::stat(Native(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    if (root) {
        EXPECT_EQ(st.st_uid, 2001u);
        EXPECT_EQ(st.st_gid, 2002u);
    }
}

// Writing through a link replaces the target's content, and the link itself stays a link.
TEST(SafeFileWriter, FollowsASymbolicLinkToARegularFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("target.txt");
    const QString link = dir.filePath("link.txt");
    Put(target, "old");
    ASSERT_TRUE(QFile::link(target, link));
    QString error;
    ASSERT_TRUE(WriteFileAtomically(link, "new", &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Read(target), "new");
    EXPECT_EQ(Entries(dir.path()), (QStringList {"link.txt", "target.txt"}));
}

// Each target must be refused with a reason. The folder listing must be unchanged afterwards, the
// refused files must keep their content, and neither the link to /dev/full nor /dev/null may be
// replaced.
TEST(SafeFileWriter, RefusesTargetsItWouldDestroyOrMayNotWrite)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(Native(fifo).constData(), 0644), 0);
    const QString folder = dir.filePath("folder");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString device = dir.filePath("device");
    ASSERT_TRUE(QFile::link("/dev/full", device));
    const QString dangling = dir.filePath("dangling");
    ASSERT_TRUE(QFile::link(dir.filePath("missing"), dangling));
    const QString readOnly = dir.filePath("read-only");
    Put(readOnly, "keep");
    ASSERT_EQ(::chmod(Native(readOnly).constData(), 0444), 0);
    const QString linked = dir.filePath("linked");
    Put(linked, "keep");
    // The second name gives the file a link count of 2, the number the expected reason quotes.
    ASSERT_EQ(::link(Native(linked).constData(), Native(dir.filePath("second-name")).constData()), 0);

    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {fifo, "it is a FIFO, not a regular file"},
        {folder, "it is a folder, not a regular file"},
        {device, "it is a device, not a regular file"},
        {"/dev/null", "it is a device, not a regular file"},
        {dangling, "it is a symbolic link to a file that does not exist"},
        // Root could write it; the permission bits still say it must not be changed.
        {readOnly, "the file is read-only"},
        {linked, "the file has 2 names (hard links); replacing it would separate them"},
        {dir.filePath("no-folder/a.txt"), "No such file or directory"},
        {QString(), "no file name was given"},
    };
    // Taken after the setup, so an equal listing afterwards shows nothing was created or removed.
    const QStringList before = Entries(dir.path());
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(WriteFileAtomically(c.path, "new", &error)) << c.path.toStdString();
        // contains rather than equality, so the reason may be part of a longer message.
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.path.toStdString() << ": " << error.toStdString();
    }
    EXPECT_EQ(Entries(dir.path()), before);
    EXPECT_EQ(Read(readOnly), "keep");
    EXPECT_EQ(Read(linked), "keep");
    EXPECT_TRUE(QFileInfo(device).isSymLink());
    struct stat st { };
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// The child ignores SIGXFSZ, so a write past the limit returns EFBIG instead of killing the
// process. The limit stays inside the child, and the 100-byte original is well below it.
TEST(SafeFileWriter, AFailedWriteKeepsTheOriginalAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    const QByteArray original(100, 'o');
    Put(path, original);
    // A file-size limit makes every write past 1,000 bytes fail with EFBIG, as a full disk does with ENOSPC.
    const QByteArray result = InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit {1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        QString error;
        const bool ok = WriteFileAtomically(path, QByteArray(5000, 'n'), &error);
        return ok ? QByteArray("written") : error.toUtf8();
    });
    // The child reports the error text, and the original and the folder listing are checked from
    // the parent afterwards.
    EXPECT_EQ(result, "File too large");
    EXPECT_EQ(Read(path), original);
    EXPECT_EQ(Entries(dir.path()), QStringList {"a.txt"});

    // A write after a failed one, and a commit after it, fail too.
    SafeFileWriter writer(dir.filePath("b.txt"));
    EXPECT_FALSE(writer.Write("x"));
    // A Commit after a failed Write must fail as well and must not create the target.
    EXPECT_FALSE(writer.Commit());
    EXPECT_FALSE(writer.ErrorString().isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("b.txt")));
}

TEST(SafeFileWriter, AFullDiskKeepsTheOriginalAndSaysWhy)
{
    // A small file system of its own, mounted in a private mount namespace of a child process.
    QTemporaryDir dir;
    // unshare needs privileges; without them the child answers "no mount" and the test is skipped.
    // MS_PRIVATE on / keeps the tmpfs from reaching the parent's mount namespace, so every check
    // runs in the child and is reported as one string.
    const QByteArray result = InChild([&]() -> QByteArray {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", Native(dir.path()).constData(), "tmpfs", 0, "size=64k") != 0)
            return "no mount";
        const QString path = dir.filePath("a.txt");
        const QByteArray original(1000, 'o');
        QFile f(path);
        // flush makes the 1000 original bytes take up space on the 64k tmpfs before the 256 KiB
        // write fills it.
        if (!f.open(QIODevice::WriteOnly) || f.write(original) != original.size() || !f.flush())
            return "no original";
        f.close();
        QString error;
        if (WriteFileAtomically(path, QByteArray(256 * 1024, 'n'), &error))
            return "written";
        if (Read(path) != original)
            return "original changed";
        if (Entries(dir.path()) != QStringList {"a.txt"})
            return "left " + Entries(dir.path()).join(u' ').toUtf8();
        return error.toUtf8();
    });
    if (result == "no mount")
        GTEST_SKIP() << "a tmpfs cannot be mounted here";
    EXPECT_EQ(result, "No space left on device");
}

// The expected error is empty for success. empty.txt is never created, so it reports a missing
// file. A null content checks only the size: the 101-byte file is refused with a limit of 100 but
// read whole with a limit of 101, so the limit is the largest size allowed.
TEST(RegularFileReader, ReadsRegularFilesAndRefusesOthersWithoutBlocking)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("file.txt");
    Put(file, "content");
    const QString link = dir.filePath("link.txt");
    ASSERT_TRUE(QFile::link(file, link));
    const QString fifo = dir.filePath("fifo.txt");
    ASSERT_EQ(::mkfifo(Native(fifo).constData(), 0644), 0);
    const QString zero = dir.filePath("zero.txt");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const QString folder = dir.filePath("folder.txt");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString big = dir.filePath("big.txt");
    Put(big, QByteArray(101, 'b'));

    const struct {
        QString path;
        qint64 limit;
        const char* content;
        const char* error;
    } cases[] = {
        {file, 100, "content", ""},
        {link, 100, "content", ""},
        {dir.filePath("empty.txt"), 100, "", "No such file or directory"},
        {fifo, 100, "", "it is a FIFO, not a regular file"},
        {zero, 100, "", "it is a device, not a regular file"},
        {"/dev/zero", 100, "", "it is a device, not a regular file"},
        {folder, 100, "", "it is a folder, not a regular file"},
        {big, 100, "", "the file is larger than 100 bytes"},
        {big, 101, nullptr, ""},
    };
    for (const auto& c : cases) {
        const RegularFileContent read = ReadRegularFile(c.path, c.limit);
        EXPECT_EQ(read.Error, QLatin1String(c.error)) << c.path.toStdString();
        if (c.content)
            EXPECT_EQ(read.Bytes, QByteArray(c.content)) << c.path.toStdString();
        else
            EXPECT_EQ(read.Bytes.size(), 101) << c.path.toStdString();
    }
}

// A limit of 10 must refuse /proc/self/status, and a limit of 1 MiB must read it whole.
TEST(RegularFileReader, CountsTheBytesReadNotTheReportedSize)
{
    // The files of /proc report a size of 0 but have content: the limit must hold for them too.
    const RegularFileContent small = ReadRegularFile("/proc/self/status", 10);
    EXPECT_EQ(small.Error, QStringLiteral("the file is larger than 10 bytes"));
    const RegularFileContent whole = ReadRegularFile("/proc/self/status", 1 << 20);
    EXPECT_TRUE(whole.Ok()) << whole.Error.toStdString();
    EXPECT_TRUE(whole.Bytes.startsWith("Name:"));
}

} // namespace
} // namespace pardex
