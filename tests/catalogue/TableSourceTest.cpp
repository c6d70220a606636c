// Table sources: the embedded catalogue and a catalogue folder; choosing between them.

#include "catalogue/TableSource.h"
#include "catalogue/ArchiveTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pardex::test {
namespace {

// Runs f and returns the message of the CatalogueError it throws (empty if none).
template <typename F> QString ErrorOf(F f)
{
    // Only a CatalogueError is caught; any other exception leaves the lambda and fails the test.
    // An empty result means nothing was thrown, which is why tests check isEmpty() to show
    // success.
    try {
        f();
    } catch (const CatalogueError& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

// Records at construction whether the variable was set and what it held, and restores that state
// on destruction. A test can therefore change the variable and still leave the process environment
// as it found it, even when an assertion fails first.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const char* name)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_value(qgetenv(name))
    {
    }
    // qgetenv gives an empty array both for an unset variable and for one set to "", so m_had is
    // what decides between putting the old value back and removing the variable.
    ~EnvironmentGuard() { m_had ? qputenv(m_name, m_value) : qunsetenv(m_name); }

private:
    // Only the pointer is kept, so the string it points to must outlive the guard; the test passes
    // a named constant.
    const char* m_name;
    bool m_had;
    QByteArray m_value;
};

// A file matches a table when its name, without any extension, equals the table name ignoring
// case. A file with no extension counts too.
TEST(FolderTableSource, FileNameIsTableNameWithAnyExtensionAndCase)
{
    QTemporaryDir dir;
    // Each file starts with a UTF-8 byte-order mark followed by its own name, so a loaded table
    // shows which file was read.
    ASSERT_TRUE(WriteAll(dir.filePath("PARTNO_.txt"), "\xEF\xBB\xBFPARTNO_\r\n"));
    ASSERT_TRUE(WriteAll(dir.filePath("type_.CSV"), "\xEF\xBB\xBFTYPE_\r\n"));
    ASSERT_TRUE(WriteAll(dir.filePath("BTN_"),
        "\xEF\xBB\xBF"
        "BTN_\r\n"));
    // PARTNO_EU is its own table, so the longer name must not be taken as a match for PARTNO_ or
    // PARTNO_US.
    ASSERT_TRUE(WriteAll(dir.filePath("PARTNO_EU.tab"), "x"));
    const FolderTableSource source(dir.path());
    for (const char* name : {"PARTNO_", "partno_", "TYPE_", "Type_", "BTN_", "PARTNO_EU"})
        EXPECT_TRUE(source.HasTable(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(source.HasTable(u"PARTNO")); // not a prefix match
    EXPECT_FALSE(source.HasTable(u"PARTNO_US"));
    // Names come back without extension and in the case of the file on disk, so "type_" rather
    // than "TYPE_", in ascending order.
    EXPECT_EQ(source.TableNames(), (QStringList {"BTN_", "PARTNO_", "PARTNO_EU", "type_"}));
    // Asking for "Type_" reads type_.CSV. The byte-order mark is not part of the text, and the
    // trailing CRLF adds no empty line, so exactly one line "TYPE_" remains.
    EXPECT_EQ(LoadTable(source, "Type_").Lines(), QStringList {"TYPE_"});
    EXPECT_EQ(LoadTable(source, "Type_").Name(), "Type_"); // the name as the program asks for it
}

TEST(FolderTableSource, Errors)
{
    QTemporaryDir dir;
    // PIC_.txt and pic_.dat both match PIC_ ignoring case. Reading must fail and name both files
    // instead of picking one.
    ASSERT_TRUE(WriteAll(dir.filePath("PIC_.txt"), "a"));
    ASSERT_TRUE(WriteAll(dir.filePath("pic_.dat"), "b"));
    ASSERT_TRUE(WriteAll(dir.filePath("SIG_.txt"), "c"));
    const FolderTableSource source(dir.path());

    const QString ambiguous = ErrorOf([&] { source.ReadTable(u"PIC_"); });
    EXPECT_TRUE(ambiguous.contains("PIC_.txt") && ambiguous.contains("pic_.dat")) << ambiguous.toStdString();

    const QString unknown = ErrorOf([&] { source.ReadTable(u"SYM_"); });
    // The message quotes the table name and names the folder that was searched.
    EXPECT_TRUE(unknown.contains("\"SYM_\"") && unknown.contains(dir.path())) << unknown.toStdString();

    // All missing tables in one message.
    const QString missing = ErrorOf([&] { source.RequireTables({"SIG_", "SYM_", "TYPE_", "PIC_", "XYNO_"}); });
    // PIC_ has two candidate files, yet it is still counted as present, so only the three names
    // with no file are reported.
    EXPECT_TRUE(missing.contains("lacks 3 tables: SYM_, TYPE_, XYNO_")) << missing.toStdString();
    // RequireTables also ignores case: "pic_" is found, and no error means an empty string.
    EXPECT_TRUE(ErrorOf([&] { source.RequireTables({"SIG_", "pic_"}); }).isEmpty());

    // The constructor checks its path, with one message for a path that does not exist and another
    // for a path that is a file.
    const QString noFolder = ErrorOf([&] { FolderTableSource(dir.filePath("nowhere")); });
    EXPECT_TRUE(noFolder.contains("does not exist")) << noFolder.toStdString();
    const QString notFolder = ErrorOf([&] { FolderTableSource(dir.filePath("SIG_.txt")); });
    EXPECT_TRUE(notFolder.contains("is not a folder")) << notFolder.toStdString();
}

TEST(EmbeddedTableSource, NamesIgnoreCaseAndUnknownNamesAreErrors)
{
    const EmbeddedTableSource source;
    const QStringList names = source.TableNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        EXPECT_TRUE(source.HasTable(name.toLower())) << name.toStdString();
        // An upper-case name gives the same content as the listed name, so lookup ignores case for
        // reading as well as for HasTable.
        EXPECT_EQ(source.ReadTable(name.toUpper()), source.ReadTable(name)) << name.toStdString();
    }
    const QString unknown = ErrorOf([&] { source.ReadTable(u"NO_SUCH_TABLE"); });
    EXPECT_TRUE(unknown.contains("\"NO_SUCH_TABLE\"") && unknown.contains("embedded")) << unknown.toStdString();
    // LoadTable passes the source's error on, and the message still names the table.
    EXPECT_TRUE(ErrorOf([&] { LoadTable(source, "NO_SUCH_TABLE"); }).contains("NO_SUCH_TABLE"));
}

TEST(OpenTableSource, CommandLineThenEnvironmentThenEmbedded)
{
    // Created before any change to the variable, so the environment is restored even if an
    // expectation fails midway.
    EnvironmentGuard guard(CatalogueDirEnvironmentVariable);
    QTemporaryDir fromOption;
    QTemporaryDir fromEnvironment;
    // Gives the folder of a FolderTableSource and an empty string for any other kind, so a single
    // comparison checks both the type and the path.
    const auto folderOf = [](const std::unique_ptr<TableSource>& source) {
        const auto* folder = dynamic_cast<const FolderTableSource*>(source.get());
        return folder ? folder->Folder() : QString();
    };

    // With the variable unset, no argument gives the embedded catalogue and an argument gives that
    // folder.
    qunsetenv(CatalogueDirEnvironmentVariable);
    EXPECT_TRUE(dynamic_cast<const EmbeddedTableSource*>(OpenTableSource().get()));
    EXPECT_EQ(folderOf(OpenTableSource(fromOption.path())), fromOption.path());

    // A set variable is used when no argument is given, but the argument still takes precedence.
    qputenv(CatalogueDirEnvironmentVariable, QFile::encodeName(fromEnvironment.path()));
    EXPECT_EQ(folderOf(OpenTableSource()), fromEnvironment.path());
    EXPECT_EQ(folderOf(OpenTableSource(fromOption.path())), fromOption.path());

    // An empty value counts as unset and falls back to the embedded catalogue.
    qputenv(CatalogueDirEnvironmentVariable, "");
    EXPECT_TRUE(dynamic_cast<const EmbeddedTableSource*>(OpenTableSource().get()));

    // A variable that names a missing folder raises an error; it does not fall back to the
    // embedded catalogue.
    qputenv(CatalogueDirEnvironmentVariable, QFile::encodeName(fromEnvironment.filePath("nowhere")));
    EXPECT_TRUE(ErrorOf([] { OpenTableSource(); }).contains("does not exist"));
}

TEST(LoadTable, AnsiCodePageIsASetting)
{
    QTemporaryDir dir;
    // LBStartIDCode has no byte-order mark, so it is decoded with the code page given. PARTNO_ has
    // a mark followed by UTF-8 bytes.
    ASSERT_TRUE(WriteAll(dir.filePath("LBStartIDCode"), "\x80\xA3\r\nYX\r\n"));
    ASSERT_TRUE(WriteAll(dir.filePath("PARTNO_"), "\xEF\xBB\xBF\xE2\x82\xAC\r\n"));
    const FolderTableSource source(dir.path());
    // The same two bytes give a different first line for each code page. The two windows-1252 rows
    // show that code page names are matched ignoring case.
    const struct {
        QByteArray codePage;
        QString first;
    } cases[] = {
        {"windows-1252", QString::fromUtf8("\u20AC\u00A3")},
        {"Windows-1252", QString::fromUtf8("\u20AC\u00A3")},
        {"windows-1251", QString::fromUtf8("\u0402\u0408")},
        {"ISO-8859-1", QString::fromUtf8("\u0080\u00A3")},
    };
    for (const auto& c : cases) {
        const CatalogueTable t = LoadTable(source, "LBStartIDCode", c.codePage);
        EXPECT_EQ(t.Encoding(), TableEncoding::Ansi);
        EXPECT_EQ(t.Lines(), (QStringList {c.first, "YX"})) << c.codePage.constData();
        // A table with a byte-order mark ignores the code page.
        EXPECT_EQ(LoadTable(source, "PARTNO_", c.codePage).Lines(), QStringList {QString::fromUtf8("\u20AC")});
    }
    // An unknown code page is an error, and the message repeats the name that was asked for.
    const QString unknown = ErrorOf([&] { LoadTable(source, "LBStartIDCode", "no-such-code-page"); });
    EXPECT_TRUE(unknown.contains("no-such-code-page")) << unknown.toStdString();
}

} // namespace
} // namespace pardex::test
