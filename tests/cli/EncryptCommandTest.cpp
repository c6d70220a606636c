// pardex-cli encrypt as dealers' scripts use it.

#include "base/SiteSettings.h"
#include "customerdata/CipherKeys.h"
#include "customerdata/CustomerFiles.h"
#include "platform/UserIdentity.h"
#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex::test {
namespace {

// A comment line, a settings section, a blank line and two entries with spaces around '=', all
// with CRLF endings. The first value ends in a byte that only the ANSI code page gives meaning to.
const QByteArray Plain = "; Prices for plant 7\r\n"
                         "[Settings]\r\n"
                         "AdditionalInformationDescription = Price\r\n"
                         "\r\n"
                         "[Additional_Information]\r\n"
                         "163489 = 12,50 \x80\r\n" // the euro sign in Windows-1252
                         "8100554=3.20\r\n";

// Each test gets its own temporary folder, removed when the fixture is destroyed.
class EncryptCommand : public ::testing::Test {
protected:
    QString Write(const QByteArray& bytes, const QString& name = QStringLiteral("AdditionalInformation1.txt"))
    {
        // Opened with Truncate, so writing the same name again in a loop starts from exactly the
        // given bytes.
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    static ProgramResult Cli(const QStringList& args)
    {
        return RunProgram(QString::fromUtf8(CliPath), QStringList {QStringLiteral("encrypt")} + args);
    }
    // The values the program reads from the file with the given keys.
    static QStringList Values(const QString& path, const CipherKeys& keys)
    {
        // Loads the file in the ANSI code page, builds the cipher from the markers in the file and
        // the given keys, then deciphers each Additional_Information value. The result holds
        // "key=value" lines to compare with the plain text.
        const SectionedFile f = SectionedFile::Load(path, AnsiCodePage());
        const auto cipher = InformationCipher(CipherMarkers::Read(f), keys);
        QStringList values;
        for (const KeyedEntry& e : f.KeyedEntries(u"Additional_Information"))
            values.append(e.Key + QLatin1Char('=') + DecipherInformationValue(cipher, e.Key, e.Value, AnsiCodePage()));
        return values;
    }
    QTemporaryDir m_dir;
};

TEST_F(EncryptCommand, EnciphersForEachAudienceAndReadsBack)
{
    const QStringList expected {QStringLiteral("163489=12,50 \u20AC"), QStringLiteral("8100554=3.20")};
    // Keys from default settings and an empty identity, with InternalUser set so that files for
    // the internal audience can be read too.
    CipherKeys reader = CipherKeys::Derive(SiteSettings(), UserIdentity {});
    reader.InternalUser = true;
    // Each case gives an audience, the marker the command must write, and the user or domain ID
    // the reader then needs; 0 means the case does not set that key.
    const struct {
        QStringList args;
        const char* marker;
        quint16 userKey;
        quint16 domainKey;
    } cases[] = {
        {{"--for", "everybody"}, "ECryptedX", 0, 0},
        {{"--for", "internal"}, "FCryptedX", 0, 0},
        {{"--for", "user", "1534"}, "CryptedX", 1534, 0},
        {{"--for", "domain", "8072"}, "DCryptedX", 0, 8072},
    };
    for (const auto& c : cases) {
        // Rewritten on each pass, so every audience enciphers the plain file and not the result of
        // the case before.
        const QString path = Write(Plain);
        const ProgramResult r = Cli(QStringList {path} + c.args + QStringList {QStringLiteral("--json")});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
        EXPECT_EQ(json.value("Marker").toString(), QLatin1String(c.marker));
        // Only the two Additional_Information entries are counted; the comment and settings lines
        // are not.
        EXPECT_EQ(json.value("LinesEnciphered").toInt(), 2);
        // The marker is written into the file as a "marker=1" line with a CRLF ending.
        EXPECT_TRUE(Read(path).contains(QByteArray(c.marker) + "=1\r\n"));
        // "3.20" no longer appears as plain text once the file is enciphered.
        EXPECT_FALSE(Read(path).contains("3.20"));
        CipherKeys keys = reader;
        if (c.userKey)
            keys.UserKey = c.userKey;
        if (c.domainKey)
            keys.DomainKey = c.domainKey;
        // Deciphering with matching keys gives back both values, the ANSI byte now read as the
        // euro sign.
        EXPECT_EQ(Values(path, keys), expected) << c.marker;
    }
}

TEST_F(EncryptCommand, TextOutput)
{
    const QString path = Write(Plain);
    const ProgramResult r = Cli({path, QStringLiteral("--for"), QStringLiteral("everybody")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(
        r.out, path + QStringLiteral(": 2 additional information lines enciphered for everybody (ECryptedX=1)\n"));
}

TEST_F(EncryptCommand, DealerEdition)
{
    const QString path = Write(Plain);
    const ProgramResult r = Cli({path, QStringLiteral("--for"), QStringLiteral("internal"), QStringLiteral("--dealer"),
        QStringLiteral("12345")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Keys derived with dealer number 12345 read back the file written with "--dealer 12345".
    CipherKeys dealer = CipherKeys::Derive(SiteSettings(), UserIdentity {}, false, 12345);
    EXPECT_EQ(
        Values(path, dealer), (QStringList {QStringLiteral("163489=12,50 \u20AC"), QStringLiteral("8100554=3.20")}));
}

TEST_F(EncryptCommand, BadInputLeavesTheFileUnchanged)
{
    const QByteArray notNumeric = "[Settings]\r\n[Additional_Information]\r\n163489=1\r\nABC-1=2\r\n";
    const struct {
        QByteArray content;
        QStringList args;
        int exitCode;
        const char* message;
    } cases[] = {
        {notNumeric, {"--for", "everybody"}, 2,
            "line 4: 'ABC-1' is not a valid integer value; the file was not changed"},
        {Plain, {"--for", "user", "12a"}, 2, "'12a' is not a valid integer value"},
        {Plain, {"--for", "user"}, 2, "needs FILE and the user ID"},
        {Plain, {"--for", "everybody", "1234"}, 2, "takes exactly one FILE"},
        {Plain, {"--for", "nobody"}, 2, "unknown audience"},
        {Plain, {}, 2, "--for everybody|internal|user NNNN|domain NNNN is required"},
        {Plain, {"--for", "domain", "1", "--dealer", "x"}, 2, "'x' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        const QString path = Write(c.content);
        const ProgramResult r = Cli(QStringList {path} + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.message;
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
        // Every rejected run must leave the file exactly as it was written.
        EXPECT_EQ(Read(path), c.content) << c.message;
    }
    // Twice: the second run refuses and leaves the first result.
    const QString path = Write(Plain);
    ASSERT_EQ(Cli({path, QStringLiteral("--for"), QStringLiteral("everybody")}).exitCode, 0);
    const QByteArray once = Read(path);
    const ProgramResult again = Cli({path, QStringLiteral("--for"), QStringLiteral("everybody")});
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_TRUE(again.err.contains(QStringLiteral("already enciphered"))) << again.err.toStdString();
    EXPECT_EQ(Read(path), once);
}

TEST_F(EncryptCommand, MissingFileIsNotFound)
{
    const ProgramResult r
        = Cli({m_dir.filePath(QStringLiteral("missing.txt")), QStringLiteral("--for"), QStringLiteral("everybody")});
    // A missing file exits 1, unlike usage errors, which exit 2.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("no such file")));
}

TEST_F(EncryptCommand, ShowIdsOfTheCurrentUser)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // USERDOMAIN is set for the child process only. The expected IDs are computed with the same
    // derivation functions and the default fallback keys, and the domain ID carries the "D-"
    // prefix.
    env.insert(QStringLiteral("USERDOMAIN"), QStringLiteral("ORVEX"));
    process.setProcessEnvironment(env);
    process.start(QString::fromUtf8(CliPath),
        {QStringLiteral("encrypt"), QStringLiteral("--show-ids"), QStringLiteral("--json")});
    // Waits up to 60 seconds for the child to finish.
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    const QJsonObject json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    const SiteSettings defaults;
    EXPECT_EQ(json.value("UserDomainID").toString(),
        QStringLiteral("D-") + QString::number(DeriveDomainKey(u"ORVEX", quint16(defaults.DomainKeyFallback))));
    EXPECT_EQ(json.value("UserID").toString(),
        QString::number(DeriveUserKey(UserIdentity::Current().UserName, quint16(defaults.UserKeyFallback))));
}

} // namespace
} // namespace pardex::test
