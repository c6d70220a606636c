#pragma once
// How customer data reaches the product model and the product tree. The customer-data readers
// implement CustomerDataSource; the model and the tree only ever talk to this interface, so they
// do not change when a kind of customer file is added or read differently. The base class itself
// is the state without any customer file: every call answers "nothing".

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace pardex {

// One customer search key: a line key=f1;…;f10 of the customer search-key file.
struct AddSearchKey {
    QString PartNo; // f1, the maker's part number
    QString SearchKey; // the customer's number (text before "=")
    QString Id1; // f2, type code or first part of the ID code; may be empty
    QString Id2; // f3, second part of the ID code; may be empty
    QString DocUrl; // f4
    QString PhotoPath; // f5
    QString SymbolPath; // f6
    QString AddInfo1; // f7 … f10: additional information 1 … 4 of the key's rows
    QString AddInfo2;
    QString AddInfo3;
    QString AddInfo4;

    // Id1, followed by " | " and Id2 when Id2 is not empty: the TypeCode of the key's rows.
    QString IdText() const { return Id2.isEmpty() ? Id1 : Id1 + QStringLiteral(" | ") + Id2; }
};

// The loaded customer search-key file: its settings and its keys in the file's sorted order.
struct CustomerSearchKeys {
    QString Description; // "AdditionalSearchDescription": name of tree node 8,500
    bool ShowFastType = false; // "ShowFastType": key rows get OrderKind "T"
    bool ShowInTree = true; // "ShowInTree": the tree gets node 8,500
    QString Documentation; // "Documentation": caption of the documentation button; empty: no button
    QColor Colour {0xFF, 0xFF, 0x00}; // "Color": legend marker, strip of node 8,500
    QColor BackColour {0xFF, 0xFF, 0xCE}; // "BackColor": legend background, background of node 8,500
    int ColumnWidth1 = 150; // "ColumnWidth1": first column of the customer-number box's list, pixels
    int ColumnWidth2 = 250; // "ColumnWidth2": second column
    QList<AddSearchKey> Keys;
};

// Product filter i (1 … 9) whose button is shown: its button, its tree node and whether the user
// may change its membership.
struct ProductFilterInfo {
    QString DescriptionShort = QStringLiteral("ERROR"); // "FilterDescriptionShort": caption of button i
    QString DescriptionLong; // "FilterDescriptionLong": name of the filter's tree node 8,500 + i
    QString Hint; // "FilterHint": hint of button i
    bool ShowInTree = true;
    bool AllowEdit = false; // "AllowEdit": the key dialog may add and remove part numbers
    QColor TextColour {0xFF, 0xFF, 0x80}; // "Color": text colour of button i
    QColor ButtonColour {0x00, 0x00, 0x00}; // "ColorBack": button i, and the strip of node 8,509 for filter 9
    bool ShowDescriptionOnImage = false; // filter 9 only: its link label shows the hint
    QString Link; // filter 9 only: "FilterLink", the target of its link label
};

// One additional-product line after deciphering, fields 1 … 8 as written.
struct AdditionalProductLine {
    QString PartNo; // 1
    QString TypeCode; // 2
    QString Description; // 3
    QString Picture; // 4: PicId when not empty, and DocRef
    QString Group; // 5: group number g (tree node 8,999 + g) when an integer, else group 1
    QString Extra; // 6
    QString SymId; // 7
    QString Accessories; // 8: accessory list; the row's DescCode, and when not empty an accessory child
};

// One additional-products group (1 … 10).
struct AdditionalProductGroup {
    QString Name; // "Description", "Description2", …; a group with a name gets a tree node
    QColor FontColour;
    QColor BackColour;
};

// The loaded additional-products file.
struct AdditionalProducts {
    // The file is enciphered for a restricted audience ("CryptedX", "DCryptedX", or an honoured
    // "FCryptedX"): its products are left out of copies and exports.
    bool Protected = false;
    bool OnTop = false; // "SortOnTop" exactly "1": listed before the catalogue
    bool ShowInTree = true; // the named groups get tree nodes 9,000 … 9,009
    std::array<AdditionalProductGroup, 10> Groups;
    QList<AdditionalProductLine> Lines; // in file order
};

// One extra tree node read from "AdditionalTreeNodes.txt".
struct ExtraTreeNode {
    qint32 NodeId = 0; // 8,000 + line number; 8,000 for the root; 0 for a faulty line ("ERROR")
    qint32 ParentId = 0; // 0 for top level
    bool HasSubNodes = false;
    QString Name;
    QStringList PartNumbers; // products hung under this node
};

struct ExtraTreeNodes {
    QColor Colour; // "Color": strip of nodes 8,000 … 8,499
    QList<ExtraTreeNode> Nodes; // in outline order, the root first
};

class CustomerDataSource {
public:
    virtual ~CustomerDataSource() = default;

    // Product filters: loaded at the start of the model build, released at its end. A filter is
    // in use while its button is shown; ProductFilter gives nullptr for one that is not.
    virtual void LoadProductFilters() { }
    virtual const ProductFilterInfo* ProductFilter(int filter) const
    {
        Q_UNUSED(filter);
        return nullptr;
    }
    virtual bool InProductFilter(int filter, const QString& partNo) const
    {
        Q_UNUSED(filter);
        Q_UNUSED(partNo);
        return false;
    }
    virtual void ReleaseProductFilters() { }

    // The additional-products file, read during the model build; nullptr when there is none.
    virtual void LoadAdditionalProducts() { }
    virtual const AdditionalProducts* AdditionalProductData() const { return nullptr; }

    // The section "VisiblePartNumbers" of "PartNumbers.txt" when that file exists; its presence
    // forces the product range Limited.
    virtual std::optional<QStringList> LoadVisiblePartNumbers() { return std::nullopt; }

    // The customer search-key file, loaded before the model is built; nullptr when there is none.
    virtual const CustomerSearchKeys* SearchKeys() const { return nullptr; }

    // Additional information column i (1 … 9) for a part number; only asked while the column is
    // active. An active column answers its empty value for a part number without entry.
    virtual bool AddInfoActive(int column) const
    {
        Q_UNUSED(column);
        return false;
    }
    virtual QString AddInfoValue(const QString& partNo, int column) const
    {
        Q_UNUSED(partNo);
        Q_UNUSED(column);
        return {};
    }

    // Extra tree nodes: read at the end of the model build; nullptr when there are none.
    virtual void LoadExtraTreeNodes() { }
    virtual const ExtraTreeNodes* ExtraTreeNodeData() const { return nullptr; }
};

// No customer data at all.
class EmptyCustomerData final : public CustomerDataSource { };

} // namespace pardex
