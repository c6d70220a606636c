// The automatic update: only a file signed with the site's update key replaces the program, and
// every failure leaves the installed program as it was, byte for byte. Keys are made in the test;
// the end-to-end cases download the signed copy of the program from the services simulator.

#include "services/SelfUpdate.h"
#include "services/UpdateCheck.h"
#include "services/UpdateSignature.h"
#include "support/ServicesSimProcess.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace pardex;
using pardex::test::ServicesSimProcess;

namespace {

// An Ed25519 key pair made for one test.
class TestKey {
public:
    TestKey()
        : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free)
    {
    }

    // Returns the key's raw public half in a buffer of Ed25519KeyBytes, the form that
    // SelfUpdateRequest.PublicKey, VerifyEd25519Signature and ParseUpdatePublicKey work with in
    // these tests.
    QByteArray PublicKey() const
    {
        QByteArray raw(Ed25519KeyBytes, Qt::Uninitialized);
        // size goes in as the buffer's capacity and comes back as the number of bytes OpenSSL
        // wrote.
        size_t size = size_t(raw.size());
        EVP_PKEY_get_raw_public_key(m_key.get(), reinterpret_cast<unsigned char*>(raw.data()), &size);
        return raw;
    }

    // Signs the whole message in one call. Ed25519 hashes internally, so the init call is given no
    // message digest and EVP_DigestSign takes the complete bytes rather than an update/final
    // sequence.
    QByteArray Sign(const QByteArray& message) const
    {
        QByteArray signature(Ed25519SignatureBytes, Qt::Uninitialized);
        size_t size = size_t(signature.size());
        // The signing context exists for this one signature and is freed when Sign returns.
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, m_key.get());
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
            reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()));
        return signature;
    }

private:
    // Owns the key pair. Because of the unique_ptr, a TestKey can be moved but not copied. Each
    // instance generates its own pair, so a temporary TestKey() always gives a key that differs
    // from the fixture's.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_key;
};

// Returns an empty array when the file cannot be opened, so a missing program simply compares
// unequal to the expected bytes.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper only returns from this helper, and the calling test goes on.
// Permissions are applied only when some are given; the default empty set leaves the file as it
// was created.
void Write(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions = {})
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    // The file is closed, which flushes the bytes, before its permissions are changed.
    file.close();
    if (permissions)
        file.setPermissions(permissions);
}

