/*
 * Builds in code the four-line list that the every-rule test data files hold, and turns a
 * hand-written text description into the binary stream those files use, so tests have both an
 * expected list and expected bytes. PartsListDataPath and ReadDataFile locate and load files under
 * the test data folder. StreamFromDescription reads one such file line by line and appends
 * four-byte little-endian integers, single bytes and length-prefixed UTF-8 strings. MakeLine fills
 * a line from cell/value pairs, and EveryRuleList uses it for all four lines.
 */
#pragma once
// The four-line list of tests/data/partslist/every-rule.*: the same list built in code, and the
// reader of the hand-written stream description every-rule.PX+.txt.

#include "partslist/PartsLists.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

namespace pardex::test {

inline QString PartsListDataPath(const QString& name)
{
    // PARDEX_TEST_DATA_DIR must be a string literal, since it is pasted together with
    // "/partslist/" at compile time.
    return QStringLiteral(PARDEX_TEST_DATA_DIR "/partslist/") + name;
}

inline QByteArray ReadDataFile(const QString& name)
{
    QFile file(PartsListDataPath(name));
    // EXPECT rather than ASSERT: a missing file records a failure and the function returns empty
    // bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// Turns the description ("int N", "byte N", "str N "text"", "#" comments) into the stream bytes.
// A count that does not match its text fails the test.
inline QByteArray StreamFromDescription(const QString& name)
{
    const QString text = QString::fromUtf8(ReadDataFile(name));
    // Matches a count and a quoted text in which a backslash escapes the next character; the
    // static object compiles the pattern once.
    static const QRegularExpression str(QString::fromLatin1("^str (\\d+) \"((?:[^\"\\\\]|\\\\.)*)\"$"));
    QByteArray bytes;
    auto appendInt = [&](qint32 value) {
        char b[4];
        // Each integer becomes four little-endian bytes, e.g. 300 is written as 2C 01 00 00.
        qToLittleEndian(value, b);
        bytes.append(b, 4);
    };
    for (const QString& raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(QLatin1String("int "))) {
            appendInt(line.mid(4).toInt());
        } else if (line.startsWith(QLatin1String("byte "))) {
            bytes.append(char(line.mid(5).toInt()));
        } else if (const QRegularExpressionMatch m = str.match(line); m.hasMatch()) {
            QString value = m.captured(2);
            // Unescapes \" before \\, so the description text a\"b becomes a"b.
            value.replace(QLatin1String("\\\""), QLatin1String("\""))
                .replace(QLatin1String("\\\\"), QLatin1String("\\"));
            const QByteArray utf8 = value.toUtf8();
            // The count is compared with the UTF-8 byte length, not the character count: "ö"
            // counts as two.
            EXPECT_EQ(m.captured(1).toInt(), utf8.size()) << "count of " << line.toStdString();
            // A string is written as its four-byte length followed by its UTF-8 bytes, with no
            // terminator.
            appendInt(qint32(utf8.size()));
            bytes.append(utf8);
        } else {
            ADD_FAILURE() << "unreadable description line: " << line.toStdString();
        }
    }
    return bytes;
}

// Sets only the listed cells; the others keep their default value, and links default to an empty
// struct.
inline PartsListLine MakeLine(
    const QString& quantity, std::initializer_list<std::pair<PartsListCell, QString>> cells, TOnlineLinks links = {})
{
    PartsListLine line;
    line.Quantity = quantity;
    for (const auto& [cell, value] : cells)
        line[cell] = value;
    line.Links = std::move(links);
    return line;
}

// The list as it is after reading the stream without customer data: "#" numbered, DelTime and
// additional information empty.
inline PartsList EveryRuleList()
{
    using C = PartsListCell;
    PartsList list;
    list.Name = QStringLiteral("every-rule");
    list.Lines = {
        MakeLine(QStringLiteral("3"),
            {{C::PartNo, "163489"}, {C::Type, "KVRA-32-100-KXVA-N3"}, {C::Designation, "Standard cylinder"},
                {C::ID1, "KVRA-32-100-KXVA-N3"}, {C::Remarks, QString::fromUtf8("Prüfung: ölfrei ✓")}, {C::PU, "1"},
                {C::Number, "1"}},
            {QString(), false, ColourFromRgb(0xF2, 0xF8, 0xFC)}),
        MakeLine(QStringLiteral("1"),
            {{C::PartNo, "533099"}, {C::Type, "PLM-32-    -KXV-A"}, {C::Designation, "Rodless linear drive"},
                {C::ID1, "PLM-32-120-KXV-A"}, {C::Stroke, "120"}, {C::PU, "1"}, {C::Number, "2"}},
            {QString(), false, ColourFromRgb(0xFF, 0xF7, 0xF0)}),
        MakeLine(QStringLiteral("2"),
            {{C::PartNo, "560000"}, {C::Type, "VTUG-10-\"S\""},
                {C::Designation, QString::fromUtf8("Valve terminal [Bürkert]")}, {C::ID1, "VTUG-10-VRPT"},
                {C::ID2, "12M&S<2>"}, {C::CustPartNo, "K-4711, rev \"B\""}, {C::PU, "10"}, {C::Number, "3"}},
            {QString(), false, ColourFromRgb(0xF0, 0xFF, 0xF7)}),
        MakeLine(QStringLiteral("1"),
            {{C::PartNo, "=SUM(A1)"}, {C::Type, "=SUM(A1)"}, {C::ID1, "=SUM(A1)"}, {C::Number, "4"}},
            {QStringLiteral("https://example.com/a?b=1&c=2"), true, ColourWhite}),
    };
    // Twenty-one widths; the crash-safe test changes index 20.
    list.ColumnWidths = {40, 60, 120, 200, 120, 60, 50, 100, 80, 81, 82, 83, 30, 84, 85, 86, 87, 88, 89, 90, 25};
    return list;
}

} // namespace pardex::test
