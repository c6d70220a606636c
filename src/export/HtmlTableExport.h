#pragma once
// "Copy all items": a parts list as an HTML table with pictures, links and icons, and beside it
// the same table as tab-separated text (each value followed by a TAB, each row ending in CR LF).
//
// Every text from a list, the catalogue, a customer file or a service is HTML-escaped, and only
// http and https addresses become links or pictures; any other address (javascript:, file:, …)
// is written as text, or left out where it would only be an address.

#include "export/ExportLines.h"

#include <QString>

namespace pardex {

struct HtmlTable {
    QString HtmlText;
    QString PlainText;
};

// The HTML table of list with the options of input (the lines all, or the selected ones with
// SelItemsOnly). The data-sheet values are collected only for lists of fewer than 100 lines.
HtmlTable BuildHtmlTable(const PartsList& list, const ExportInput& input);

// The address of the add-everything-to-basket link under the table: the basket base +
// "/addtobasket/wrap?" + "&m_i=PartNo&q_i=quantity" per exported line i (its position in the whole
// list), ID codes for kind "F" and the length for kind "X", + the tracking suffix. Values are
// percent-encoded.
QString WholeListBasketLink(const PartsList& list, const ExportInput& input);

// The subject of the mail or document the table is handed to: the number of selected lines when
// only those were exported, else the list's tab caption.
QString HtmlTableSubject(const PartsList& list, const ExportOptions& options, const QString& tabCaption);

} // namespace pardex
