/*
 * Applies a customer search key chosen by index. It first searches the key's part number. If that
 * fails, it puts a type code into EditID1 and stops. Otherwise it fills the input boxes from the
 * key and, for a focused "F" row, runs a second search with the ID code or type code.
 */
#include "search/SearchKeySelection.h"

#include "catalogue/CustomerDataSource.h"
#include "search/SearchDriver.h"
#include "search/TextOps.h"

namespace pardex {

bool SelectSearchKey(
    SearchDriver& driver, const CustomerSearchKeys& keys, qsizetype index, const QString& shownTypeCode)
{
    if (index < 0 || index >= keys.Keys.size())
        return false;
    const AddSearchKey key = keys.Keys[index]; // a copy: the searches below may not touch the list
    ProductSearch& search = driver.Search();
    SearchInputs& in = driver.Inputs();
    if (!search.FindInProductList(key.PartNo, false, true)) {
        in.EditID1 = key.Id1.isEmpty() ? shownTypeCode : key.Id1;
        search.ShowSelectedProduct(true);
        return false;
    }
    in.EditID1 = key.Id1;
    in.EditID2 = key.Id2;
    in.Edit_X = LengthFromTypeCode(key.Id1);
    ProductList& list = search.List();
    const RowId focused = list.FocusedRow();
    // The focused row is deselected before the second search. Id2 decides whether the joined ID
    // code or Id1 alone is searched.
    if (focused != NoRow && list.Record(focused).OrderKind == u"F") {
        list.SetSelected(focused, false);
        if (!key.Id2.isEmpty())
            driver.SearchIdCode(key.Id1 + u'|' + key.Id2);
        else
            search.FindInProductList(key.Id1, false, true);
    }
    search.ShowSelectedProduct(true);
    return true;
}

} // namespace pardex
