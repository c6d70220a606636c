#pragma once
// The short copy commands of the part-number, type-code and description labels and of the copy
// drop-down, and the two flags that mark a clipboard change as the program's own, so that the
// clipboard monitor does not take it for new input.

#include "base/ClipboardFlags.h"
#include "services/WebServices.h"

#include <QString>

namespace pardex {

// What the short copies read of the detail view.
struct CopySource {
    QString PartNo; // LabelPartNo
    QString TypeCode; // LabelTypeCode
    QString Description; // LabelDESCRIPTION
    QString PackagingUnit; // packaging unit of the focused row
    QString EditID1;
    QString EditID2;
    bool EditID2Visible = false;
};

// The code of the product: EditID1 + TAB + EditID2 while EditID2 is visible; otherwise EditID1
// when it is longer than the type code, else the type code.
QString ProductCode(const CopySource& source);

enum class CopyCommand {
    PartNo, // CopyPartNoToClipboard
    PartNoAndType, // CopyPartNoandTypeToClipboard
    TypeAndPartNo, // CopyTypeAndPartNoToClipboard
    PartNoAndTypeAndRest, // CopyPartNoAndTypeAndRestToClipboard
    PartNoAndTypeAndRestAndPU, // CopyPartNoAndTypeAndRestAndPUToClipboard
    TypeAndPartNoAndRest, // CopyTypeAndPartNoAndRestToClipboard
    DescrAndPartNoAndType, // CopyDescrAndPartNoAndTypeToClipboard
    DescrAndTypeAndPartNo, // CopyDescrAndTypeAndPartNoToClipboard
};

// The fields of the command joined by TAB.
QString CopyText(CopyCommand command, const CopySource& source);

// Whether the copy is marked as the program's own: every copy except the three- and four-field
// ones while EditID2 is visible.
bool IsOwnCopy(CopyCommand command, const CopySource& source);

// "Copy all" with one row and text selected in EditID1 (or in a visible EditID2): the selected
// texts of both boxes, joined, as plain text; empty when nothing is selected there (the summary is
// copied then).
QString SelectedBoxesText(const QString& selected1, const QString& selected2, bool id2Visible);

// CopyQuickDataSheet1 … 5 (line 1 … 5): name + " : " + value; empty for a line out of range.
QString QuickDataSheetLine(const TopFeatures& features, int line);
// CopyQuickDataSheetAll: every line with a name as name + " : " + value + CRLF.
QString QuickDataSheetAll(const TopFeatures& features);

// The own-copy and own-change flags that the clipboard monitor reads: the copy functions set them
// (BeginOwnCopy/EndOwnCopy around a short copy, MarkOwnChange for the HTML copies), the monitor
// clears the own-change flag when it has seen the change.
using ClipboardMarks = SimpleClipboardFlags;

} // namespace pardex
