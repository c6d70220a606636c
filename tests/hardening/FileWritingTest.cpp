// What the commands that replace files do when the disk is full, when the target is not a plain
// writable file, and what they keep of the file they replace.

#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pardex::test {
namespace {

const QByteArray Plain = "[Settings]\r\n"
                         "AdditionalInformationDescription = Price\r\n"
                         "[Additional_Information]\r\n"
                         "163489 = 12,50\r\n"
                         "8100554=3.20\r\n";

// Runs pardex-cli with the given file-size limit: a write beyond it fails with EFBIG, as a write
// to a full disk fails with ENOSPC (the signal that would end the program is ignored, as a
// program writing to a full disk is not ended either).
ProgramResult CliWithFileSizeLimit(const QStringList& args, rlim_t limit)
{
    QProcess process;
    // The modifier runs in the child between fork and exec, so the limit and the ignored signal
    // apply to pardex-cli only and not to the test process, which still writes its originals
    // without a limit.
    process.setChildProcessModifier([limit] {
        ::signal(SIGXFSZ, SIG_IGN);
        // The soft and hard limits are equal, so the child cannot raise its own limit back.
        const rlimit l {limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &l);
    });
    process.start(QString::fromUtf8(CliPath), args);
    ProgramResult result;
    // After a minute the child is killed and waited for, so no process outlives the test; the
    // result then carries only the error text.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        result.err = QStringLiteral("timed out");
        return result;
    }
    // A child ended by a signal reports -1, so a crash never matches the expected exit code 2.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

ProgramResult Cli(const QStringList& args)
{
    return RunProgram(QString::fromUtf8(CliPath), args);
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file yields a marker rather than an empty array, so it never
    // compares equal to an empty expectation.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // An ASSERT in a helper returning void ends only the helper, not the calling test, which then
    // goes on with a missing or short file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The files a folder holds besides the expected ones: temporary files must not be left behind.
QStringList Entries(const QString& folder)
{
    // Hidden and System are included so dot-files, FIFOs and leftover links are listed too;
    // sorting by name lets the result be compared with a fixed list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray SomePicture()
{
    // The folder and its picture are removed when this returns, so the bytes are read before that.
    QTemporaryDir dir;
    const QString path = dir.filePath("p.png");
    const ProgramResult r = Cli({"qr", "https://example.com/a", "-o", path});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return Read(path);
}

// Describes one command that replaces a file: a name for failure messages, the target's file name,
// the bytes to start from (empty means a generated picture) and a function building the command
// line for a target path.
struct Writer {
    const char* name;
    QString fileName;
    QByteArray original;
    QStringList (*args)(const QString& path);
};

const Writer Writers[] = {
    {"encrypt", QStringLiteral("AdditionalInformation1.txt"), Plain,
        [](const QString& p) {
            return QStringList {"encrypt", p, "--for", "everybody"};
        }},
    {"qr -o", QStringLiteral("q.png"), QByteArray(),
        [](const QString& p) {
            return QStringList {"qr", "https://example.com/b", "-o", p};
        }},
};

QByteArray OriginalOf(const Writer& w)
{
    // An empty original means the target is a picture, so a real PNG made by pardex-cli is used
    // instead.
    return w.original.isEmpty() ? SomePicture() : w.original;
}

TEST(FileWriting, AFullDiskLeavesTheFileUnchangedAndFails)
{
    for (const Writer& w : Writers) {
        QTemporaryDir dir;
        const QString path = dir.filePath(w.fileName);
        const QByteArray original = OriginalOf(w);
        Put(path, original);
        // A 16-byte limit is below the size of either original, so any complete rewrite must fail
        // partway.
        const ProgramResult r = CliWithFileSizeLimit(w.args(path), 16);
        EXPECT_EQ(r.exitCode, 2) << w.name << ": " << r.out.toStdString();
        // "File too large" is the system's message for EFBIG; the error must also name the path.
        EXPECT_TRUE(r.err.contains(QLatin1String("File too large"))) << w.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(path)) << w.name << ": " << r.err.toStdString();
        // The target still holds its old bytes, and it is the only entry left in the folder, so a
        // half-written temporary file must not remain.
        EXPECT_EQ(Read(path), original) << w.name;
        EXPECT_EQ(Entries(dir.path()), QStringList {w.fileName}) << w.name;
    }
}

TEST(FileWriting, SpecialTargetsAreRefusedAndKept)
{
    for (const Writer& w : Writers) {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("fifo");
        // The FIFO, the link to /dev/null and the folder are made once per writer and reused for
        // every target below.
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        const QString deviceLink = dir.filePath("full");
        ASSERT_TRUE(QFile::link("/dev/null", deviceLink));
        const QString folder = dir.filePath("folder");
        ASSERT_TRUE(QDir().mkdir(folder));
        // encrypt reads the file first; the refusal must come before anything blocks on the FIFO.
        const struct {
            QString path;
            mode_t type;
            const char* kind;
        } targets[] = {
            {fifo, S_IFIFO, "FIFO"},
            {deviceLink, S_IFCHR, "device"},
            {folder, S_IFDIR, "folder"},
        };
        for (const auto& t : targets) {
            // For encrypt, running against the FIFO would block if the file were read before it is
            // checked.
            const ProgramResult r = Cli(w.args(t.path));
            EXPECT_EQ(r.exitCode, 2) << w.name << " " << t.kind;
            EXPECT_TRUE(r.err.contains(QLatin1String(t.kind))) << w.name << ": " << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(t.path)) << w.name << ": " << r.err.toStdString();
            struct stat st { };
            // stat follows the link, so for the device target this checks that the character
            // device behind it is untouched.
            ASSERT_EQ(::stat(QFile::encodeName(t.path).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & S_IFMT, t.type) << w.name << " " << t.kind;
        }
        QFileInfo link(deviceLink);
        // The link itself must still be a link: replacing it with a regular file would also pass
        // the stat check above.
        EXPECT_TRUE(link.isSymLink()) << w.name;
        EXPECT_EQ(Entries(dir.path()), (QStringList {"fifo", "folder", "full"})) << w.name;
    }
}

TEST(FileWriting, ReadOnlyAndHardLinkedFilesAreRefused)
{
    for (const Writer& w : Writers) {
        QTemporaryDir dir;
        const QByteArray original = OriginalOf(w);
        const QString readOnly = dir.filePath("ro-" + w.fileName);
        Put(readOnly, original);
        // Mode 0444 marks the file read-only; the tool must refuse on that mode itself, since a
        // root test run could write it anyway.
        ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
        // Permission bits do not stop root; the refusal must not depend on them stopping the write.
        ProgramResult r = Cli(w.args(readOnly));
        EXPECT_EQ(r.exitCode, 2) << w.name;
        EXPECT_TRUE(r.err.contains(QLatin1String("read-only"))) << w.name << ": " << r.err.toStdString();
        EXPECT_EQ(Read(readOnly), original) << w.name;
        struct stat mode { };
        ASSERT_EQ(::stat(QFile::encodeName(readOnly).constData(), &mode), 0);
        // Masking with 07777 compares all permission bits, including set-id and sticky, so the
        // mode must be exactly 0444 afterwards.
        EXPECT_EQ(mode.st_mode & 07777, 0444u) << w.name;

        const QString linked = dir.filePath(w.fileName);
        const QString otherName = dir.filePath("other-name");
        Put(linked, original);
        // Both names now share one inode, so replacing the file by renaming a new one over it
        // would split them apart.
        ASSERT_EQ(::link(QFile::encodeName(linked).constData(), QFile::encodeName(otherName).constData()), 0);
        r = Cli(w.args(linked));
        EXPECT_EQ(r.exitCode, 2) << w.name;
        EXPECT_TRUE(r.err.contains(QLatin1String("hard links"))) << w.name << ": " << r.err.toStdString();
        struct stat a {
        }, b {};
        ASSERT_EQ(::stat(QFile::encodeName(linked).constData(), &a), 0);
        ASSERT_EQ(::stat(QFile::encodeName(otherName).constData(), &b), 0);
        // Equal inode numbers show neither name was replaced by a new file.
        EXPECT_EQ(a.st_ino, b.st_ino) << w.name;
        EXPECT_EQ(Read(linked), original) << w.name;
    }
}

TEST(FileWriting, AReplacedFileKeepsItsModeAndOwner)
{
    for (const Writer& w : Writers) {
        QTemporaryDir dir;
        const QString path = dir.filePath(w.fileName);
        const QByteArray original = OriginalOf(w);
        Put(path, original);
        const QByteArray native = QFile::encodeName(path);
        ASSERT_EQ(::chmod(native.constData(), 0640), 0);
        // Only root can give a file to another owner, so the owner checks run only then; the mode
        // check runs always.
        const bool root = ::geteuid() == 0;
        if (root) {
            ASSERT_EQ(::chown(native.constData(), 4321, 4322), 0);
        }
        const ProgramResult r = Cli(w.args(path));
        ASSERT_EQ(r.exitCode, 0) << w.name << ": " << r.err.toStdString();
        // Changed content proves the command really replaced the file before its mode and owner
        // are compared.
        EXPECT_NE(Read(path), original) << w.name;
        struct stat st { };
        ASSERT_EQ(::stat(native.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u) << w.name;
        if (root) {
            EXPECT_EQ(st.st_uid, 4321u) << w.name;
            EXPECT_EQ(st.st_gid, 4322u) << w.name;
        }
        EXPECT_EQ(Entries(dir.path()), QStringList {w.fileName}) << w.name;
    }
}

TEST(FileWriting, QrPictureFormatFollowsTheExtension)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        int exitCode;
        const char* format; // what the file must hold; null: nothing written
    } cases[] = {
        {"q.png", 0, "png"}, {"q.PNG", 0, "png"}, {"q.jpg", 0, "jpg"}, {"q.bmp", 0, "bmp"}, {"q", 0, "png"},
        {"q.xyz", 2, nullptr}, {"q.pdf", 2, nullptr}, {"q.svg", 2, nullptr}, // read, but never written
    };
    for (const auto& c : cases) {
        // Formats this Qt installation cannot write are skipped; refused cases have no format and
        // always run.
        if (c.format && !QImageWriter::supportedImageFormats().contains(QByteArray(c.format)))
            continue; // an image plug-in this installation lacks
        const QString path = dir.filePath(QLatin1String(c.name));
        const ProgramResult r = Cli({"qr", "https://example.com/c", "-o", path});
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name << ": " << r.err.toStdString();
        if (!c.format) {
            // A refused extension must leave no file behind, not even an empty one.
            EXPECT_FALSE(QFile::exists(path)) << c.name;
            EXPECT_TRUE(r.err.contains(QLatin1String("picture format"))) << c.name << ": " << r.err.toStdString();
            continue;
        }
        const QByteArray bytes = Read(path);
        const QByteArray format(c.format);
        // Each format is recognised by its leading signature bytes; for example, "q" with no
        // extension and "q.PNG" in capitals must both yield a PNG.
        if (format == "png")
            EXPECT_TRUE(bytes.startsWith("\x89PNG")) << c.name;
        else if (format == "jpg")
            EXPECT_TRUE(bytes.startsWith("\xFF\xD8\xFF")) << c.name;
        else if (format == "bmp")
            EXPECT_TRUE(bytes.startsWith("BM")) << c.name;
        // Decoding the file shows it is a whole picture, not just a correct header.
        EXPECT_FALSE(QImage(path).isNull()) << c.name;
    }
}

} // namespace
} // namespace pardex::test
