/*
 * A dialog for choosing which imported column holds the quantity, the part number and the type. It
 * keeps a reference to the caller's table, so the table must outlive the dialog, as the ImportFile
 * call does. The three combo boxes and the header check write into m_columns through ReadChoices,
 * and Render then rebuilds the combos, the preview and the OK state from m_columns. Entry 0 of
 * each combo means no column, so a column index is the combo index minus one, and -1 means none.
 */
#include "partslist/ui/QuickAddImportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pardex {

QuickAddImportDialog::QuickAddImportDialog(
    const ImportedTable& table, const ImportColumns& guess, const QuickAddTexts& texts, QWidget* parent)
    : QDialog(parent)
    , m_table(table)
    , m_columns(guess)
{
    setObjectName(QStringLiteral("QuickAddImportDialog"));
    setWindowTitle(texts.Caption);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // The caption order gives the fields 0 quantity, 1 part number, 2 type, which the reading in
    // ReadChoices relies on.
    const QString captions[3] = {texts.QuantityHeader, texts.PartNoHeader, texts.TypeHeader + QStringLiteral(" / ID")};
    const char* names[3] = {"ImportQuantityColumn", "ImportPartNoColumn", "ImportTypeColumn"};
    for (int field = 0; field < 3; ++field) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(names[field]));
        form->addRow(captions[field], box);
        m_boxes[size_t(field)] = box;
        // Render's clear, addItem and setCurrentIndex fire this signal too. Without the
        // m_rendering check, clear() would give index -1 and store -2 as the column.
        connect(box, &QComboBox::currentIndexChanged, this, [this] { ReadChoices(); });
    }
    m_header = new QCheckBox(QStringLiteral("First row is a header"), this);
    m_header->setObjectName(QStringLiteral("ImportHeaderRow"));
    connect(m_header, &QCheckBox::toggled, this, [this] { ReadChoices(); });
    layout->addLayout(form);
    layout->addWidget(m_header);
    m_preview = new QTableWidget(this);
    m_preview->setObjectName(QStringLiteral("ImportPreview"));
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setSelectionMode(QAbstractItemView::NoSelection);
    m_preview->verticalHeader()->setVisible(false);
    layout->addWidget(m_preview, 1);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);
    resize(640, 360);
    Render();
}

void QuickAddImportDialog::ReadChoices()
{
    if (m_rendering)
        return;
    // For example, the third entry (index 2) selects column 1, the second column of the file.
    m_columns.Quantity = m_boxes[0]->currentIndex() - 1;
    m_columns.PartNo = m_boxes[1]->currentIndex() - 1;
    m_columns.Type = m_boxes[2]->currentIndex() - 1;
    m_columns.HeaderRow = m_header->isChecked();
    Render();
}

void QuickAddImportDialog::Render()
{
    m_rendering = true;
    const int columnCount = m_table.ColumnCount();
    const int chosen[3] = {m_columns.Quantity, m_columns.PartNo, m_columns.Type};
    for (int field = 0; field < 3; ++field) {
        QComboBox* box = m_boxes[size_t(field)];
        // The combos are refilled on every render because the column captions depend on the
        // header-row choice.
        box->clear();
        box->addItem(QStringLiteral("—"));
        for (int c = 0; c < columnCount; ++c)
            box->addItem(ImportColumnCaption(m_table.Rows, m_columns.HeaderRow, c));
        // A chosen column of -1 selects entry 0, "—".
        box->setCurrentIndex(chosen[field] + 1);
    }
    m_header->setChecked(m_columns.HeaderRow);

    const QList<QStringList> rows = ImportPreview(m_table.Rows, m_columns);
    m_preview->clear();
    m_preview->setColumnCount(columnCount);
    m_preview->setRowCount(int(rows.size()));
    QStringList headers;
    for (int c = 0; c < columnCount; ++c)
        headers << ImportColumnCaption(m_table.Rows, m_columns.HeaderRow, c);
    m_preview->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < columnCount; ++c) {
            // Preview rows may be shorter than the column count; the missing cells show as empty.
            auto* item = new QTableWidgetItem(c < rows[r].size() ? rows[r][c] : QString());
            // The whole of each chosen column is tinted, and unchosen fields (-1) match no column.
            if (c == m_columns.Quantity || c == m_columns.PartNo || c == m_columns.Type)
                item->setBackground(QColor(0xE6, 0xF2, 0xFF));
            m_preview->setItem(r, c, item);
        }
    }
    // OK stays disabled until at least one field has a column.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_columns.Any());
    m_rendering = false;
}

} // namespace pardex
