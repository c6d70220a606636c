/*
 * Tests the free functions that paint and filter result-list rows. CellBackground and CellText
 * take a cell's colour and text from a record and a paint context, RowPasses and AnyFilterActive
 * apply a ListFilters to one record, and RowPredicate applies the same filters while walking a
 * whole ProductList. Every record starts from Row, which fixes the part number and a
 * length-template type code, so each case differs only in the fields under test. The list test
 * uses RowPasses as the reference that RowPredicate must agree with on every row.
 */
#include "search/ResultList.h"

#include "catalogue/CustomerDataSource.h"

#include <gtest/gtest.h>

namespace pardex {
namespace {

// Only OrderKind and RowClass vary between cases; they are the fields that decide the colours
// below. The default class "W" is not the core-range class "A".
ProductRecord Row(QString kind, QString rowClass = QStringLiteral("W"))
{
    ProductRecord r;
    r.PartNo = QStringLiteral("163489");
    r.TypeCode = QStringLiteral("PLM-32-    -KXV-A");
    r.OrderKind = std::move(kind);
    r.RowClass = std::move(rowClass);
    return r;
}

TEST(ResultList, CellColoursByKindCoreRangeAndHeader)
{
    struct Case {
        const char* name;
        ProductRecord row;
        QColor background;
        QColor marker;
    };
    ProductRecord header = Row(QString());
    header.IsGroupHeader = true;
    // Column 1 shows the row background and column 0 the marker; an empty QColor, as for kind
    // "HGO", means the row has no background of its own.
    const Case cases[] = {
        {"ordinary", Row(QStringLiteral("HGO")), QColor(), RowColours::MarkerOrdinary},
        {"configurable", Row(QStringLiteral("F")), RowColours::Configurable, RowColours::MarkerConfigurable},
        {"length", Row(QStringLiteral("X")), RowColours::LengthConfigured, RowColours::MarkerLength},
        {"outdated", Row(QStringLiteral("O")), RowColours::OutdatedBackground, RowColours::OutdatedMarker},
        // Core range overrides the kind background; the kind marker still wins in column 0.
        {"core F", Row(QStringLiteral("F"), QStringLiteral("A")), RowColours::CoreRange,
            RowColours::MarkerConfigurable},
        {"core", Row(QString(), QStringLiteral("A")), RowColours::CoreRange, RowColours::MarkerCoreRange},
        {"header", header, RowColours::GroupHeader, RowColours::MarkerGroupHeader},
    };
    for (const Case& c : cases) {
        // Names the case in any failure message, since the loop checks two columns per case.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CellBackground(c.row, 1, {}), c.background);
        EXPECT_EQ(CellBackground(c.row, 0, {}), c.marker);
    }
}

TEST(ResultList, CustomerKeyRowsTakeTheLegendColours)
{
    CustomerSearchKeys keys;
    AddSearchKey key;
    key.PartNo = QStringLiteral("163489");
    key.SearchKey = QStringLiteral("C-100");
    keys.Keys.append(key);
    RowPaintContext context;
    context.SearchKeys = &keys;
    // The record's part number equals the key's, so the row takes the keys' legend colours:
    // BackColour in column 2 and Colour in the marker column 0.
    const ProductRecord r = Row(QString());
    EXPECT_EQ(CellBackground(r, 2, context), keys.BackColour);
    EXPECT_EQ(CellBackground(r, 0, context), keys.Colour);
    // With ShowFastType on and the key's Id1 equal to the row's type code, column 2 shows the
    // customer search key.
    keys.ShowFastType = true;
    keys.Keys[0].Id1 = r.TypeCode;
    EXPECT_EQ(CellText(r, 2, context), QStringLiteral("C-100"));
}

TEST(ResultList, RowPassesCombinesTheFilters)
{
    ListFilters f;
    ProductRecord r = Row(QString(), QStringLiteral("A"));
    EXPECT_TRUE(RowPasses(r, f, nullptr));
    // "?" takes exactly one character, so "*KXV?A" matches "...-KXV-A" through its "-", but not
    // "PLM-32-KXVA", where nothing stands between KXV and A.
    f.FilterByType = {QStringLiteral("*KXV?A"), true};
    EXPECT_TRUE(RowPasses(r, f, nullptr));
    r.TypeCode = QStringLiteral("PLM-32-KXVA");
    EXPECT_FALSE(RowPasses(r, f, nullptr));
    f.FilterByType.On = false;
    f.BtnFilterCoreRange = true;
    EXPECT_TRUE(RowPasses(r, f, nullptr));
    f.BtnFilterByAddSearchKey = true;
    // With no customer keys given, the add-search-key button lets this row through no longer.
    EXPECT_FALSE(RowPasses(r, f, nullptr)); // no customer keys loaded
    EXPECT_TRUE(AnyFilterActive(f));
}

// The walks over the list first look for the type filter's longest plain run in the list's
// type-code bytes and decide ASCII type codes on those bytes; every row must come out as the test
// on its record decides it, whatever the pattern and the text.
TEST(ResultList, TypeFilterOverTheListAgreesWithTheRecordTest)
{
    // Type codes where a byte search could disagree with the record test: lower case, repeated
    // runs, letters beyond ASCII, sharp s against "SS", wildcard characters inside the text, NUL
    // and control characters, and an empty code.
    const QStringList typeCodes = {
        QStringLiteral("PLM-32-KXVA"),
        QStringLiteral("PLM-32-    -KXV-A"),
        QStringLiteral("KVRA-32-100-KXVA-N3"),
        QStringLiteral("KVRA-32-10-KXV"),
        QStringLiteral("KXV-A"),
        QStringLiteral("kxv-a"),
        QStringLiteral("KXVKXV-A"),
        QStringLiteral(u"\u00C4KXV-A"),
        QStringLiteral(u"KXV\u00C4A"),
        QStringLiteral(u"\u0100BC"),
        QStringLiteral(u"\u0180BC"),
        QStringLiteral(u"\u01C4KXV"), // folds onto the byte of "\u00C4"
        QStringLiteral(u"\u00DF"),
        QStringLiteral("STRASSE"),
        QStringLiteral("A*B?C"),
        QStringLiteral("AXXB"),
        QStringLiteral("ABAB"),
        QStringLiteral("AAB"),
        QString(QChar(0)) + QStringLiteral("KXV-A"),
        QStringLiteral("\x01KXV-A"),
        QString(),
    };
    // Patterns range from no plain run (empty, "*", "?") to a wholly plain one, with leading,
    // trailing and repeated wildcards.
    const char16_t* patterns[]
        = {u"*KXV?A", u"KXV", u"kxv", u"?", u"*", u"**", u"", u"A*B", u"A?B", u"*A", u"A*", u"KXV*A*", u"\u00DF", u"SS",
            u"\u00E4", u"\u0100", u"A*B?C", u"ABAB", u"?XV", u"XV?A*N3", u"AB", u"KXV-A", u"X-", u"A?"};

    ProductList list;
    qint32 sortKey = 0;
    for (const QString& typeCode : typeCodes) {
        // Row class alternates between "A" and "W" and the description between "Cylinder" and
        // "Valve", so the designation and core-range filters below cut other rows than the type
        // filter does.
        ProductRecord r = Row(QString(), sortKey % 2 ? QStringLiteral("A") : QStringLiteral("W"));
        r.TypeCode = typeCode;
        r.Description = sortKey % 3 ? QStringLiteral("Cylinder") : QStringLiteral("Valve");
        r.SortKey = ++sortKey;
        list.AppendRow(r);
    }
    for (const char16_t* pattern : patterns) {
        ListFilters f;
        f.FilterByType = {QString::fromUtf16(pattern), true};
        // others is 0 for the type filter alone, 1 to add the designation filter and 2 to add the
        // core-range button.
        for (const int others : {0, 1, 2}) {
            f.FilterByDesignation = {QStringLiteral("CYL"), others == 1};
            f.BtnFilterCoreRange = others == 2;
            const RowPredicate overList(f, nullptr, list);
            for (const RowId row : list.TopLevelRows()) {
                EXPECT_EQ(overList(list, row), RowPasses(list.Record(row), f, nullptr))
                    << QString::fromUtf16(pattern).toStdString() << " on " << list.Record(row).TypeCode.toStdString()
                    << " others " << others;
            }
        }
    }

    // A changed type code is looked for anew.
    const RowId row = list.TopLevelRows().front();
    ListFilters f;
    f.FilterByType = {QStringLiteral("NEW-1"), true};
    // Each predicate is built after the change it must see; the second one follows
    // MarkRecordsChanged and must match the renamed row.
    EXPECT_FALSE(RowPredicate(f, nullptr, list)(list, row));
    list.Record(row).TypeCode = QStringLiteral("NEW-1");
    list.MarkRecordsChanged();
    EXPECT_TRUE(RowPredicate(f, nullptr, list)(list, row));
}

TEST(ResultList, ZoomLabelAndFontSizes)
{
    // The labels fit position 12 as 100%: 18 gives 150% and 6 gives 50%.
    EXPECT_EQ(SetZoom(18).LabelZoom, QStringLiteral("150%"));
    EXPECT_EQ(SetZoom(6).LabelZoom, QStringLiteral("50%"));
    EXPECT_EQ(SetZoom(12).TreeFontSize, 11);
    // A position beyond the range ends up at ZoomMaximum.
    EXPECT_EQ(SetZoom(40).Position, ZoomMaximum);
    EXPECT_EQ(ZoomRowHeight(16), 18);
}

} // namespace
} // namespace pardex