QStringList Entries(const QString& folder)
{
    // Hidden entries are included so that no leftover file escapes the check. The names are
    // sorted, so the result can be compared with a fixed QStringList.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The installed and the new program differ in their bytes, so every byte comparison tells which
// one is in place.
const QByteArray InstalledBytes = QByteArrayLiteral("#!/bin/sh\necho installed 2023.02\n");
const QByteArray NewBytes = QByteArrayLiteral("#!/bin/sh\necho new 2099.01\n");
// The Download hook recognises only this address and UpdateSignatureUrl of it. The fixture tests
// never fetch anything from it over the network.
const QString UpdateUrl
    = QStringLiteral("https://www.orvex.example/net/en-gb_gb/SupportPortal/Downloads/363471/Pardex.exe");

// A program folder with an installed program and an update server made of two byte strings.
class SelfUpdateTest : public ::testing::Test {
public: // the spoilers of the verification cases change the served files
    // Each call rewrites the installed program with owner read, write and execute, and resets the
    // served program and signature to a matching pair. It does not clear the recorded downloads,
    // limits or starts, and it does not remove other files in the folder. The verification test
    // calls it again for every case.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_program = m_dir.filePath(QStringLiteral("pardex"));
        Write(m_program, InstalledBytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_served = NewBytes;
        // The signature is made over NewBytes, not over m_served. A spoiler that changes m_served
        // therefore leaves a signature that no longer matches.
        m_signature = m_key.Sign(NewBytes);
    }

    // The announced version is newer than the installed one, so with the fixture's hooks an
    // unmodified Request() leads to a full update.
    SelfUpdateRequest Request() const
    {
        SelfUpdateRequest request;
        request.InstalledVersion = QStringLiteral("2023.02");
        request.AnnouncedVersion = QStringLiteral("2099.01");
        request.ExecutablePath = m_program;
        request.DownloadUrl = UpdateUrl;
        request.PublicKey = m_key.PublicKey();
        request.Arguments = {QStringLiteral("/S"), QStringLiteral("--demo")};
        return request;
    }

    // The hooks stand in for the network and the process start. Download writes the served program
    // or signature into whatever target RunSelfUpdate names, and records each address and limit.
    // Any other address, or a disabled one, returns false. Start records the command line and the
    // bytes of the program at that moment.
    SelfUpdateHooks Hooks()
    {
        SelfUpdateHooks hooks;
        // The lambdas capture this and read the flags and byte strings when they are called.
        // Changes made after Hooks() still take effect, but the hooks must not outlive the
        // fixture.
        hooks.Download = [this](const QString& url, const QString& target, qint64 maxBytes) {
            m_downloads << url;
            m_limits << maxBytes;
            if (url == UpdateUrl && m_updateAvailable) {
                // maxBytes is ignored and the whole served file is written. This lets the size
                // test show that RunSelfUpdate measures the file after the download.
                Write(target, m_served);
                return true;
            }
            if (url == UpdateSignatureUrl(UpdateUrl) && m_signatureAvailable) {
                Write(target, m_signature);
                return true;
            }
            return false;
        };
        hooks.Start = [this](const QString& program, const QStringList& arguments) {
            // The program and its arguments are joined into one string, so a whole command line
            // can be compared with a single expected value.
            m_started << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
            // Reading the file at start time shows which program was in place when it was
            // launched.
            m_startedBytes = ReadAll(program);
            return m_startWorks;
        };
        return hooks;
    }

    // The installed program is there, unchanged, and nothing else is left in its folder.
    void ExpectUntouched()
    {
        EXPECT_EQ(ReadAll(m_program), InstalledBytes);
        // Requiring the folder to hold only pardex catches any leftover download, signature or
        // .old file.
        EXPECT_EQ(Entries(m_dir.path()), QStringList {QStringLiteral("pardex")});
        // A restore that lost the execute permission would fail here even if the bytes were right.
        EXPECT_TRUE(QFileInfo(m_program).isExecutable());
    }

    // The folder and everything in it are removed when the fixture is destroyed.
    QTemporaryDir m_dir;
    QString m_program;
    TestKey m_key;
    QByteArray m_served;
    QByteArray m_signature;
    // The three flags switch single hook results to failure, so each step of the update can be
    // made to fail on its own.
    bool m_updateAvailable = true;
    bool m_signatureAvailable = true;
    bool m_startWorks = true;
    QStringList m_downloads;
    QList<qint64> m_limits; // the size limit of each download
    QStringList m_started;
    QByteArray m_startedBytes;
};

} // namespace

