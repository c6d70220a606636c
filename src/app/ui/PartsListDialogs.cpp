/*
 * Provides the Qt dialogs behind PartsListPrompts. One is a dialog with one check box per list for
 * emptying lists. The other is a modal editor for one row of the current list; it keeps the row in
 * its own edit state and tells PartsListAreaState through LineEdited whenever the row changed.
 * Default bundles message boxes, text input, file dialogs and these two dialogs into callbacks.
 * Each callback returns an empty or absent value when the user cancels.
 */
#include "app/ui/PartsListDialogs.h"

#include "app/PartsListAreaState.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace pardex {

PartsListFormDeleteAllItems::PartsListFormDeleteAllItems(const QString& title,
    const std::array<QString, PartsListCount>& tabCaptions, int currentList, const QString& selectAllCaption,
    const QString& resetCaption, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PartsListFormDeleteAllItems"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(title, this);
    auto* groupLayout = new QVBoxLayout(group);
    // Boxes are named CheckBoxPL1 onwards, and only the current list starts ticked.
    for (int n = 1; n <= PartsListCount; ++n) {
        auto* box = new QCheckBox(tabCaptions[size_t(n - 1)], group);
        box->setObjectName(QStringLiteral("CheckBoxPL%1").arg(n));
        box->setChecked(n == currentList);
        groupLayout->addWidget(box);
        m_lists[size_t(n - 1)] = box;
    }
    layout->addWidget(group);
    m_selectAll = new QCheckBox(selectAllCaption, this);
    m_selectAll->setObjectName(QStringLiteral("CheckBoxSelectAll"));
    // Ticking "select all" ticks every list, and unticking it clears every list, the current one
    // included.
    connect(m_selectAll, &QCheckBox::toggled, this, [this](bool on) {
        for (QCheckBox* box : m_lists)
            box->setChecked(on);
    });
    m_reset = new QCheckBox(resetCaption, this);
    m_reset->setObjectName(QStringLiteral("CheckBoxResetNames"));
    layout->addWidget(m_selectAll);
    layout->addWidget(m_reset);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

DeleteAllAnswer PartsListFormDeleteAllItems::Answer() const
{
    DeleteAllAnswer answer;
    // Ticked[i] is the box of list i+1.
    for (size_t i = 0; i < m_lists.size(); ++i)
        answer.Ticked[i] = m_lists[i]->isChecked();
    answer.ResetNames = m_reset->isChecked();
    return answer;
}

PartsListEditForm::PartsListEditForm(PartsListAreaState& area, int row, int column, QWidget* parent)
    : QDialog(parent)
    , m_area(area)
    , m_state(area.Lists().Current(), row, column)
{
    setObjectName(QStringLiteral("PartsListEditForm"));
    setModal(true);
    const QStringList& headers = area.Headers();
    // A column beyond the headers gives an empty label instead of an out-of-range read.
    auto header = [&](int c) { return c < headers.size() ? headers[c] : QString(); };
    // Field order and the column whose header captions it.
    const std::array<std::pair<const char*, int>, 7> fields {{{"EditQuantity", 0}, {"EditPartNo", 1}, {"EditType", 2},
        {"EditDesignation", 3}, {"EditID1", 4}, {"EditID2", 5}, {"EditRemarks", 7}}};
    auto* grid = new QGridLayout;
    for (size_t i = 0; i < fields.size(); ++i) {
        auto* label = new QLabel(header(fields[i].second), this);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(fields[i].first));
        label->setBuddy(edit);
        grid->addWidget(label, int(i), 0);
        grid->addWidget(edit, int(i), 1);
        m_fields[i] = edit;
        // Enter moves on to the next field.
        connect(edit, &QLineEdit::returnPressed, this, [this, i] {
            // From the last field, Remarks (index 6), the modulo wraps back to Quantity (index 0).
            m_fields[(i + 1) % m_fields.size()]->setFocus();
            m_fields[(i + 1) % m_fields.size()]->selectAll();
        });
    }
    m_lookUpPartNo = new QToolButton(this);
    m_lookUpPartNo->setObjectName(QStringLiteral("ButtonGetDataPartNo"));
    m_lookUpPartNo->setText(QStringLiteral("🔎"));
    m_lookUpPartNo->setToolTip(QStringLiteral("get data"));
    m_lookUpType = new QToolButton(this);
    m_lookUpType->setObjectName(QStringLiteral("ButtonGetDataType"));
    m_lookUpType->setText(QStringLiteral("🔎"));
    m_lookUpType->setToolTip(QStringLiteral("get data"));
    // The look-up buttons sit beside rows 1 and 2, the part number and type fields.
    grid->addWidget(m_lookUpPartNo, 1, 2);
    grid->addWidget(m_lookUpType, 2, 2);
    connect(m_lookUpPartNo, &QToolButton::clicked, this, [this] { LookUp(false); });
    connect(m_lookUpType, &QToolButton::clicked, this, [this] { LookUp(true); });
    // textEdited fires only on typing, not on the setText in LoadFields, so loading a row never
    // marks it edited.
    connect(Field(LineEditField::PartNo), &QLineEdit::textEdited, this, [this] {
        m_state.PartNoEdited = true;
        m_lookUpPartNo->setEnabled(true);
    });
    connect(Field(LineEditField::Type), &QLineEdit::textEdited, this, [this] {
        m_state.TypeEdited = true;
        m_lookUpType->setEnabled(true);
    });

    m_previous = new QPushButton(QStringLiteral("<"), this);
    m_previous->setObjectName(QStringLiteral("ButtonPrevious"));
    m_next = new QPushButton(QStringLiteral(">"), this);
    m_next->setObjectName(QStringLiteral("ButtonNext"));
    connect(m_previous, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { Step(1); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter belongs to the fields, never to a default button.
    for (QAbstractButton* b : buttons->buttons()) {
        if (auto* push = qobject_cast<QPushButton*>(b)) {
            push->setAutoDefault(false);
            push->setDefault(false);
        }
    }
    for (QPushButton* push : {m_previous, m_next})
        push->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_previous);
    bottom->addWidget(m_next);
    bottom->addStretch(1);
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    resize(532, 211);
    LoadFields();
}

void PartsListEditForm::LoadFields()
{
    // Field texts and button states come from the edit state. Focus goes to the field the state
    // picks for the row's column.
    m_loading = true;
    const LineEditFields& f = m_state.Fields;
    const QString values[7] = {f.Quantity, f.PartNo, f.Type, f.Designation, f.ID1, f.ID2, f.Remarks};
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setText(values[i]);
    setWindowTitle(m_state.Caption());
    m_previous->setEnabled(m_state.PreviousEnabled());
    m_next->setEnabled(m_state.NextEnabled());
    m_lookUpPartNo->setEnabled(m_state.PartNoEdited);
    m_lookUpType->setEnabled(m_state.TypeEdited);
    QLineEdit* focus = Field(m_state.Focus());
    focus->setFocus();
    focus->selectAll();
    m_loading = false;
}

void PartsListEditForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog hands the focus to its first button when shown; the field of the column wins.
    QLineEdit* focus = Field(m_state.Focus());
    focus->setFocus();
    focus->selectAll();
}

