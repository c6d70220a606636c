#pragma once
// Panels of the product list that render core state: the multi-selection summary
// (PanelMultiSelect), the colour legend (PanelHintColorCodes) and the photo beside column 14
// (PanelDetails). They decide nothing; MainForm places them and forwards their buttons.

#include "app/MainFormState.h"

#include <QFrame>

class QLabel;
class QListWidget;
class QToolButton;

namespace pardex {

// The multi-selection summary: ListBoxMultiSelect, LabelMultiSelect and the buttons acting on the
// selection. A button is enabled when the selection is small enough for it and its action is
// available in this program; an action that is not available never looks usable.
class MultiSelectPanel : public QFrame {
    Q_OBJECT
public:
    explicit MultiSelectPanel(QWidget* parent = nullptr);
    void Render(const SelectionSummary& summary);

private:
    QLabel* LabelMultiSelect = nullptr;
    QListWidget* ListBoxMultiSelect = nullptr;
    QToolButton* BtnAdd2BasketMulti = nullptr;
    QToolButton* ButtonAdd2SchemexMulti = nullptr;
    QToolButton* BtnAdd2PartsListMulti = nullptr;
    QToolButton* BtnCompareMulti = nullptr;
    QToolButton* BtnCADCompareMulti = nullptr;
};

// The colour legend: one line per marker colour with its meaning.
class ColourLegendPanel : public QFrame {
    Q_OBJECT
public:
    explicit ColourLegendPanel(QWidget* parent = nullptr);
    void Render(const ColourLegendState& legend);

private:
    QLabel* m_text = nullptr;
};

// The product photo shown while the mouse rests on column 14.
class HoverPicturePanel : public QFrame {
    Q_OBJECT
public:
    explicit HoverPicturePanel(QWidget* parent = nullptr);
    // Shows the photo (scaled down to at most 240 pixels) or hides the panel.
    void Render(const HoverPictureState& hover);

private:
    QLabel* m_picture = nullptr;
};

} // namespace pardex
