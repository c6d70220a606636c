/*
 * Builds a small fixture catalogue as a list of named tables, each with its lines and an encoding,
 * and writes it to disk. FixtureCatalogueTables supplies the tables, EncodeFixtureTable turns one
 * table's lines into bytes, and WriteFixtureCatalogue joins the two by creating the folder and
 * writing one file per table. The functions share no state, so a test can write several catalogues
 * that each lack different tables by passing different skip lists.
 */
#pragma once
// A small but complete catalogue written into a folder, one file per table, in the encodings and
// line rules of the real tables: for tests of loading and of the commands that read the catalogue.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace pardex::test {

// Only Utf8Bom and Utf16LeBom put a mark before the text; Ansi writes the Latin-1 bytes alone.
enum class FixtureEncoding { Utf8Bom, Utf16LeBom, Ansi };

struct FixtureTable {
    QString name;
    FixtureEncoding encoding;
    QStringList lines;
};

// Encodes lines as a table file: byte-order mark, lines ended by CR LF.
inline QByteArray EncodeFixtureTable(FixtureEncoding encoding, const QStringList& lines)
{
    // The last line gets its CR LF too. An empty list gives empty text, so the result is just the
    // mark, or nothing at all for Ansi.
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    switch (encoding) {
    case FixtureEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case FixtureEncoding::Utf16LeBom: {
        QByteArray bytes("\xFF\xFE", 2);
        // Writes each UTF-16 code unit low byte first, for example U+00D8 as D8 00. A character
        // outside the BMP comes out as its two surrogate units.
        for (const QChar c : text) {
            bytes.append(char(c.unicode() & 0xFF));
            bytes.append(char(c.unicode() >> 8));
        }
        return bytes;
    }
    case FixtureEncoding::Ansi:
        // Only characters up to U+00FF keep their value, so lines of Ansi tables must stay within
        // Latin-1.
        return text.toLatin1();
    }
    // Reached only for a value outside the enum, which gives an empty file.
    return {};
}

