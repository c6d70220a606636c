/*
 * Tests how customer picture files are found and read without leaving the customer's folders. The
 * fixture builds a temporary tree: a customer folder with its AdditionalPictures subfolder, and a
 * sibling 'outside' folder holding a picture that must never come back. AdditionalPictureFile
 * chooses the picture file for a part number. ReadConfinedFile returns bytes only for a regular
 * file under an allowed root and within a byte limit. SearchKeyPictureFile resolves picture paths
 * written in a search key file.
 */
#include "detail/CustomerPictures.h"

#include "MediaTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace pardex {
namespace {

// The parent folders are created first; the result is true only when the file opened and every
// byte was written.
bool Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class CustomerPictures : public ::testing::Test {
protected:
    // Each step is asserted, so a test body never runs against a half-built tree; the outside
    // picture exists so the refusal cases have a real file to aim at.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        customer = root.filePath(QStringLiteral("customer"));
        pictures = customer + QStringLiteral("/AdditionalPictures");
        outside = root.filePath(QStringLiteral("outside"));
        ASSERT_TRUE(QDir().mkpath(pictures));
        ASSERT_TRUE(Write(outside + QStringLiteral("/secret.png"), png));
    }
    QTemporaryDir root;
    QString customer, pictures, outside;
    QByteArray png = test::EncodedPicture("PNG");
};

// An entry named with folders, or with '../', is written into the target folder under its last
// part only, so nothing lands beside that folder.
TEST_F(CustomerPictures, TheJpegWinsOverThePngAndSymbolsHaveTheirOwnFiles)
{
    EXPECT_TRUE(AdditionalPictureFile(customer, QStringLiteral("-100"), false).isEmpty());
    ASSERT_TRUE(Write(pictures + QStringLiteral("/-100.png"), png));
    EXPECT_EQ(AdditionalPictureFile(customer, QStringLiteral("-100"), false), pictures + QStringLiteral("/-100.png"));
    ASSERT_TRUE(Write(pictures + QStringLiteral("/-100.jpg"), test::EncodedPicture("JPEG")));
    EXPECT_EQ(AdditionalPictureFile(customer, QStringLiteral("-100"), false), pictures + QStringLiteral("/-100.jpg"));
    EXPECT_TRUE(AdditionalPictureFile(customer, QStringLiteral("-100"), true).isEmpty());
    ASSERT_TRUE(Write(pictures + QStringLiteral("/-100_SYM.png"), png));
    EXPECT_EQ(
        AdditionalPictureFile(customer, QStringLiteral("-100"), true), pictures + QStringLiteral("/-100_SYM.png"));
    // A part number from a customer file cannot name a file elsewhere.
    for (const char* partNo : {"../../outside/secret", "..", "a/b", "a\\b"})
        EXPECT_TRUE(AdditionalPictureFile(customer, QString::fromLatin1(partNo), false).isEmpty()) << partNo;
}

// Every refused case must give no value. Links are judged by where they lead, so one pointing out
// of the root or at a device is refused like its target. Of the 2000-byte and 1000-byte files,
// only the one within the 1000-byte limit is read. The pipe must be rejected without an open that
// would wait for a writer.
TEST_F(CustomerPictures, ReadsOnlyRegularFilesInsideTheAllowedFolders)
{
    ASSERT_TRUE(Write(pictures + QStringLiteral("/ok.png"), png));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/secret.png"), pictures + QStringLiteral("/link-out.png")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), pictures + QStringLiteral("/device.png")));
    const QString fifo = pictures + QStringLiteral("/fifo.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(pictures + QStringLiteral("/folder.png")));
    ASSERT_TRUE(Write(pictures + QStringLiteral("/big.png"), QByteArray(2000, 'x')));

    const QStringList roots {customer};
    EXPECT_EQ(ReadConfinedFile(pictures + QStringLiteral("/ok.png"), roots, 1000), png);
    const struct {
        const char* what;
        QString path;
    } refused[] = {
        {"outside the folder", outside + QStringLiteral("/secret.png")},
        {"climbing out with ..", pictures + QStringLiteral("/../../outside/secret.png")},
        {"a link that leads out", pictures + QStringLiteral("/link-out.png")},
        {"a link to a device", pictures + QStringLiteral("/device.png")},
        {"a device", QStringLiteral("/dev/zero")},
        {"a named pipe (must not block)", fifo},
        {"a folder", pictures + QStringLiteral("/folder.png")},
        {"larger than the limit", pictures + QStringLiteral("/big.png")},
        {"missing", pictures + QStringLiteral("/missing.png")},
        {"empty path", QString()},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(ReadConfinedFile(c.path, roots, 1000)) << c.what;
    // No allowed folder: nothing is read.
    EXPECT_FALSE(ReadConfinedFile(pictures + QStringLiteral("/ok.png"), {}, 1000));
    // A folder named like the allowed one plus a suffix is not inside it.
    ASSERT_TRUE(Write(customer + QStringLiteral("-other/x.png"), png));
    EXPECT_FALSE(ReadConfinedFile(customer + QStringLiteral("-other/x.png"), roots, 1000));
}

// '%exedir%' is matched in any case and replaced by the program folder, and backslashes become
// slashes, so '%exedir%\pics\a.png' gives '/opt/pardex/pics/a.png'. A relative path is taken under
// the customer folder, an absolute one is kept, and a blank one gives an empty string.
TEST_F(CustomerPictures, SearchKeyPathsTakeTheProgramFolderAndCustomerFolder)
{
    const struct {
        const char* keyPath;
        QString expected;
    } cases[] = {
        {"%exedir%\\pics\\a.png", QStringLiteral("/opt/pardex/pics/a.png")},
        {"%EXEDIR%/b.jpg", QStringLiteral("/opt/pardex/b.jpg")},
        {"pics/c.png", customer + QStringLiteral("/pics/c.png")},
        {"/srv/pictures/d.png", QStringLiteral("/srv/pictures/d.png")},
        {"  ", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            SearchKeyPictureFile(QString::fromLatin1(c.keyPath), QStringLiteral("/opt/pardex/"), customer), c.expected)
            << c.keyPath;
}

} // namespace
} // namespace pardex
