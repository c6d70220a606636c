/*
 * Builds the "Copy all" options dialog over an ExportFormMulit owned by the caller. Each check box
 * is bound to one bool of that object, so ticking a box writes straight into the options, and
 * Render copies the options back into the boxes. The legend labels call the options' own toggle
 * methods and then render again. The three accepting buttons store which way out was taken before
 * accepting, so Result can be read once exec returns Accepted.
 */
#include "handover/ui/CopyAllDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pardex {

CopyAllDialog::CopyAllDialog(ExportFormMulit& options, const QMap<QString, QString>& captions, QWidget* parent)
    : QDialog(parent)
    , m_options(options)
{
    setObjectName(QStringLiteral("ExportFormMulit"));
    setWindowTitle(captions.value(QStringLiteral("Title"), QStringLiteral("Copy")));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    int index = 0;
    // Adds one check box per option, twelve to a column: indexes 0 to 11 fill column 0, and index
    // 12 starts column 1 at row 0. An additional-information option with an empty caption is
    // skipped and takes no slot, so the later boxes move up. The toggled handler captures value by
    // reference, which points at a field of m_options, so that object must outlive the dialog.
    const auto box = [&](const char* name, bool& value, bool enabled = true) {
        const QString key = QLatin1String(name);
        const bool addInfo = key.startsWith(QLatin1String("CB_AddInfo"));
        if (addInfo && captions.value(key).isEmpty())
            return;
        auto* check = new QCheckBox(captions.value(key, key), this);
        check->setObjectName(key);
        check->setEnabled(enabled);
        connect(check, &QCheckBox::toggled, this, [&value](bool on) { value = on; });
        m_boxes << std::pair {check, &value};
        grid->addWidget(check, index % 12, index / 12);
        ++index;
    };
    ExportFormMulit& o = m_options;
    box("CB_Type", o.CB_Type);
    box("CB_PartNo", o.CB_PartNo);
    box("CB_Description", o.CB_Description);
    box("CB_PackagingUnit", o.CB_PackagingUnit);
    // The picture options are shown but disabled when PicturesEnabled is false; their stored value
    // is kept as it is.
    box("CB_Drawing", o.CB_Drawing, o.PicturesEnabled);
    box("CB_Symbol", o.CB_Symbol, o.PicturesEnabled);
    box("CB_QuickData", o.CB_QuickData, o.PicturesEnabled);
    // CB_AddInfo1Mulit to CB_AddInfo9Mulit are bound to array elements 0 to 8. The temporary byte
    // array lives until box returns, and box copies the name into key first.
    for (int i = 0; i < 9; ++i)
        box(QStringLiteral("CB_AddInfo%1Mulit").arg(i + 1).toLatin1().constData(), o.CB_AddInfoMulit[size_t(i)]);
    box("CB_Doku", o.CB_Doku);
    box("CB_Manual", o.CB_Manual);
    box("CB_DataSheet", o.CB_DataSheet);
    box("CB_RelDataSheet", o.CB_RelDataSheet);
    box("CB_Acc", o.CB_Acc);
    box("CB_CAD", o.CB_CAD);
    box("CB_EPLAN", o.CB_EPLAN);
    box("CB_Spare", o.CB_Spare);
    // Without BasketOffered there is no basket box, and CB_Add2Basket stays untouched by this
    // dialog.
    if (o.BasketOffered)
        box("CB_Add2Basket", o.CB_Add2Basket);
    box("CBWithLineNumbers", o.CBWithLineNumbers);
    box("CB_ColourCodes", o.CB_ColourCodes);
    box("CB_Star", o.CB_Star);

    // The legend: clicking a colour or the star toggles its option.
    auto* legend = new QHBoxLayout;
    const auto legendLabel = [&](const QString& text, const char* colour, bool star) {
        auto* label = new QLabel(QStringLiteral("<a href=\"#\" style=\"color:%1; text-decoration:none\">%2</a>")
                                     .arg(QLatin1String(colour), text.toHtmlEscaped()),
            this);
        label->setObjectName(star ? QStringLiteral("LabelStarLegend") : QStringLiteral("LabelColourLegend"));
        // Render then sets every box from the options again, so the colour-code and star boxes
        // show whatever the toggle left.
        connect(label, &QLabel::linkActivated, this, [this, star] {
            star ? m_options.ToggleStar() : m_options.ToggleColourCodes();
            Render();
        });
        legend->addWidget(label);
    };
    legendLabel(QStringLiteral("[C]"), "#00963C", false);
    legendLabel(QStringLiteral("[V]"), "#FF9600", false);
    legendLabel(QStringLiteral("[X]"), "#D00019", false);
    legendLabel(QStringLiteral("\u2605"), "#0091DC", true);
    legend->addStretch();
    layout->addLayout(legend);

    auto* buttons = new QDialogButtonBox(this);
    // All three buttons have AcceptRole, but the box's accepted signal is not connected; each
    // click goes through Finish instead. Cancel leaves m_result at Copy, so the caller must check
    // what exec returned.
    QPushButton* copy = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    copy->setObjectName(QStringLiteral("BtnOK"));
    QPushButton* mail = buttons->addButton(QStringLiteral("Outlook"), QDialogButtonBox::AcceptRole);
    mail->setObjectName(QStringLiteral("BtnOutlook"));
    QPushButton* word = buttons->addButton(QStringLiteral("Word"), QDialogButtonBox::AcceptRole);
    word->setObjectName(QStringLiteral("BtnWord"));
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(copy, &QPushButton::clicked, this, [this] { Finish(CopyAllResult::Copy); });
    connect(mail, &QPushButton::clicked, this, [this] { Finish(CopyAllResult::Mail); });
    connect(word, &QPushButton::clicked, this, [this] { Finish(CopyAllResult::WordProcessor); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Enter takes the plain copy.
    copy->setDefault(true);
    Render();
}

void CopyAllDialog::Render()
{
    for (const auto& [check, value] : m_boxes) {
        // Blocks toggled while the box is set, so rendering does not run the handler that writes
        // into the options.
        const QSignalBlocker block(check);
        check->setChecked(*value);
    }
}

void CopyAllDialog::Finish(CopyAllResult result)
{
    // Set before accept, so Result already names the button when exec returns.
    m_result = result;
    accept();
}

} // namespace pardex