void PartsListEditForm::TakeFields()
{
    LineEditFields& f = m_state.Fields;
    f.Quantity = Field(LineEditField::Quantity)->text();
    f.PartNo = Field(LineEditField::PartNo)->text();
    f.Type = Field(LineEditField::Type)->text();
    f.Designation = Field(LineEditField::Designation)->text();
    f.ID1 = Field(LineEditField::ID1)->text();
    f.ID2 = Field(LineEditField::ID2)->text();
    f.Remarks = Field(LineEditField::Remarks)->text();
}

void PartsListEditForm::Step(int delta)
{
    // The typed texts go into the state before it moves, so edits to the row being left are not
    // lost. LineEdited is reported only when Step returns true.
    TakeFields();
    if (m_state.Step(delta))
        m_area.LineEdited();
    LoadFields();
}

void PartsListEditForm::LookUp(bool byType)
{
    // Without a host there is nothing to look up, and the fields stay as typed without being
    // reloaded.
    TakeFields();
    const PartsListHost* host = m_area.Host();
    if (!host)
        return;
    const MainWindowAddInputs inputs = host->AddInputs();
    // The look-up result is reported only when the state's LookUp returns true; the fields are
    // then reloaded from the state.
    if (m_state.LookUp(byType, host->Products(), inputs.Colours, inputs.DeliveryDateCaption))
        m_area.LineEdited();
    LoadFields();
}

void PartsListEditForm::accept()
{
    TakeFields();
    // Accepting always reports a change, even when no field was altered.
    m_state.Accept();
    m_area.LineEdited();
    QDialog::accept();
}

PartsListPrompts PartsListPrompts::Default()
{
    PartsListPrompts p;
    p.Confirm = [](QWidget* parent, const QString& title, const QString& text) {
        // Confirm is true only for Yes; closing the box counts as No.
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);
        return box.exec() == QMessageBox::Yes;
    };
    p.AskText = [](QWidget* parent, const QString& title, const QString& label) -> std::optional<QString> {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, QString(), &ok);
        // Cancel gives no value, while accepting an empty text gives an empty string.
        if (!ok)
            return std::nullopt;
        return text;
    };
    p.Inform = [](QWidget* parent, const QString& title, const QString& text, bool warning) {
        QMessageBox box(
            warning ? QMessageBox::Warning : QMessageBox::Information, title, text, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    p.SaveFile = [](QWidget* parent, const QString& folder, const QString& name, const QString& suffix,
                     const QString& filter) {
        QFileDialog dialog(parent, QString(), folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The suffix is added by the file dialog when the chosen name has none.
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(name);
        // An empty string means cancelled or nothing chosen.
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };
    p.OpenFile = [](QWidget* parent, const QString& folder, const QString& filter) {
        QFileDialog dialog(parent, QString(), folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Only an existing file can be picked; cancelling gives an empty string.
        dialog.setFileMode(QFileDialog::ExistingFile);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };
    p.DeleteAll = [](QWidget* parent, const QString& title, const std::array<QString, PartsListCount>& captions,
                      int current, const QString& selectAll, const QString& reset) -> std::optional<DeleteAllAnswer> {
        PartsListFormDeleteAllItems dialog(title, captions, current, selectAll, reset, parent);
        // A cancelled dialog gives no answer, so nothing is emptied.
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Answer();
    };
    p.EditLine = [](QWidget* parent, PartsListAreaState& area, int row, int column) {
        PartsListEditForm form(area, row, column, parent);
        // The result of exec is not used: accepted or stepped rows have already been reported
        // through LineEdited.
        form.exec();
    };
    return p;
}

} // namespace pardex
