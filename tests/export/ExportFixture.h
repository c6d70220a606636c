#pragma once
// A small product list, link context and parts list that together use every rule of the exports:
// a catalogue product with pictures, a configurable product with ID codes, an X-length product, an
// additional product with its own (unsafe) link, a line whose part number finds nothing, values that
// look like formulas or markup, and additional information that is restricted or lists alternatives.

#include "catalogue/ProductList.h"
#include "catalogue/ProductRecord.h"
#include "detail/LinkBuilder.h"
#include "export/ExportLines.h"
#include "partslist/PartsLists.h"

namespace pardex::test {

inline ProductRecord Product(const char* partNo, const char* type, const char* kind, const char* pic = "",
    const char* sig = "", const char* sym = "")
{
    ProductRecord r;
    r.PartNo = QString::fromUtf8(partNo);
    r.TypeCode = QString::fromUtf8(type);
    r.OrderKind = QString::fromUtf8(kind);
    r.PicId = QString::fromUtf8(pic);
    r.SigId = QString::fromUtf8(sig);
    r.SymId = QString::fromUtf8(sym);
    return r;
}

inline void FillProducts(ProductList& list)
{
    list.AppendRow(Product("163489", "KVRA-32-100", "", "P1A2", "S1A2", "1002"));
    list.AppendRow(Product("560000", "VTUG-10", "F", "", "S3B4", "1004"));
    list.AppendRow(Product("533099", "PLM-32", "X", "", "", ""));
    list.AppendRow(Product("990000103", "OWN-1", "A", "", "", ""));
}

inline LinkContext TestLinkContext()
{
    LinkContext c;
    c.SiteBase = QStringLiteral("https://www.orvex.example/");
    c.LocaleCode = QStringLiteral("en-gb_gb");
    c.CountryLanguagePath = QStringLiteral("gb/en");
    c.LegacyLanguageCode = QStringLiteral("engb");
    c.InternalLocale = QStringLiteral("en_gb");
    c.NewSite = true;
    c.EplanPortalBase = QStringLiteral("https://eplan.example/");
    return c;
}

inline PartsListLine Line(const char* quantity, std::initializer_list<std::pair<PartsListCell, const char*>> cells,
    ColourValue colour = ColourWhite, bool ownLink = false, const char* link = "")
{
    PartsListLine line;
    line.Quantity = QString::fromUtf8(quantity);
    for (const auto& [cell, value] : cells)
        line[cell] = QString::fromUtf8(value);
    line.Links.Colour = colour;
    line.Links.UseOwnLink = ownLink;
    line.Links.Link = QString::fromUtf8(link);
    return line;
}

// Five lines; padded to `count` lines with copies of the first when asked.
inline PartsList EveryRuleExportList(int count = 5)
{
    using C = PartsListCell;
    PartsList list;
    list.Name = QStringLiteral("Line A/B: \"test\"");
    list.Lines = {
        Line("3",
            {{C::PartNo, "163489"}, {C::Type, "KVRA-32-100"}, {C::Designation, "Cylinder <b>&"},
                {C::ID1, "KVRA-32-100"}, {C::DelTime, "01.02.2024"}, {C::AddInfo, "stock 5"},
                {PartsListCell(13), "https://alt.example/163490;163491"}},
            ColourFromRgb(0xF2, 0xF8, 0xFC)),
        Line("1",
            {{C::PartNo, "560000"}, {C::Type, "VTUG-10"}, {C::Designation, "Valve terminal"}, {C::ID1, "VTUG-10-VRPT"},
                {C::ID2, "12M&S"}, {C::AddInfo, "stock 7"}},
            ColourFromRgb(0xF0, 0xFF, 0xF7)),
        Line("2",
            {{C::PartNo, "533099"}, {C::Type, "PLM-32"}, {C::ID1, "PLM-32-120"}, {C::Stroke, "120"},
                {C::Remarks, "=SUM(A1)"}},
            ColourFromRgb(0xFF, 0xF7, 0xF0)),
        Line("1", {{C::PartNo, "990000103"}, {C::Type, "OWN-1"}, {C::ID1, "OWN-1"}}, ColourWhite, true,
            "javascript:alert(1)"),
        Line("4", {{C::PartNo, "777777"}, {C::Type, "GONE"}, {C::ID1, "GONE"}}, ColourFromRgb(0xFF, 0xEB, 0xF3), true,
            "https://own.example/p?a=1&b=2"),
    };
    while (list.Lines.size() < count)
        list.Lines.append(list.Lines.first());
    list.Lines.resize(count);
    return list;
}

// Additional information 1 restricted, 4 with alternatives.
inline AddInfoExportRules TestAddInfoRules()
{
    AddInfoExportRules rules;
    rules[0] = {true, true, false};
    rules[3] = {true, false, true};
    return rules;
}

inline TopFeatures TestFeatures(const QString& partNo)
{
    TopFeatures f;
    if (partNo == QLatin1String("163489")) {
        f[0] = {QStringLiteral("Stroke"), QStringLiteral("100 mm")};
        f[1] = {QStringLiteral("Bore"), QStringLiteral("32 mm")};
    } else if (partNo == QLatin1String("560000")) {
        f[0] = {QStringLiteral("Flow"), QStringLiteral("300 l/min")};
        f[1] = {QStringLiteral("Stroke"), QStringLiteral("n/a")};
    }
    return f;
}

} // namespace pardex::test
