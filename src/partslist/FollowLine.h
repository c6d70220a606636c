#pragma once
// Following a line: when a single line of the current list becomes selected, the main window
// searches that line's product. The main window's state implements LineSearchTarget; the order
// of the searches and what is handed back live here.

#include "partslist/PartsLists.h"

namespace pardex {

// What the main window offers to find a line's product. Each search returns true when it found
// and focused a product.
class LineSearchTarget {
public:
    virtual ~LineSearchTarget() = default;
    virtual void ClearProductSelection() = 0;
    // An ID code of two parts (first "|" second) or of one part (second empty).
    virtual bool SearchIdCode(const QString& first, const QString& second) = 0;
    // True when text is an app-store product; the app-store button then shows it.
    virtual bool SearchAppStoreProduct(const QString& text) = 0;
    virtual bool SearchType(const QString& typeCode) = 0;
    // After a product was found: the X-length field, the two ID-code fields, then the detail
    // view is refreshed.
    virtual void TakeLineValues(const QString& stroke, const QString& id1, const QString& id2) = 0;
};

struct FollowLineResult {
    bool Followed = false; // exactly one line was selected, so its product was searched
    bool Found = false;
    // The buttons that need a selection (delete, move first/up/down/last) are enabled exactly
    // while a line is selected.
    bool LineButtonsEnabled = false;
};

// Runs after the selection of the list changed: with exactly one selected line, the main window
// clears its selection and searches, with a non-empty ID2, the ID code ID1 "|" ID2; otherwise
// the app-store product ID1, then the ID code ID1, then the type ID1, then the type Type. When
// found, the window takes Stroke, ID1 and ID2.
FollowLineResult FollowPartsListLine(const PartsList& list, LineSearchTarget& target);

} // namespace pardex
