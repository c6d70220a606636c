#pragma once

#include "search/FilterControls.h"

#include <QObject>
#include <QStyledItemDelegate>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPainter;
class QStyleOptionViewItem;
class QToolButton;
class QTreeView;
class QWidget;

namespace pardex {

class MainFormState;

// The filter controls over the product list's header: BtnFilterCoreRange, BtnFilterProductList1 … 9
// and the text-filter panels (PanelFilterType, PanelFilterDesignation, PanelFilterAddInfo1 … 9, each
// with its ON and OFF image and its box). They render the core's filter state, forward clicks and
// edits to MainFormState and follow the header's columns (resizing, moving, scrolling) and the zoom.
class FilterBar : public QObject {
    Q_OBJECT
public:
    FilterBar(MainFormState& state, QTreeView& list, QObject* parent = nullptr);

    // Shows the state: buttons shown and down, captions and colours, panels on or off, box texts.
    void Render();
    // Puts every control where the core's layout says, for the header as it is now.
    void LayOut();
    // The list's font size at the current zoom.
    void SetFontSize(int pointSize);
    void FocusBox(TextFilterId filter);

    // Widths of BtnFilterCoreRange and of the product-filter buttons (0 for a hidden one): the
    // column-1 marks sit in the slots under them.
    int CoreRangeWidth() const { return m_coreRangeWidth; }
    const std::array<int, ProductFilterCount>& ButtonWidths() const { return m_buttonWidths; }

    // Paints the marks of a column-1 cell ("★" and the product-filter captions); returns the
    // leftmost x a mark takes (the cell text keeps clear of it), or the cell's right edge (left
    // edges when mirrored). A null painter only measures.
    int PaintTypeCellMarks(QPainter* painter, const QStyleOptionViewItem& option, const ProductRecord& record) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Panel {
        QFrame* Frame = nullptr;
        QToolButton* ImageOn = nullptr;
        QToolButton* ImageOff = nullptr;
        QLineEdit* Box = nullptr;
    };
    void BuildPanel(TextFilterId filter, const QString& name, const QString& boxName);
    void MeasureButtons();
    static void PaintButton(QToolButton* button, const FilterButtonLook& look, bool down);

    MainFormState& m_state;
    QTreeView& m_list;
    QWidget* m_host = nullptr; // the list's header
    QToolButton* BtnFilterCoreRange = nullptr;
    std::array<QToolButton*, ProductFilterCount> BtnFilterProductList {};
    std::array<Panel, TextFilterCount> m_panels;
    int m_coreRangeWidth = 0;
    std::array<int, ProductFilterCount> m_buttonWidths {};
    bool m_rendering = false;
};

// Draws the items of the customer-number box's list in three columns (key | Id1 | Id2) at the
// search-key file's column widths (SearchKeyItemColumns), each clipped to its column, with lines
// between them, on a solid background; mirrored in a right-to-left window.
class SearchKeyItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void SetColumnWidths(int width1, int width2);
    // The width an item needs to show its last column whole.
    int ItemWidth(const QString& text, const QFontMetrics& metrics) const;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_width1 = 150;
    int m_width2 = 250;
};

// The panel above the list while customer search keys are loaded (PanelAddSearchKey): the filter
// button BtnFilterByAddSearchKey, the customer-number box CustNoCB and the legend
// (LabelCustNoLegendSmall in the marker colour, LabelCustNoLegend with the description on the
// legend background).
class SearchKeyPanel : public QObject {
    Q_OBJECT
public:
    SearchKeyPanel(MainFormState& state, QWidget* parent);
    QFrame* Widget() const { return PanelAddSearchKey; }
    void Render();

private:
    MainFormState& m_state;
    QFrame* PanelAddSearchKey = nullptr;
    QToolButton* BtnFilterByAddSearchKey = nullptr;
    QComboBox* CustNoCB = nullptr;
    SearchKeyItemDelegate* m_itemDelegate = nullptr;
    QLabel* LabelCustNoLegendSmall = nullptr;
    QLabel* LabelCustNoLegend = nullptr;
    bool m_rendering = false;
};

} // namespace pardex
