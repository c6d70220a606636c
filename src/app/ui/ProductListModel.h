#pragma once

#include "catalogue/ProductList.h"

#include <QAbstractItemModel>

#include <vector>

namespace pardex {

class MainFormState;

// The product list as a virtual item model: one flat row per shown top-level row of the core
// ProductList, in its display order. Cell texts and colours come from the core's painting rules.
class ProductListModel : public QAbstractItemModel, private ProductListObserver {
    Q_OBJECT
public:
    explicit ProductListModel(MainFormState& state, QObject* parent = nullptr);
    ~ProductListModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    RowId RowAt(int row) const { return row >= 0 && row < int(m_shown.size()) ? m_shown[size_t(row)] : NoRow; }
    // The model row of a list row, or -1 when it is not shown.
    int ModelRow(RowId row) const;
    // Captions changed (language switch).
    void CaptionsChanged();
    void SetRowHeight(int height) { m_rowHeight = height; }

Q_SIGNALS:
    // The focused row of the core list changed.
    void FocusChanged();

private:
    void ProductListAboutToChange() override;
    void ProductListChanged(ProductListChanges changes) override;
    void Rebuild();
    std::vector<RowId> ShownRows() const;
    void SetShown(std::vector<RowId> shown);

    MainFormState& m_state;
    ProductList& m_list;
    std::vector<RowId> m_shown;
    std::vector<qint32> m_modelRow; // RowId -> model row or -1
    bool m_resetting = false;
    int m_rowHeight = 0;
};

} // namespace pardex
