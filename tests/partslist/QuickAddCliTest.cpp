// pardex-cli parts-list quick-add on the built-in catalogue: pasted text on standard input, and the
// same columns from a .csv and an .xlsx file, give the same lines.

#include "partslist/PartsListStream.h"
#include "support/QtPrinters.h"
#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace pardex {
namespace {

test::ProgramResult QuickAdd(const QStringList& args, const QByteArray& standardInput = {})
{
    QProcess process;
    // Runs the command-line program's parts-list quick-add command with the given arguments
    // appended.
    process.start(QString::fromLatin1(test::CliPath), QStringList {"parts-list", "quick-add"} + args);
    test::ProgramResult result;
    // If the program does not start within 10 s, the default result is returned.
    if (!process.waitForStarted(10000))
        return result;
    process.write(standardInput);
    // Closing the write channel lets the program see the end of standard input after the given
    // text.
    process.closeWriteChannel();
    // A run longer than 60 s is killed and waited for, so no process is left behind, and the
    // default result is returned.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // A crash counts as exit code -1, so it can never pass as an expected exit code.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Reads a written list file into list 1 and returns its lines; it uses EXPECT, because gtest's
// ASSERT can only be used in a function returning void.
QList<PartsListLine> LinesOf(const QString& path)
{
    PartsLists lists;
    const PartsListFileResult read = LoadPartsListFile(path, lists, 1, nullptr, nullptr);
    EXPECT_TRUE(read.Ok) << path.toStdString() << ": " << read.Message.toStdString();
    return lists.List(1).Lines;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // gtest's ASSERT here leaves only this helper, not the calling test, when the file cannot be
    // opened.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Quantity, part number, type or ID code: a cylinder by part number, a free length by type code
// alone, a decimal quantity, and a part number the catalogue does not hold.
const QList<QStringList> Rows {
    {"3", "163489", ""}, {"1", "", "PLM-32-120-KXV-A"}, {"2.000", "0010000", ""}, {"1", "99999", ""}};

TEST(QuickAddCli, PastedCsvAndXlsxGiveTheSameLines)
{
    QTemporaryDir dir;
    QByteArray pasted;
    QByteArray csv;
    // The same rows as pasted text, with TAB between cells, and as a .csv file with ";", both
    // ending each row with CR LF.
    for (const QStringList& row : Rows) {
        pasted += row.join(u'\t').toUtf8() + "\r\n";
        csv += row.join(u';').toUtf8() + "\r\n";
    }
    const QString csvPath = dir.filePath("order.csv");
    WriteFile(csvPath, csv);
    const QString xlsxPath = dir.filePath("order.xlsx");
    lxw_workbook* workbook = workbook_new(xlsxPath.toUtf8().constData());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    for (int r = 0; r < Rows.size(); ++r) {
        for (int c = 0; c < 3; ++c) {
            // Cells that parse as numbers and have no leading zero go in as numbers; the others go
            // in as text, and empty cells are left out.
            bool number = false;
            const double value = Rows[r][c].toDouble(&number);
            // Numbers as numbers, as a spreadsheet keeps them; "0010000" is a text cell.
            if (number && !Rows[r][c].startsWith(u'0'))
                worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), value, nullptr);
            else if (!Rows[r][c].isEmpty())
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), Rows[r][c].toUtf8().constData(), nullptr);
        }
    }
    // Closing the workbook writes the file; a failure would leave nothing to import.
    ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);

    // Quantity first with the fields quantity, part number and type, and --offline so that only
    // the built-in catalogue is used.
    const QStringList common {"--mode", "qty-first", "--fields", "qty,partno,type", "--offline"};
    const QString fromPaste = dir.filePath("paste.PX+");
    const test::ProgramResult pastedRun = QuickAdd(QStringList {fromPaste} + common, pasted);
    // Exit code 1 means some lines were not found; "99999" is not in the catalogue.
    EXPECT_EQ(pastedRun.exitCode, 1) << pastedRun.err.toStdString(); // one not found
    // The line not found is still added and counted among the four.
    EXPECT_EQ(pastedRun.out, "added 4 lines, 1 not found\n");
    const QList<PartsListLine> expected = LinesOf(fromPaste);
    ASSERT_EQ(expected.size(), 4);
    EXPECT_EQ(expected[0].Quantity, "3");
    EXPECT_EQ(expected[1][PartsListCell::Stroke], "120");
    // The quantity "2.000" is stored as "2" and the part number "0010000" as "10000".
    EXPECT_EQ(expected[2].Quantity, "2");
    EXPECT_EQ(expected[2][PartsListCell::PartNo], "10000");
    // The line the catalogue lacks is still added, marked by its link colour.
    EXPECT_EQ(expected[3].Links.Colour, ColourFromRgb(0xC0, 0xC0, 0xC0));

    for (const QString& input : {csvPath, xlsxPath}) {
        // Each input gets its own target file, named after the input's suffix, so no run appends
        // to another's list.
        const QString target = dir.filePath(QFileInfo(input).suffix() + ".PX+");
        const test::ProgramResult run = QuickAdd(QStringList {target, "--input", input} + common);
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        // Standard output and the written lines must match the pasted run exactly.
        EXPECT_EQ(run.out, pastedRun.out) << input.toStdString();
        const QList<PartsListLine> lines = LinesOf(target);
        ASSERT_EQ(lines.size(), expected.size()) << input.toStdString();
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].SameContent(expected[i])) << input.toStdString() << " line " << i;
    }
}

