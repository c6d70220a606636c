#pragma once
// Selecting a customer search key in the customer-number box (CustNoCB): the key's product is
// found and the input boxes take the type code or ID code the key stands for.

#include <QString>

namespace pardex {

struct CustomerSearchKeys;
class SearchDriver;

// SelectSearchKey: finds the key's part number among the rows (from the customer-number box);
// when found, EditID1/EditID2 take the key's Id1/Id2 and Edit_X the length of Id1, and for a
// configurable product ("F") the key's ID code (Id1 | Id2) or type code is searched as well.
// When the part number is not found, EditID1 takes Id1, or shownTypeCode (the detail view's type
// code) when Id1 is empty. The detail view is refreshed either way. Returns whether the key's
// product was found; false for an index outside the key list (nothing changes then).
bool SelectSearchKey(
    SearchDriver& driver, const CustomerSearchKeys& keys, qsizetype index, const QString& shownTypeCode = QString());

} // namespace pardex
