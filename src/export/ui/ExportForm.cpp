/*
 * Builds the export dialog's three columns (lists and options, line columns, links and languages)
 * and keeps them in step with ExportFormState. Every control's handler passes the change to the
 * state and then calls Render. Render rewrites each control's text, check, visibility and enabled
 * flag from the state's Options and Layout. While Render runs, m_rendering is set, so signals
 * raised by Render's own setChecked, setCheckState or setCurrentIndex calls are ignored instead of
 * being fed back into the state. Run resets the result to Cancel, renders and runs the modal loop;
 * Finish records which button ended it.
 */
#include "export/ui/ExportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace pardex {

// state is held by reference and changed by every click, so it must outlive the dialog. The
// closing Render shows the state before Run is called.
ExportForm::ExportForm(ExportFormState& state, const ExportLabels& labels, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_labels(labels)
{
    setObjectName(QStringLiteral("ExportForm"));
    auto* root = new QHBoxLayout(this);

    // Left: lists and layout switches.
    auto* left = new QVBoxLayout;
    root->addLayout(left);
    auto* listsGroup = new QGroupBox(QStringLiteral("Parts list to export"), this);
    listsGroup->setObjectName(QStringLiteral("GroupLists"));
    auto* listsLayout = new QVBoxLayout(listsGroup);
    // Lists are numbered from 1 for the state and the object names but stored at n - 1. The
    // captions are left empty here because Render takes them from the layout's ListCaptions.
    for (int n = 1; n <= ExportListCount; ++n) {
        m_lists[size_t(n - 1)] = Box(QStringLiteral("CBPartslist%1").arg(n), QString());
        listsLayout->addWidget(m_lists[size_t(n - 1)]);
        connect(m_lists[size_t(n - 1)], &QCheckBox::toggled, this, [this, n](bool on) {
            // Render's setChecked emits toggled when the value changes; without this guard that
            // echo would call the setter again and recurse into Render.
            if (m_rendering)
                return;
            m_state.SetListChecked(n, on);
            Render();
        });
    }
    m_selectAll = Box(QStringLiteral("CheckBoxSelectAll"), QStringLiteral("Select all"));
    listsLayout->addWidget(m_selectAll);
    m_allInOne = Box(QStringLiteral("CheckBoxAllInOneTab"), QStringLiteral("All in one Excel-Tab"));
    listsLayout->addWidget(m_allInOne);
    m_inColumn = new QRadioButton(QStringLiteral("additional Column"), this);
    m_inColumn->setObjectName(QStringLiteral("In_Column"));
    m_inRow = new QRadioButton(QStringLiteral("additional Row"), this);
    m_inRow->setObjectName(QStringLiteral("In_Row"));
    // Auto-exclusivity is turned off so the state alone decides whether ticking one button clears
    // the other. With Qt's default, a checked button could not be cleared by a click, and Render's
    // setChecked on one button would silently clear the other.
    m_inColumn->setAutoExclusive(false);
    m_inRow->setAutoExclusive(false);
    listsLayout->addWidget(m_inColumn);
    listsLayout->addWidget(m_inRow);
    connect(m_inColumn, &QRadioButton::toggled, this, [this](bool on) {
        if (!m_rendering) {
            m_state.SetInColumn(on);
            Render();
        }
    });
    connect(m_inRow, &QRadioButton::toggled, this, [this](bool on) {
        if (!m_rendering) {
            m_state.SetInRow(on);
            Render();
        }
    });
    left->addWidget(listsGroup);

    auto* optionsGroup = new QGroupBox(QStringLiteral("Options"), this);
    auto* options = new QVBoxLayout(optionsGroup);
    m_photo = Box(QStringLiteral("CB_Photo"), labels.Photo);
    m_drawing = Box(QStringLiteral("CB_Drawing"), labels.Drawing);
    m_symbol = Box(QStringLiteral("CB_Symbol"), labels.Symbol);
    m_asLinks = Box(QStringLiteral("CB_AsLinks"), QStringLiteral("as Link"));
    m_asLinks->setToolTip(labels.Photo + QStringLiteral(" + ") + labels.Drawing + QStringLiteral(" + ") + labels.Symbol
        + QStringLiteral(" as Link"));
    m_colourCodes = Box(QStringLiteral("CB_ColourCodes"), QStringLiteral("Colour codes"));
    m_lineNumbers = Box(QStringLiteral("CBWithLineNumbers"), QStringLiteral("with line numbers"));
    m_tableHeader = Box(QStringLiteral("CBWithTableHeader"), QStringLiteral("with table header"));
    m_typeLink = Box(QStringLiteral("CBTypeLink"), QStringLiteral("ID1 with link to online catalogue"));
    m_multiLine = Box(QStringLiteral("CBMultiLine"), QStringLiteral("Multi-line cell"));
    m_qrLinks = Box(QStringLiteral("CBQRCodeLinksWanted"), QStringLiteral("Links as QR code"));
    m_qrType = Box(QStringLiteral("CBQRCodeTypeWanted"), QStringLiteral("QR code ") + labels.Type);
    m_qrPartNo = Box(QStringLiteral("CBQRCodePartNoWanted"), QStringLiteral("QR code ") + labels.PartNo);
    m_quickData = Box(QStringLiteral("CB_QuickData"), labels.DataSheetValues);
    m_quickDataSingleCell = Box(QStringLiteral("CB_QuickData_SingleCell"), QStringLiteral("Single Cell"));
    m_selItemsOnly = Box(QStringLiteral("CBSelItemsOnly"), labels.Selection);
    m_basketLink = Box(QStringLiteral("CBBasketLink"), labels.AddToBasket);
    m_allChecked = Box(QStringLiteral("CheckBoxAllChecked"), QStringLiteral("Select all"));
    // The colour legend beside the colour-code box: a click on any of its colours toggles the box.
    auto* legend = new QHBoxLayout;
    // Three flat 14-pixel swatches, one per colour, each drawn by its style sheet.
    const std::pair<const char*, const char*> colours[]
        = {{"LabelGreen", "#00963C"}, {"LabelOrange", "#FF9600"}, {"LabelRed", "#D00019"}};
    for (const auto& [name, colour] : colours) {
        auto* swatch = new QPushButton(this);
        swatch->setObjectName(QLatin1String(name));
        swatch->setFlat(true);
        swatch->setFixedSize(14, 14);
        swatch->setStyleSheet(QStringLiteral("background-color: %1; border: none;").arg(QLatin1String(colour)));
        legend->addWidget(swatch);
        // clicked comes only from the user, and Render never touches the swatches, so this handler
        // needs no m_rendering guard.
        connect(swatch, &QPushButton::clicked, this, [this] {
            m_state.ToggleColourCodes();
            Render();
        });
    }
    legend->addStretch();
    // The order here is the order on screen; m_allLinks is not in this group because it sits on
    // the right with the link list.
    for (QCheckBox* box : {m_photo, m_drawing, m_symbol, m_asLinks, m_colourCodes, m_lineNumbers, m_tableHeader,
             m_typeLink, m_multiLine, m_qrLinks, m_qrType, m_qrPartNo, m_quickData, m_quickDataSingleCell,
             m_selItemsOnly, m_basketLink, m_allChecked})
        options->addWidget(box);
    options->addLayout(legend);
    left->addWidget(optionsGroup);
    // Wire covers the plain on/off boxes; the list boxes, radio buttons and language boxes have
    // their own handlers because they pass an index or a second setter.
    Wire(m_selectAll, &ExportFormState::SetSelectAll);
    Wire(m_allInOne, &ExportFormState::SetAllInOneTab);
    Wire(m_photo, &ExportFormState::SetPhoto);
    Wire(m_drawing, &ExportFormState::SetDrawing);
    Wire(m_symbol, &ExportFormState::SetSymbol);
    Wire(m_asLinks, &ExportFormState::SetAsLinks);
    Wire(m_colourCodes, &ExportFormState::SetColourCodes);
    Wire(m_lineNumbers, &ExportFormState::SetWithLineNumbers);
    Wire(m_tableHeader, &ExportFormState::SetWithTableHeader);
    Wire(m_typeLink, &ExportFormState::SetTypeLink);
    Wire(m_multiLine, &ExportFormState::SetMultiLine);
    Wire(m_qrLinks, &ExportFormState::SetQRCodeLinks);
    Wire(m_qrType, &ExportFormState::SetQRCodeType);
    Wire(m_qrPartNo, &ExportFormState::SetQRCodePartNo);
    Wire(m_quickData, &ExportFormState::SetQuickData);
    Wire(m_quickDataSingleCell, &ExportFormState::SetQuickDataSingleCell);
    Wire(m_selItemsOnly, &ExportFormState::SetSelItemsOnly);
    Wire(m_basketLink, &ExportFormState::SetBasketLink);
    Wire(m_allChecked, &ExportFormState::SetAllChecked);

    // Middle: the line columns with their order.
    auto* middle = new QVBoxLayout;
    root->addLayout(middle);
    m_columns = new QListWidget(this);
    m_columns->setObjectName(QStringLiteral("CBExport"));
    middle->addWidget(m_columns);
    // The items start empty. Render fills text, flags and check for row i from
    // Options().Columns[i], so row order is always the state's column order.
    for (int i = 0; i < ExportColumnCount; ++i)
        new QListWidgetItem(m_columns);
    auto* moves = new QHBoxLayout;
    m_up = new QPushButton(QStringLiteral("\u25B2"), this);
    m_up->setObjectName(QStringLiteral("BtnUp"));
    m_down = new QPushButton(QStringLiteral("\u25BC"), this);
    m_down->setObjectName(QStringLiteral("BtnDown"));
    moves->addWidget(m_up);
    moves->addWidget(m_down);
    middle->addLayout(moves);
    connect(m_columns, &QListWidget::itemChanged, this, &ExportForm::ColumnItemChanged);
    connect(m_up, &QPushButton::clicked, this, [this] {
        // The state returns the moved column's new row. Render rewrites all items in place, so the
        // selection is put back afterwards to let repeated clicks keep moving the same column.
        const int row = m_state.MoveColumnUp(m_columns->currentRow());
        Render();
        m_columns->setCurrentRow(row);
    });
    connect(m_down, &QPushButton::clicked, this, [this] {
        const int row = m_state.MoveColumnDown(m_columns->currentRow());
        Render();
        m_columns->setCurrentRow(row);
    });

    // Right: links and their languages.
    auto* right = new QVBoxLayout;
    root->addLayout(right);
    m_links = new QListWidget(this);
    m_links->setObjectName(QStringLiteral("CBExportLinks"));
    right->addWidget(m_links);
    for (int k = 0; k < ExportLinkCount; ++k) {
        auto* item = new QListWidgetItem(labels.LinkCaption(k), m_links);
        // The link captions are fixed, so they are set once here; Render only updates the check
        // states.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    connect(m_links, &QListWidget::itemChanged, this, &ExportForm::LinkItemChanged);
    m_allLinks = Box(QStringLiteral("CB_AllLinks"), QStringLiteral("Links"));
    Wire(m_allLinks, &ExportFormState::SetAllLinks);
    right->addWidget(m_allLinks);
    auto* languages = new QGroupBox(QStringLiteral("Additional language links"), this);
    auto* languageGrid = new QGridLayout(languages);
    for (int slot = 0; slot < ExtraLinkLanguageSlots; ++slot) {
        auto* box = Box(QStringLiteral("CBAddLinkLanguage%1").arg(slot + 1), QString());
        auto* choice = new QComboBox(this);
        choice->setObjectName(QStringLiteral("ComboAddLinkLanguage%1").arg(slot + 1));
        choice->addItems(ExtraLanguageDisplayNames());
        languageGrid->addWidget(box, slot, 0);
        languageGrid->addWidget(choice, slot, 1);
        m_languageBoxes[size_t(slot)] = box;
        m_languageChoices[size_t(slot)] = choice;
        // Each slot has a box and a combo. The slot index ties both to the state's ExtraLanguages
        // entry.
        connect(box, &QCheckBox::toggled, this, [this, slot](bool on) {
            if (!m_rendering) {
                m_state.SetExtraLanguageChecked(slot, on);
                Render();
            }
        });
        // Render's setCurrentIndex also emits currentIndexChanged, hence the same guard as the
        // boxes.
        connect(choice, &QComboBox::currentIndexChanged, this, [this, slot](int index) {
            if (!m_rendering) {
                m_state.SetExtraLanguageItem(slot, index);
                Render();
            }
        });
    }
    right->addWidget(languages);

    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("BtnOK"));
    // As the default button, OK is what Enter triggers; its caption comes from the layout's
    // OkCaption in Render.
    m_ok->setDefault(true);
    m_outlook = new QPushButton(QStringLiteral("Outlook"), this);
    m_outlook->setObjectName(QStringLiteral("BtnOutlook"));
    m_word = new QPushButton(QStringLiteral("Word"), this);
    m_word->setObjectName(QStringLiteral("BtnWord"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    for (QPushButton* b : {m_ok, m_outlook, m_word, cancel})
        buttons->addWidget(b);
    right->addLayout(buttons);
    // All four buttons go through Finish so the result is recorded before the loop ends. Escape or
    // the window's close button reject without Finish, leaving the Cancel that Run set.
    connect(m_ok, &QPushButton::clicked, this, [this] { Finish(ExportFormResult::Ok); });
    connect(m_outlook, &QPushButton::clicked, this, [this] { Finish(ExportFormResult::Outlook); });
    connect(m_word, &QPushButton::clicked, this, [this] { Finish(ExportFormResult::Word); });
    connect(cancel, &QPushButton::clicked, this, [this] { Finish(ExportFormResult::Cancel); });
    Render();
}

QCheckBox* ExportForm::Box(const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    return box;
}

// set is a pointer to one of the state's bool setters, so one handler body serves every plain box;
// it is guarded against Render's echo like the others.
void ExportForm::Wire(QCheckBox* box, void (ExportFormState::*set)(bool))
{
    connect(box, &QCheckBox::toggled, this, [this, set](bool on) {
        if (m_rendering)
            return;
        (m_state.*set)(on);
        Render();
    });
}

// itemChanged fires for any item change, including Render's setText and setFlags. The guard drops
// those, and the handler reads the check state rather than assuming a check change.
void ExportForm::ColumnItemChanged(QListWidgetItem* item)
{
    if (m_rendering)
        return;
    // The row index is the column's position in the state's current order, matching how Render
    // filled the items.
    m_state.SetColumnChecked(m_columns->row(item), item->checkState() == Qt::Checked);
    Render();
}

void ExportForm::LinkItemChanged(QListWidgetItem* item)
{
    if (m_rendering)
        return;
    m_state.SetLinkChecked(m_links->row(item), item->checkState() == Qt::Checked);
    Render();
}

// Rewrites every control from the state in one pass, so any rule the state applied to other
// options shows at once.
void ExportForm::Render()
{
    m_rendering = true;
    const ExportOptions& o = m_state.Options();
    const ExportFormLayout& l = m_state.Layout();
    setWindowTitle(l.Caption);
    m_ok->setText(l.OkCaption);
    m_outlook->setVisible(l.OutlookWordVisible);
    m_word->setVisible(l.OutlookWordVisible);
    for (int n = 0; n < ExportListCount; ++n) {
        m_lists[size_t(n)]->setText(l.ListCaptions[size_t(n)]);
        m_lists[size_t(n)]->setChecked(o.Lists[size_t(n)]);
        m_lists[size_t(n)]->setVisible(l.ListBoxesVisible);
    }
    // The group itself goes with its boxes: the copy dialog shows no empty frame.
    if (QWidget* group = findChild<QWidget*>(QStringLiteral("GroupLists")))
        group->setVisible(l.ListBoxesVisible);
    m_selectAll->setVisible(l.ListBoxesVisible);
    m_selectAll->setChecked(o.SelectAll);
    m_allInOne->setVisible(l.ListBoxesVisible);
    m_allInOne->setChecked(o.AllInOneTab);
    m_allInOne->setEnabled(o.AllInOneEnabled);
    // The column/row choice is shown only for the export dialog's list boxes and only while
    // all-in-one is enabled.
    m_inColumn->setVisible(l.ListBoxesVisible && o.AllInOneEnabled);
    m_inRow->setVisible(l.ListBoxesVisible && o.AllInOneEnabled);
    m_inColumn->setChecked(o.InColumn);
    m_inRow->setChecked(o.InRow);
    // m_allLinks is rendered here with the option boxes although it sits on the right.
    const std::pair<QCheckBox*, bool> boxes[] = {{m_photo, o.Photo}, {m_drawing, o.Drawing}, {m_symbol, o.Symbol},
        {m_asLinks, o.AsLinks}, {m_colourCodes, o.ColourCodes}, {m_lineNumbers, o.WithLineNumbers},
        {m_tableHeader, o.WithTableHeader}, {m_typeLink, o.TypeLink}, {m_multiLine, o.MultiLine},
        {m_qrLinks, o.QRCodeLinks}, {m_qrType, o.QRCodeType}, {m_qrPartNo, o.QRCodePartNo}, {m_quickData, o.QuickData},
        {m_quickDataSingleCell, o.QuickDataSingleCell}, {m_allLinks, o.AllLinks}, {m_allChecked, o.AllChecked},
        {m_selItemsOnly, o.SelItemsOnly}, {m_basketLink, o.BasketLink}};
    for (const auto& [box, checked] : boxes)
        box->setChecked(checked);
    m_tableHeader->setVisible(l.TableHeaderVisible);
    m_typeLink->setVisible(l.TypeLinkVisible);
    m_multiLine->setVisible(l.MultiLineVisible);
    m_qrLinks->setVisible(l.QRCodesVisible);
    m_qrType->setVisible(l.QRCodesVisible);
    m_qrPartNo->setVisible(l.QRCodesVisible);
    m_quickData->setVisible(l.QuickDataVisible);
    m_quickDataSingleCell->setVisible(l.QuickDataSingleCellVisible);
    m_selItemsOnly->setVisible(l.SelItemsOnlyVisible);
    m_selItemsOnly->setText(l.SelItemsOnlyCaption);
    m_basketLink->setVisible(l.BasketLinkVisible);

    // The items are updated in place: a click's own item may be the one being rendered.
    for (int i = 0; i < ExportColumnCount; ++i) {
        const ExportColumnEntry& e = o.Columns[size_t(i)];
        QListWidgetItem* item = m_columns->item(i);
        item->setText(e.Caption);
        // Without ItemIsEnabled the item is greyed and cannot be toggled, but it still shows its
        // check.
        Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
        if (e.Enabled)
            flags |= Qt::ItemIsEnabled;
        item->setFlags(flags);
        item->setCheckState(e.Checked ? Qt::Checked : Qt::Unchecked);
    }
    for (int k = 0; k < ExportLinkCount; ++k)
        m_links->item(k)->setCheckState(o.Links[size_t(k)] ? Qt::Checked : Qt::Unchecked);
    for (int slot = 0; slot < ExtraLinkLanguageSlots; ++slot) {
        m_languageBoxes[size_t(slot)]->setChecked(o.ExtraLanguages[size_t(slot)].Checked);
        m_languageChoices[size_t(slot)]->setCurrentIndex(o.ExtraLanguages[size_t(slot)].ItemIndex);
        // Only the combo's enabled flag depends on the state; the slot's box stays enabled.
        m_languageChoices[size_t(slot)]->setEnabled(m_state.ExtraLanguageBoxEnabled(slot));
    }
    // Cleared only after all controls are written, so no handler sees a half-rendered dialog.
    m_rendering = false;
}

// exec only tells accepted from rejected, so m_result is what lets the caller tell OK, Outlook and
// Word apart.
void ExportForm::Finish(ExportFormResult result)
{
    m_result = result;
    if (result == ExportFormResult::Cancel)
        reject();
    else
        accept();
}

ExportFormResult ExportForm::Run()
{
    // Reset first, so a dialog closed without a button reports Cancel even after an earlier run.
    m_result = ExportFormResult::Cancel;
    Render();
    exec();
    return m_result;
}

} // namespace pardex