TEST_F(SelfUpdateTest, SignedUpdateReplacesTheProgramAndStartsIt)
{
    // The old program of an earlier update goes.
    Write(m_dir.filePath(QStringLiteral("pardex.old")), QByteArrayLiteral("2022"));

    // The folder starts with the installed pardex and a stale pardex.old from an earlier update.
    const SelfUpdateResult result = RunSelfUpdate(Request(), Hooks());
    ASSERT_TRUE(result.Updated) << result.Message.toStdString();
    EXPECT_EQ(ReadAll(m_program), NewBytes);
    // pardex.old now holds the previously installed bytes, which shows the stale file was replaced
    // by the installed program.
    EXPECT_EQ(ReadAll(m_dir.filePath(QStringLiteral("pardex.old"))), InstalledBytes);
    EXPECT_EQ(Entries(m_dir.path()), QStringList({QStringLiteral("pardex"), QStringLiteral("pardex.old")}));
    // It keeps the installed program's permissions and is started with the argument list.
    EXPECT_EQ(QFileInfo(m_program).permissions() & 0x0FFF,
        QFileInfo(m_dir.filePath(QStringLiteral("pardex.old"))).permissions() & 0x0FFF);
    // The installed path is started, not the download, and it already holds the new bytes, as
    // m_startedBytes shows.
    EXPECT_EQ(m_started, QStringList {m_program + QStringLiteral(" /S --demo")});
    EXPECT_EQ(m_startedBytes, NewBytes);
    // The program is fetched before its signature, and the signature's address is the download
    // address with ".sig" appended.
    EXPECT_EQ(m_downloads, QStringList({UpdateUrl, UpdateUrl + QStringLiteral(".sig")}));
    // With MaxUpdateBytes left unset, the program download is limited to MaxUpdateDownloadBytes.
    // The signature download gets 4096 bytes.
    EXPECT_EQ(m_limits, (QList<qint64> {MaxUpdateDownloadBytes, 4096}));
}

TEST_F(SelfUpdateTest, OnlyANewerAnnouncedVersionIsInstalled)
{
    // The update is signed validly; what decides is the version the site announced.
    const struct {
        const char* installed;
        const char* announced;
    } refused[] = {
        {"2023.02", "2023.02"}, // the same version
        {"2023.02", "2023.01"}, // an older build
        {"2023.10", "2023.9"}, // numerically older, though larger as text
        {"2023.02", "-1"}, // no answer
        {"2023.02", ""}, {"", "2099.01"}, // the installed version unknown
    };
    // m_downloads is cleared for each pair, but m_started is not, so its isEmpty check covers all
    // the earlier pairs as well.
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.installed) + " -> " + c.announced);
        SelfUpdateRequest request = Request();
        request.InstalledVersion = QString::fromLatin1(c.installed);
        request.AnnouncedVersion = QString::fromLatin1(c.announced);
        m_downloads.clear();
        // The versions are compared before anything is fetched, so a refusal leaves no download
        // behind.
        const SelfUpdateResult result = RunSelfUpdate(request, Hooks());
        EXPECT_FALSE(result.Updated);
        EXPECT_TRUE(result.Message.contains(QStringLiteral("is not newer than the installed version")))
            << result.Message.toStdString();
        EXPECT_TRUE(m_downloads.isEmpty());
        EXPECT_TRUE(m_started.isEmpty());
        ExpectUntouched();
    }
    SelfUpdateRequest newer = Request();
    newer.AnnouncedVersion = QStringLiteral("2023.10");
    newer.InstalledVersion = QStringLiteral("2023.9");
    // "2023.10" is accepted over "2023.9": the parts are compared as numbers, and 10 > 9, even
    // though as text "2023.1…" sorts before "2023.9".
    EXPECT_TRUE(RunSelfUpdate(newer, Hooks()).Updated);
}

TEST_F(SelfUpdateTest, AnUpdateLargerThanTheLimitIsRefused)
{
    // A download that ignores the limit it was given is measured afterwards.
    SelfUpdateRequest request = Request();
    // The limit is one byte below the served size. The fake download ignores it and writes
    // everything, so the refusal must come from measuring the file afterwards.
    request.MaxUpdateBytes = NewBytes.size() - 1;
    const SelfUpdateResult result = RunSelfUpdate(request, Hooks());
    EXPECT_FALSE(result.Updated);
    // The message names the address and the limit, here the served length minus one.
    EXPECT_EQ(result.Message,
        QStringLiteral("The update downloaded from %1 is larger than %2 bytes and was refused. Pardex was not changed.")
            .arg(UpdateUrl)
            .arg(NewBytes.size() - 1));
    // The limit handed to the download is the request's MaxUpdateBytes.
    EXPECT_EQ(m_limits.value(0), NewBytes.size() - 1);
    ExpectUntouched();

    // A file of exactly the limit passes, so a download is refused only when it is strictly larger
    // than the limit.
    request.MaxUpdateBytes = NewBytes.size(); // exactly at the limit
    EXPECT_TRUE(RunSelfUpdate(request, Hooks()).Updated);
}

