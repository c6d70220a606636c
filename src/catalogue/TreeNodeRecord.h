#pragma once

#include <QString>

namespace pardex {

// The data of one node of the product tree.
struct TreeNodeRecord {
    QString Name; // text shown for the node
    qint32 NodeId = 0; // node number; products refer to it in TreePath
    bool HasSubNodes = false; // flag "X": a category; false for a node products are assigned to

    friend bool operator==(const TreeNodeRecord&, const TreeNodeRecord&) = default;
};

// Reserved node numbers.
namespace TreeNodeIds {
inline constexpr qint32 Title = 0; // "Products 2023-02"
inline constexpr qint32 ExtraRoot = 8000; // root of the extra tree nodes
inline constexpr qint32 ExtraLast = 8499; // extra nodes are 8,001 … 8,499
inline constexpr qint32 SearchKeys = 8500; // customer search keys
inline constexpr qint32 FirstProductFilter = 8501; // product filters 1 … 9: 8,500 + i
inline constexpr qint32 LastProductFilter = 8509;
inline constexpr qint32 FirstAdditionalGroup = 9000; // additional-products group g: 8,999 + g
inline constexpr qint32 LastAdditionalGroup = 9009;
inline constexpr qint32 OutdatedProducts = 9999;
} // namespace TreeNodeIds

} // namespace pardex
