#pragma once
// "Copy all" for one product: the summary header (PrepareHeaderForClipboard), the summary in plain
// text and HTML (ComposeSummary, plain or bordered for mail programs that need borders) and the
// text of the link-menu items (ShareLink). Every value placed into HTML is escaped and only web
// addresses become links.

#include "handover/ExportFormMulit.h"
#include "services/WebServices.h"

#include <QString>

#include <array>

namespace pardex {

// One link of the product with the caption the detail view shows for it; an empty address means
// the product has no such link.
struct SummaryLink {
    QString Caption;
    QString Url;
};

struct SummaryField {
    QString Title;
    QString Value;
};

// What the summary reads of the detail view, the link builder and the services.
struct SummaryProduct {
    QString SiteBase; // "https://www.host/"
    QString PartNo; // LabelPartNo
    QString TypeCode; // LabelTypeCode
    QString Description; // LabelDESCRIPTION
    QString Kind; // order kind of the row
    QString EditID1;
    QString EditID2;
    bool EditID2Visible = false;
    QString TypeCodeWithLength; // kind "X": the type code with the length built in
    QString ProductPageLink; // LabelSearch
    bool Star = false; // the core-range star is shown
    QString PhotoId;
    QString SymbolId;
    QString PartNoCaption; // header of the part-number column
    QString PackagingUnitCaption;
    QString Quantity; // the quantity box
    std::array<SummaryField, 9> AddInfo {}; // a column is defined when its title is not empty
    bool CustomerKeySelected = false;
    SummaryField CustomerNumber;
    TopFeatures Features {};
    SummaryLink Documentation, Manual, DataSheet, RelDataSheet, Eplan, Accessories, Cad, SpareParts, Basket;
    bool RelDataSheetToolbarVisible = false;
    bool BasketButtonVisible = false;
};

// The two output buffers.
struct SummaryBuffers {
    QString Text; // lines end with CRLF
    QString Html;
};

// The summary font.
inline constexpr const char* SummaryFont = "<font size=\"3\" face=\"Arial,Geneva,Helvetica,sans-serif\">";

// Icon address: SiteBase + "cat/de_de/images/icons/" + file.
QString IconAddress(const QString& siteBase, const QString& iconFile);

// AddLine: text (and " --> " + link) into the text buffer; the text, linked when there is a web
// link, and the icon into the HTML buffer, then "<br>".
void AddSummaryLine(SummaryBuffers& out, const QString& siteBase, const QString& text, const QString& link = {},
    const QString& icon = {});

// The header: description line, the type-code lines in bold and the part number with the star icon.
void PrepareHeaderForClipboard(const SummaryProduct& p, SummaryBuffers& out);

// The whole "Copy all" text of one product; bordered: the layout of the TRS_Copy setting.
SummaryBuffers ComposeSummary(const SummaryProduct& p, const ExportFormMulit& options, bool bordered);

// The text of a link-menu item: the summary font, the header (withHeader), "Language: " + the
// current language name (languageWord in the current language), the title linked to url and the
// extra line when given.
SummaryBuffers ShareLinkText(const SummaryProduct& p, bool withHeader, const QString& languageWord,
    const QString& languageName, const QString& title, const QString& url, const QString& extra = {});

} // namespace pardex