TEST_F(SelfUpdateTest, UpdatesThatFailVerificationAreRefusedAndDeleted)
{
    // what labels the case in the trace. spoil changes the fixture's served bytes or signature
    // before the run.
    struct Case {
        const char* what;
        std::function<void(SelfUpdateTest&)> spoil;
    };
    // Each spoiler breaks one thing. The first flips the lowest bit of byte 5, so the length stays
    // the same. The appended newline leaves the original bytes intact in front. The others replace
    // or shorten only the signature.
    const Case cases[] = {
        {"one byte changed", [](SelfUpdateTest& t) { t.m_served[5] = char(t.m_served[5] ^ 1); }},
        {"a byte appended", [](SelfUpdateTest& t) { t.m_served += '\n'; }},
        {"signed with another key", [](SelfUpdateTest& t) { t.m_signature = TestKey().Sign(NewBytes); }},
        {"signature cut short", [](SelfUpdateTest& t) { t.m_signature.chop(1); }},
        {"empty signature", [](SelfUpdateTest& t) { t.m_signature.clear(); }},
        {"signature of another file", [](SelfUpdateTest& t) { t.m_signature = t.m_key.Sign(InstalledBytes); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp undoes the previous case's spoiler and rewrites the installed program, so the
        // cases do not add up.
        SetUp();
        c.spoil(*this);
        // Both downloads succeed here, so any refusal must come from verifying the signature.
        const SelfUpdateResult result = RunSelfUpdate(Request(), Hooks());
        EXPECT_FALSE(result.Updated);
        // SignatureRejected separates a failed verification from a failed download, for which the
        // tests below expect only a download error.
        EXPECT_TRUE(result.SignatureRejected);
        EXPECT_TRUE(result.Message.startsWith(QStringLiteral("The update downloaded from ") + UpdateUrl))
            << result.Message.toStdString();
        EXPECT_TRUE(result.Message.endsWith(QStringLiteral("Pardex was not changed."))) << result.Message.toStdString();
        EXPECT_TRUE(m_started.isEmpty());
        // ExpectUntouched also requires the rejected download to have been deleted from the
        // program folder.
        ExpectUntouched();
    }
}

TEST_F(SelfUpdateTest, FailuresLeaveTheInstalledProgram)
{
    // No key configured: nothing is downloaded.
    SelfUpdateRequest noKey = Request();
    // Without a key, nothing can be verified, so RunSelfUpdate stops before downloading anything.
    noKey.PublicKey.clear();
    SelfUpdateResult result = RunSelfUpdate(noKey, Hooks());
    EXPECT_FALSE(result.Updated);
    EXPECT_TRUE(m_downloads.isEmpty());
    ExpectUntouched();

    // The download fails: "Error while downloading " + address.
    m_updateAvailable = false;
    result = RunSelfUpdate(Request(), Hooks());
    // The message is exactly the fixed prefix followed by the address that failed.
    EXPECT_EQ(result.Message, QStringLiteral("Error while downloading ") + UpdateUrl);
    ExpectUntouched();

    // The signature cannot be downloaded.
    m_updateAvailable = true;
    m_signatureAvailable = false;
    // The program itself downloads successfully this time, so ExpectUntouched also checks that it
    // is deleted when the signature cannot be fetched.
    result = RunSelfUpdate(Request(), Hooks());
    EXPECT_EQ(result.Message, QStringLiteral("Error while downloading ") + UpdateUrl + QStringLiteral(".sig"));
    ExpectUntouched();

    // The new program does not start: the installed one is renamed back over it.
    m_signatureAvailable = true;
    // Both downloads and the verification succeed, and only the start of the new program fails.
    m_startWorks = false;
    result = RunSelfUpdate(Request(), Hooks());
    EXPECT_FALSE(result.Updated);
    // Start is called once, with no retry. The installed program is then renamed back, and no
    // pardex.old remains.
    EXPECT_EQ(m_started.size(), 1);
    EXPECT_EQ(
        result.Message, QStringLiteral("The updated program could not be started. The installed program was kept."));
    ExpectUntouched();
}

TEST_F(SelfUpdateTest, OldFileThatCannotBeDeletedStopsTheUpdate)
{
    // A folder of the old name cannot be deleted as a file.
    const QString old = m_dir.filePath(QStringLiteral("pardex.old"));
    // A folder under the old program's name cannot be removed as a file.
    ASSERT_TRUE(QDir().mkdir(old));
    const SelfUpdateResult result = RunSelfUpdate(Request(), Hooks());
    EXPECT_FALSE(result.Updated);
    EXPECT_EQ(result.Message, QStringLiteral("Cannot delete ") + old);
    // The stale old file is dealt with before anything is downloaded, so this failure costs no
    // transfer.
    EXPECT_TRUE(m_downloads.isEmpty());
    // Only the bytes are compared: ExpectUntouched would fail because of the folder created above.
    EXPECT_EQ(ReadAll(m_program), InstalledBytes);
}

TEST(SelfUpdateNamesTest, OldNameAndWritableFolder)
{
    // OldProgramPath replaces the file's extension with ".old", or appends ".old" when there is
    // none.
    EXPECT_EQ(OldProgramPath(QStringLiteral("/opt/pardex/pardex")), QStringLiteral("/opt/pardex/pardex.old"));
    // "Pardex.exe" becomes "Pardex.old": the extension is replaced, not kept.
    EXPECT_EQ(OldProgramPath(QStringLiteral("C:/Programs/Pardex.exe")), QStringLiteral("C:/Programs/Pardex.old"));
    // A dot in a folder name is not taken as the file's extension.
    EXPECT_EQ(OldProgramPath(QStringLiteral("/opt/v2.1/pardex")), QStringLiteral("/opt/v2.1/pardex.old"));
    // A name that only starts with a dot has no extension, so ".old" is appended to the whole
    // name.
    EXPECT_EQ(OldProgramPath(QStringLiteral("/opt/pardex/.pardex")), QStringLiteral("/opt/pardex/.pardex.old"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(IsFolderWritable(dir.path()));
    // The writability probe, chk.tmp, does not remain in the folder afterwards.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("chk.tmp"))));
    // A folder that does not exist counts as not writable.
    EXPECT_FALSE(IsFolderWritable(dir.filePath(QStringLiteral("missing"))));
    if (::geteuid() != 0) { // root writes into read-only folders
        // The folder is left with owner read and execute only, so no file can be created in it.
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        EXPECT_FALSE(IsFolderWritable(dir.path()));
        // Write permission is restored so that QTemporaryDir can delete the folder at the end.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST(UpdateSignatureTest, KeysAndSignatures)
{
    const TestKey key;
    const QByteArray message = QByteArrayLiteral("Pardex 2099.01");
    EXPECT_TRUE(VerifyEd25519Signature(message, key.Sign(message), key.PublicKey()));
    // One trailing space added to the message is enough to make verification fail.
    EXPECT_FALSE(VerifyEd25519Signature(message + ' ', key.Sign(message), key.PublicKey()));
    EXPECT_FALSE(VerifyEd25519Signature(message, key.Sign(message), TestKey().PublicKey()));
    // A public key one byte short of 32 bytes is rejected.
    EXPECT_FALSE(VerifyEd25519Signature(message, key.Sign(message), key.PublicKey().left(31)));
    // A signature of the right length, 64 bytes, that was not made with the key does not verify.
    EXPECT_FALSE(VerifyEd25519Signature(message, QByteArray(64, '\0'), key.PublicKey()));

    // The site setting: Base64 of the 32 raw bytes.
    EXPECT_EQ(
        ParseUpdatePublicKey(QString::fromLatin1(key.PublicKey().toBase64()) + QStringLiteral("\n")), key.PublicKey());
    // The check above shows that a trailing newline, as in a key file, is accepted. An empty
    // setting gives no key.
    EXPECT_FALSE(ParseUpdatePublicKey(QString()));
    EXPECT_FALSE(ParseUpdatePublicKey(QStringLiteral("not base64!")));
    // Sixteen bytes in valid Base64 are still refused, because a key must be 32 raw bytes.
    EXPECT_FALSE(ParseUpdatePublicKey(QString::fromLatin1(key.PublicKey().left(16).toBase64())));
}

// ---- end to end: the simulator serves the signed copy of the built program ----

class SelfUpdateSimTest : public ::testing::Test {
protected:
    // The update folder lies beside the simulator's executable and holds the update's public key
    // and the signed program, Pardex.
    static QString SimUpdateFolder()
    {
        return QFileInfo(QString::fromUtf8(pardex::test::ServicesSimPath)).dir().filePath(QStringLiteral("update"));
    }

    // The key is read from the file the build writes. The installed program also has group read
    // and execute, so the permission comparison in the end-to-end test covers more than the owner
    // bits.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const std::optional<QByteArray> key
            = ParseUpdatePublicKey(QString::fromLatin1(ReadAll(SimUpdateFolder() + QStringLiteral("/update-key.pub"))));
        ASSERT_TRUE(key) << "the build makes update/update-key.pub beside the simulator";
        m_key = *key;
        m_program = m_dir.filePath(QStringLiteral("pardex"));
        Write(m_program, InstalledBytes,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                | QFileDevice::ExeGroup);
    }

    // The download goes over real HTTP to the simulator, with 5 s limits for connecting and for
    // stalls.
    SelfUpdateRequest Request(const ServicesSimProcess& sim) const
    {
        SelfUpdateRequest request;
        request.InstalledVersion = QStringLiteral("2023.02");
        request.AnnouncedVersion = QStringLiteral("2099.01");
        request.ExecutablePath = m_program;
        // SelfUpdateUrl derives the update's download address from the simulator's base address.
        request.DownloadUrl = SelfUpdateUrl(sim.BaseUrl());
        request.PublicKey = m_key;
        request.Arguments = {QStringLiteral("--version")}; // the new program prints and ends
        request.Http.ConnectTimeout = std::chrono::milliseconds(5000);
        request.Http.StallTimeout = std::chrono::milliseconds(5000);
        return request;
    }

    QTemporaryDir m_dir;
    QString m_program;
    QByteArray m_key;
};

TEST_F(SelfUpdateSimTest, SignedProgramFromTheSiteReplacesTheInstalledOne)
{
    // The simulator announces 2099.01 as the latest version.
    ServicesSimProcess sim({QStringLiteral("--latest-version"), QStringLiteral("2099.01")});
    ASSERT_TRUE(sim.Started());
    ServiceContext context;
    context.SiteBase = sim.BaseUrl();
    // The site is first asked for the latest version, and that answer is compared with the
    // installed one.
    EXPECT_TRUE(IsNewerVersion(QStringLiteral("2023.02"), QueryLatestVersion(context)));

    // No hooks are given, so the default download and start are used.
    const SelfUpdateResult result = RunSelfUpdate(Request(sim)); // started for real, with --version
    ASSERT_TRUE(result.Updated) << result.Message.toStdString();
    // The installed program is now byte for byte the signed file the simulator serves.
    EXPECT_EQ(ReadAll(m_program), ReadAll(SimUpdateFolder() + QStringLiteral("/Pardex")));
    EXPECT_EQ(ReadAll(m_dir.filePath(QStringLiteral("pardex.old"))), InstalledBytes);
    EXPECT_EQ(
        QFileInfo(m_program).permissions(), QFileInfo(m_dir.filePath(QStringLiteral("pardex.old"))).permissions());
    // Two requests reach the update route: the program and its signature.
    EXPECT_EQ(sim.RequestsTo(QStringLiteral("update")).size(), 2);
}

TEST_F(SelfUpdateSimTest, TamperedProgramIsRefusedAndTheInstalledOneStaysByteForByte)
{
    // --tampered-update makes the simulator serve a program that does not match its signature.
    ServicesSimProcess sim({QStringLiteral("--tampered-update")});
    ASSERT_TRUE(sim.Started());
    bool started = false;
    SelfUpdateHooks hooks;
    // Only Start is replaced, so the download still goes over HTTP. The assignment sets the flag
    // and returns true.
    hooks.Start = [&started](const QString&, const QStringList&) { return started = true; };
    const SelfUpdateResult result = RunSelfUpdate(Request(sim), hooks);
    EXPECT_FALSE(result.Updated);
    EXPECT_TRUE(result.SignatureRejected) << result.Message.toStdString();
    EXPECT_FALSE(started);
    EXPECT_EQ(ReadAll(m_program), InstalledBytes);
    EXPECT_EQ(Entries(m_dir.path()), QStringList {QStringLiteral("pardex")}); // the download was deleted

    // A download cut off half-way is an error of the download, and changes nothing either.
    ASSERT_TRUE(sim.SetFailure(QStringLiteral("malformed"), QStringLiteral("update")));
    const SelfUpdateResult cut = RunSelfUpdate(Request(sim), hooks);
    // A cut-off transfer is reported as a download error, not as a rejected signature.
    EXPECT_EQ(cut.Message, QStringLiteral("Error while downloading ") + SelfUpdateUrl(sim.BaseUrl()));
    EXPECT_EQ(ReadAll(m_program), InstalledBytes);
    EXPECT_EQ(Entries(m_dir.path()), QStringList {QStringLiteral("pardex")});
}

TEST_F(SelfUpdateSimTest, ADownloadGrowingPastTheLimitIsCutOffAndChangesNothing)
{
    ServicesSimProcess sim({QStringLiteral("--latest-version"), QStringLiteral("2099.01")});
    ASSERT_TRUE(sim.Started());
    // The real signed program must be larger than 1 MiB, so that the 64 KiB limit below is sure to
    // cut it off.
    const qint64 programBytes = QFileInfo(SimUpdateFolder() + QStringLiteral("/Pardex")).size();
    ASSERT_GT(programBytes, 1024 * 1024);
    bool started = false;
    SelfUpdateHooks hooks;
    hooks.Start = [&started](const QString&, const QStringList&) { return started = true; };
    SelfUpdateRequest request = Request(sim);
    request.MaxUpdateBytes = 64 * 1024; // the signed program is some megabytes
    const SelfUpdateResult result = RunSelfUpdate(request, hooks);
    EXPECT_FALSE(result.Updated);
    // Passing the limit during the transfer gives a download error. In the fixture test, the whole
    // file arrived and was refused afterwards with the "larger than" message.
    EXPECT_EQ(result.Message, QStringLiteral("Error while downloading ") + SelfUpdateUrl(sim.BaseUrl()));
    EXPECT_FALSE(started);
    EXPECT_EQ(ReadAll(m_program), InstalledBytes);
    EXPECT_EQ(Entries(m_dir.path()), QStringList {QStringLiteral("pardex")});
    // A single request to the update route shows the signature was never fetched after the program
    // download failed.
    EXPECT_EQ(sim.RequestsTo(QStringLiteral("update")).size(), 1); // the signature was not asked for

    // Under the limit the same update goes through.
    request.MaxUpdateBytes = programBytes;
    // started is still false from the refused run, so the check below shows that this run did
    // start the program.
    hooks.Start = [&started](const QString&, const QStringList&) { return started = true; };
    EXPECT_TRUE(RunSelfUpdate(request, hooks).Updated);
    EXPECT_TRUE(started);
}
