#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

namespace pardex {

// The nine additional-information values of a row. Most rows of most installations carry none, so
// the values live in one shared block that exists only once a value is set; copies of a row share
// it until one of them changes a value.
class AddInfoValues {
public:
    static constexpr int Count = 9;

    // Value of additional-information column index + 1 (index 0 … 8); empty when unset.
    const QString& operator[](int index) const;
    void Set(int index, QString value);
    // Replaces all nine values; stores nothing when all are empty.
    void SetAll(std::array<QString, 9> values);
    // True while no value has been set.
    bool IsEmpty() const { return !m_values; }

    friend bool operator==(const AddInfoValues& a, const AddInfoValues& b);

private:
    std::shared_ptr<const std::array<QString, Count>> m_values;
};

// The data of one row of the product list. Field order and meaning follow the product model: one
// record per catalogue product, customer search-key row, additional product, outdated product,
// accessory placeholder and (filled on expansion) group-header and accessory row.
//
// Strings taken from catalogue tables share their text with the table (implicit sharing), so a
// record costs its fixed size and next to nothing on the heap.
struct ProductRecord {
    bool HasAccessories = false; // the row carries one child so that it can be expanded
    QString PartNo;
    QString TypeCode;
    QString PackingUnit;
    qint32 SortKey = 0; // ascending presentation order
    QString PicId;
    QString SigId;
    QString SymId;
    QString OrderKind; // "", "X", "F", "HGO", "FDT"; "A" additional, "O" outdated, "T" fast-type key row
    QString DescCode; // key into BNN_ID; for additional products their accessory list
    QString RowClass; // one letter selecting colour and legend: "W", "A", "X", "F", "C", "Z", "Y", …
    QString Description;
    QString Extra; // free text of an additional product
    QByteArray DocRef; // reference into the document archive (single-byte text)
    bool IsGroupHeader = false; // group title row inserted by an expansion
    bool IsAccessoryRow = false; // accessory or spare-part row inserted by an expansion
    // Tree node numbers of the product's places in the product tree; TreePath[0] is level 1.
    std::array<qint16, 10> TreePath {};
    AddInfoValues AddInfo; // AddInfo[i - 1] is additional information i
    // Membership in product filter 1 … 9; InFilter[i - 1] is filter i.
    std::array<bool, 9> InFilter {};

    // True when the record carries either expansion flag; scans of the list skip such rows.
    bool IsExpansionRow() const { return IsGroupHeader || IsAccessoryRow; }

    friend bool operator==(const ProductRecord&, const ProductRecord&) = default;
};

// Tree node number of the outdated-products node; level 1 of every outdated row.
inline constexpr qint16 OutdatedProductsNodeId = 9999;

} // namespace pardex
