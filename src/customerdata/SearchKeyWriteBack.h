#pragma once
// What the customer-key dialog (TAdd2AdditionalSearchKeyForm) writes when it ends with OK: the
// key line in "AdditionalSearchkey.txt", the focused product's membership in the editable product
// filters and its values in the editable additional-information columns 1 … 4.
//
// Every file is changed in place: only the lines concerned change, the file keeps its encoding,
// byte-order mark, line breaks and comments, and it is replaced atomically. A step that fails
// (a file that cannot be read, written or encoded, a value the format cannot hold, no line for the
// key being edited) leaves its file byte for byte unchanged and ends the write-back: the later
// steps are not done, the files already saved stay saved. The key list, the combo box and the key
// rows are not rebuilt; a new or changed key takes effect at the next start.

#include "catalogue/CustomerDataSource.h"

#include <QString>

#include <array>
#include <optional>

namespace pardex {

class CustomerData;
struct ProductRecord;

// The only file the dialog writes keys to; a search-key file of another name is left alone, and
// without this file the dialog writes nothing at all.
inline constexpr const char* SearchKeyWriteBackFileName = "AdditionalSearchkey.txt";

// The dialog's boxes when it ends with OK.
struct SearchKeyEdit {
    // The SearchKey of the key selected in CustNoCB when the dialog was opened (editing); nullopt
    // when no key was selected (adding).
    std::optional<QString> EditedKey;
    // The boxes: SearchKey = EditCustPartNo, PartNo = EditOrvexPartNo, Id1 = EditCustID1, Id2 =
    // EditCustID2, DocUrl = EditCustDocURL, PhotoPath = EditPathToPhoto, SymbolPath =
    // EditPathToSymbol, AddInfo1 … AddInfo4 = EditAddInfo1 … EditAddInfo4. They make the key line
    // (an empty SearchKey writes none); AddInfo1 … 4 are also the values written to the editable
    // additional-information columns 1 … 4.
    AddSearchKey Key;
    // Check box Filter i (index i - 1) as the user left it; nullopt for a box not shown.
    std::array<std::optional<bool>, 9> Filters;
};

struct SearchKeyWriteBackResult {
    bool KeyFileWritten = false;
    QList<int> FiltersWritten; // filter numbers 1 … 9 whose file was saved
    QList<int> ColumnsWritten; // additional-information columns 1 … 4 whose file was saved
    // Why the write-back ended early; empty when every step ran. The dialog ends silently either
    // way; this is for diagnostics and tests.
    QString Error;
    QString ErrorFile; // the file the error concerns, without folder

    bool Completed() const { return Error.isEmpty(); }
};

// The dialog as it opens (EditSearchKey, before the user changes anything): what the boxes hold
// and which of them are shown.
struct SearchKeyDialog {
    SearchKeyEdit Edit; // the boxes' contents; nullopt for the filter boxes not shown
    std::array<bool, 4> AddInfoShown {}; // EditAddInfo1 … 4 and their labels
    std::array<bool, 9> FilterShown {}; // Filter1 … 9 and their labels
    bool PicturesShown = false; // the photo and symbol boxes
};

// Prepares the dialog for the focused row. selected is the key selected in CustNoCB (editing), or
// nullptr (adding). configurable / freeLength: the product shows BtnConfigure / Panel_XLength.
// shownPartNo, id1 and id2 fill the read-only boxes EditOrvexPartNo, EditCustID1 and EditCustID2.
// Information box i is shown when column i is loaded and the product is configurable, has a free
// length or the column is editable; filter box i when filter i's button is shown and the filter is
// editable, ticked when the row is in the filter.
SearchKeyDialog PrepareSearchKeyDialog(const CustomerData& data, const ProductRecord& row, const AddSearchKey* selected,
    bool configurable, bool freeLength, const QString& shownPartNo, const QString& id1, const QString& id2 = {});

// The key line "SearchKey=PartNo;Id1;Id2;DocUrl;PhotoPath;SymbolPath;AddInfo1;…;AddInfo4" with
// ";" in AddInfo4 written as "|". Throws ConversionError for a value the line cannot hold: a
// customer number that contains "=", starts with ";" or "[", or a field with ";" or a line break.
QString SearchKeyLine(const AddSearchKey& key);

// Writes the dialog's result back (the OK of EditSearchKey). row is the focused row: its PartNo
// names the product in the filter and additional-information files; its InFilter and AddInfo
// fields take the new states (the caller reports the change of the row to its list), and data's
// additional-information entries the new values.
// Additional information is written only for columns that are loaded and editable ("AllowEdit"),
// filters only for filters whose button is shown and which are editable; a value of an enciphered
// column is enciphered as the column is read. Never throws.
SearchKeyWriteBackResult WriteBackSearchKey(CustomerData& data, const SearchKeyEdit& edit, ProductRecord& row);

} // namespace pardex
