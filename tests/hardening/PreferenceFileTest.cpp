// The preference file is written like every other file: refused when it must not be replaced,
// kept unchanged when writing fails, and replaced with its permissions and owner.

#include "base/PreferenceStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace pardex::test {
namespace {

QByteArray Read(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file yields a marker rather than an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // An ASSERT here ends only this helper, not the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

const QByteArray Original = "[General]\nWindowWidth=800\n";

TEST(PreferenceFile, AReplacedFileKeepsModeAndOwnerAndNoTemporaryFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Pardex.conf");
    Put(path, Original);
    const QByteArray native = QFile::encodeName(path);
    // Mode 0600 differs from the usual default for new files, so a replacement created with
    // default permissions would fail the check.
    ASSERT_EQ(::chmod(native.constData(), 0600), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(native.constData(), 3001, 3002), 0);
    }
    {
        // The store lives only in this block, so it is gone before the file is inspected.
        auto store = PreferenceStore::OpenFile(path);
        // The existing value 800 is read first, proving the store loaded the file before changing
        // it.
        EXPECT_EQ(store->ReadPreference("WindowWidth", 0), 800);
        store->WritePreference("WindowWidth", 1024);
        ASSERT_TRUE(store->Sync()) << store->SyncError().toStdString();
    }
    // A separate QSettings reads the file from disk, not the store's in-memory value.
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("WindowWidth").toInt(), 1024);
    struct stat st { };
    ASSERT_EQ(::stat(native.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    if (root) {
        EXPECT_EQ(st.st_uid, 3001u);
        EXPECT_EQ(st.st_gid, 3002u);
    }
    // Only the preference file remains; a temporary file used while replacing it must not be left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {"Pardex.conf"});
}

TEST(PreferenceFile, FilesThatMustNotBeReplacedAreRefusedAndKept)
{
    QTemporaryDir dir;
    const QString readOnly = dir.filePath("read-only.conf");
    Put(readOnly, Original);
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    const QString linked = dir.filePath("linked.conf");
    Put(linked, Original);
    ASSERT_EQ(
        ::link(QFile::encodeName(linked).constData(), QFile::encodeName(dir.filePath("other.conf")).constData()), 0);
    const QString fifo = dir.filePath("fifo.conf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);

    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {readOnly, "read-only"},
        {linked, "hard links"},
        {fifo, "FIFO"},
    };
    for (const auto& c : cases) {
        // Opening a FIFO as a settings file must not block either.
        auto store = PreferenceStore::OpenFile(c.path);
        store->WritePreference("WindowWidth", 1024);
        // Sync reports failure with a message that names both the reason and the path.
        EXPECT_FALSE(store->Sync()) << c.reason;
        EXPECT_TRUE(store->SyncError().contains(QLatin1String(c.reason))) << store->SyncError().toStdString();
        EXPECT_TRUE(store->SyncError().contains(c.path)) << store->SyncError().toStdString();
        // The value stays in the store for this run.
        EXPECT_EQ(store->ReadPreference("WindowWidth", 0), 1024);
    }
    // After every refused sync, the read-only and linked files still hold their old bytes, and the
    // FIFO is still a FIFO.
    EXPECT_EQ(Read(readOnly), Original);
    EXPECT_EQ(Read(linked), Original);
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(PreferenceFile, ValuesAnotherProgramWroteMeanwhileAreKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Pardex.conf");
    Put(path, Original);
    // The store is opened before the other writer changes the file, so it starts from the old
    // content.
    auto store = PreferenceStore::OpenFile(path);
    store->WritePreference("Language", QStringLiteral("DEU"));
    store->Remove("WindowWidth");
    {
        // The other QSettings writes the file when it leaves this block, before the store syncs.
        QSettings other(path, QSettings::IniFormat);
        other.setValue("WindowHeight", 600);
        other.setValue("Language", QStringLiteral("ENU"));
    }
    ASSERT_TRUE(store->Sync()) << store->SyncError().toStdString();
    QSettings result(path, QSettings::IniFormat);
    EXPECT_EQ(result.value("WindowHeight").toInt(), 600);
    // The store's own change wins: DEU replaces the ENU written meanwhile, while WindowHeight,
    // which the store never touched, is kept.
    EXPECT_EQ(result.value("Language").toString(), QStringLiteral("DEU"));
    // The removal made by the store is applied even though the other writer left WindowWidth in
    // the file.
    EXPECT_FALSE(result.contains("WindowWidth"));
    // After syncing, the store also sees the values the other program wrote.
    EXPECT_EQ(store->ReadPreference("WindowHeight", 0), 600);
}

TEST(PreferenceFile, ChangesAreWrittenWhenTheStoreGoes)
{
    QTemporaryDir dir;
    // The folder sub does not exist yet, so it must be created when the file is written.
    const QString path = dir.filePath("sub/Pardex.conf");
    {
        // Sync is never called; the store is destroyed at the end of the block and must write its
        // change then.
        auto store = PreferenceStore::OpenFile(path);
        store->WritePreference("WindowWidth", 640);
    }
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("WindowWidth").toInt(), 640);
}

} // namespace
} // namespace pardex::test