// Every table of the catalogue with a few lines each. Four products: 10000, 163489, 8100554, 9997.
inline QList<FixtureTable> FixtureCatalogueTables()
{
    using E = FixtureEncoding;
    // Puts the header in front as the first line, so column("SORTTYPE_", {"3","1","2","4"}) gives
    // five lines: SORTTYPE_, 3, 1, 2, 4.
    const auto column = [](const char* header, QStringList values) {
        values.prepend(QString::fromLatin1(header));
        return values;
    };
    // Headered column tables hold one value for each of the four products, while the other tables
    // are bare lists. ProductStrings has 50 lines of "Cylinder" plus two empty lines, 52 in all.
    return {
        {"PARTNO_", E::Utf8Bom, column("PARTNO_", {"10000", "163489", "8100554", "9997"})},
        {"PARTNO_EU", E::Utf8Bom, column("PARTNO_", {"163489", "9997"})},
        {"PARTNO_US", E::Utf8Bom, column("PARTNO_", {"10000", "8100554", "9997"})},
        {"ProgramStrings", E::Utf8Bom, {"English", "EN", "4", "Deutsch", "DE", "3"}},
        {"HASACC_", E::Utf8Bom, column("HASACC_", {"", ";0;1;", "", ""})},
        {"BNN_ID", E::Utf8Bom, {"0010", "0220"}},
        {"TYPE_", E::Utf8Bom,
            column("TYPE_", {"RDT-24DC/AC", "KVRA-32-100-KXVA-N3", "LMWP-GF-10-10-K-A", "PLM-32-    -KXV-A"})},
        {"PACKINGUNIT_", E::Utf8Bom, column("PACKINGUNIT_", {"1", "10", "1", "1"})},
        {"SORTTYPE_", E::Utf8Bom, column("SORTTYPE_", {"3", "1", "2", "4"})},
        {"BTN_", E::Utf8Bom, column("BTN_", {"", "", "F", "X"})},
        {"PIC_", E::Utf8Bom, column("PIC_", QStringList(4, QString(32, QLatin1Char('A'))))},
        {"SIG_", E::Utf8Bom, column("SIG_", QStringList(4, QString(32, QLatin1Char('B'))))},
        {"SYM_", E::Utf8Bom, column("SYM_", {"12345678", "", "", "87654321"})},
        {"XYNO_", E::Utf8Bom, column("XYNO_", {"0010", "0220", "0010", "9999"})},
        {"TREENODES_", E::Utf8Bom, {"1;0;X", "2;1; "}},
        {"NodeNames", E::Utf8Bom, QStringList(56, QStringLiteral("Node"))},
        {"TreeNode1", E::Utf8Bom, {"1", "1", "1", "1"}},
        {"TreeNode2", E::Utf8Bom, {"2", "", "2", ""}},
        {"TreeNode3", E::Utf8Bom, {"", "", "", ""}},
        {"TreeNode4", E::Utf8Bom, {"", "", "", ""}},
        {"TreeNode5", E::Utf8Bom, {"", "", "", ""}},
        {"PartNoDrillTemplate", E::Ansi, {"163489"}},
        {"PartNoIDCodeTool", E::Utf8Bom, {"8100554"}},
        {"RelDataSheet", E::Ansi, {"564212", "10000"}},
        {"OUTDATED_CAD", E::Utf8Bom, {"9997"}},
        {"PRICEUSERS", E::Utf8Bom, {"JDOE"}},
        {"PartNo_AppDepot", E::Ansi, {"163489"}},
        {"LFP_EMEA", E::Ansi, {"10000"}},
        {"LFP_NAM", E::Ansi, {"10000", "9997"}},
        {"LFP_GCN", E::Ansi, {"163489"}},
        {"LFP_DACH", E::Ansi, {"10000"}},
        {"LFP_NAS", E::Ansi, {"9997"}},
        {"LFP_SEA", E::Ansi, {"8100554"}},
        {"LFP_IN", E::Ansi, {"163489"}},
        {"LFP_SAM", E::Ansi, {"10000"}},
        {"ZweiZeiligerIDCode", E::Ansi, {"564212"}},
        {"LBStartIDCode", E::Ansi, {"03", "YX"}},
        {"Strings_ET", E::Utf8Bom, {"Silinder", "Klapp", ""}},
        {"Strings_CA", E::Utf8Bom, {"Cilindre", "V\u00e0lvula", ""}},
        {"ProductStrings", E::Utf8Bom, QStringList(50, QStringLiteral("Cylinder")) + QStringList {"", ""}},
        {"OUTDATEDPRODUCTS", E::Utf16LeBom, {"555;ABC-1;Cylinder", "X557A;ABC-2;Valve \u00d8 8"}},
        {"UNITID", E::Utf8Bom, {"UNITID_", "mm", "\""}},
        {"VALMAX", E::Utf8Bom, {"VALMAX_", "500", "19.5"}},
        {"VALMIN", E::Utf8Bom, {"VALMIN_", "1", "0.5"}},
        {"X_PARTNO", E::Utf8Bom, {"PARTNO_", "9997", "10000"}},
    };
}

// Writes the fixture catalogue into folder as "<name>.txt", leaving out the tables named in skip.
inline bool WriteFixtureCatalogue(const QString& folder, const QStringList& skip = {})
{
    // The result of mkpath is not checked. A folder that cannot be made shows up as a failed open
    // below.
    QDir().mkpath(folder);
    for (const FixtureTable& table : FixtureCatalogueTables()) {
        // Matches the table name exactly and case-sensitively, without the ".txt" ending.
        if (skip.contains(table.name))
            continue;
        // For example, the table PARTNO_EU becomes PARTNO_EU.txt. WriteOnly truncates any file
        // already there.
        QFile file(QDir(folder).filePath(table.name + QStringLiteral(".txt")));
        const QByteArray bytes = EncodeFixtureTable(table.encoding, table.lines);
        // Stops at the first table that cannot be written fully, and the files written before it
        // stay on disk.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

} // namespace pardex::test