TEST(QuickAddCli, AppendsAndUsesTheFirstLineRule)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.PX+");
    // A column of part numbers: the first-line rule reads them as part numbers; all found.
    const test::ProgramResult first = QuickAdd({path, "--offline"}, "163489\n8100554\n");
    // Both part numbers are in the catalogue, so the exit code is 0.
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, "added 2 lines, 0 not found\n");
    // A column of type codes, separated by ";" in part-number-first mode, appended.
    const test::ProgramResult second
        = QuickAdd({path, "--offline", "--separator", "semicolon", "--mode", "partno-first", "--fields", "partno,qty"},
            "163489;4\n");
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    const QList<PartsListLine> lines = LinesOf(path);
    // The second run appends to the existing file, so its line comes third.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[2].Quantity, "4");
    // The Number cell continues counting from the lines already in the file.
    EXPECT_EQ(lines[2][PartsListCell::Number], "3");
}

TEST(QuickAddCli, BadInputWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.PX+");
    const QString damaged = dir.filePath("damaged.xlsx");
    // A file with the .xlsx name whose bytes are not a readable workbook.
    WriteFile(damaged, QByteArray("PK\x03\x04") + QByteArray(300, '\x01'));
    const QString unknownKind = dir.filePath("order.pdf");
    // A file with an extension that is not imported, whatever it contains.
    WriteFile(unknownKind, "163489");
    struct Case {
        const char* name;
        QStringList args;
    };
    // Each case is one input or argument fault; each must end with exit code 2, a message on
    // standard error and no list file written.
    const Case cases[] = {
        {"damaged workbook", {path, "--input", damaged, "--offline"}},
        {"missing input file", {path, "--input", dir.filePath("none.csv"), "--offline"}},
        {"file of another kind", {path, "--input", unknownKind, "--offline"}},
        {"unknown mode", {path, "--mode", "sideways", "--offline"}},
        {"unknown field", {path, "--fields", "qty,colour", "--offline"}},
        {"quantity alone", {path, "--fields", "qty", "--offline"}},
        {"customer mode without customer keys", {path, "--mode", "customer", "--offline"}},
        {"no file", {"--offline"}},
    };
    for (const Case& c : cases) {
        const test::ProgramResult run = QuickAdd(c.args, "163489\n");
        EXPECT_EQ(run.exitCode, 2) << c.name << ": " << run.err.toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << c.name;
        EXPECT_FALSE(QFile::exists(path)) << c.name;
    }
    // The damaged workbook again, without standard input, to count its error lines.
    const test::ProgramResult damagedRun = QuickAdd({path, "--input", damaged, "--offline"});
    // Exactly one newline means one message line.
    EXPECT_EQ(damagedRun.err.count(u'\n'), 1) << damagedRun.err.toStdString(); // one clear message
}

} // namespace
} // namespace pardex
