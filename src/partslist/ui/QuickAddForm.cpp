/*
 * The quick-add dialog keeps one QuickAddSettings as its state. Every user change writes into it
 * and Render copies it back into all the widgets, while m_rendering stops the signals that Render
 * itself fires from feeding back into the settings. ImportFile reads a file, has the user confirm
 * a column mapping, then fills the memo with generated text. RunQuickAdd shows the form modally,
 * and after Add, AddQuickAddLines steps a QuickAddRun while a progress panel shows the counter.
 * During that loop InputHold blocks input everywhere but the panel, and processEvents keeps the
 * panel painted and Cancel clickable.
 */
#include "partslist/ui/QuickAddForm.h"

#include "partslist/ui/QuickAddImportDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pardex {
namespace {

// How often the window repaints while adding.
constexpr int RepaintEveryMs = 50;

// The caption is set afterwards by the constructor's loop, from the texts.
QCheckBox* NewBox(QWidget* parent, const char* name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Holds back the user's input to everything but the progress panel while lines are added (the
// event loop runs, so the panel repaints and Cancel works).
class InputHold : public QObject {
public:
    // Installed on the application object, so it sees events for every object; the destructor
    // removes it, so the hold lasts exactly as long as this object lives.
    explicit InputHold(QWidget* panel)
        : m_panel(panel)
    {
        qApp->installEventFilter(this);
    }
    ~InputHold() override { qApp->removeEventFilter(this); }

protected:
    // Only input events and Close are filtered; all others pass. Such an event is swallowed unless
    // it targets the panel or one of its descendants, so it is also swallowed when it targets a
    // non-widget object or when the panel is already gone. Swallowing Close keeps other windows
    // open until the run ends.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Drop:
        case QEvent::Close:
            break;
        default:
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        return !(m_panel && widget && (widget == m_panel || m_panel->isAncestorOf(widget)));
    }

private:
    // A QPointer becomes null if the panel is deleted, instead of dangling.
    QPointer<QWidget> m_panel;
};

} // namespace

// The window background is made white through the palette; setAutoFillBackground makes the dialog
// actually paint it.
QuickAddForm::QuickAddForm(const QuickAddSettings& settings, const QuickAddTexts& texts,
    const QuickAddExampleData& example, const QColor& customerPanel, QWidget* parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_texts(texts)
    , m_example(example)
{
    setObjectName(QStringLiteral("TQuickAddForm"));
    setWindowTitle(texts.Caption);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setSizeGripEnabled(true);

    HintLabel = new QLabel(texts.PasteHint, this);
    HintLabel->setObjectName(QStringLiteral("HintLabel"));
    QuickAddMemo = new QPlainTextEdit(this);
    QuickAddMemo->setObjectName(QStringLiteral("QuickAddMemo"));
    QuickAddMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QuickAddMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QuickAddMemo->setMinimumWidth(300);

    RB1 = new QRadioButton(this);
    RB1->setObjectName(QStringLiteral("RB1"));
    RB2 = new QRadioButton(this);
    RB2->setObjectName(QStringLiteral("RB2"));
    RB_CustPartNo = new QRadioButton(this);
    RB_CustPartNo->setObjectName(QStringLiteral("RB_CustPartNo"));
    // Entry b is the box for QuickAddBox(b), so the order of the names must follow the enum's
    // order.
    const char* boxNames[QuickAddBoxCount]
        = {"QA_No", "QA_PartNo", "QA_Type", "QA_PartNo2", "QA_No2", "QA_Type2", "QC_No", "QC_CustPartNo"};
    for (int b = 0; b < QuickAddBoxCount; ++b) {
        m_boxes[size_t(b)] = NewBox(this, boxNames[b]);
        m_boxes[size_t(b)]->setText(texts.BoxCaption(QuickAddBox(b)));
        // The index b is captured by value. The m_rendering check keeps Render's own setChecked
        // calls from being written back as user choices.
        connect(m_boxes[size_t(b)], &QCheckBox::toggled, this, [this, b](bool on) {
            if (m_rendering)
                return;
            m_settings.SetTicked(QuickAddBox(b), on);
            Render();
        });
    }

    auto* modes = new QGridLayout;
    modes->addWidget(RB1, 0, 0);
    modes->addWidget(Box(QuickAddBox::QA_No), 0, 1);
    modes->addWidget(Box(QuickAddBox::QA_PartNo), 0, 2);
    modes->addWidget(Box(QuickAddBox::QA_Type), 0, 3);
    modes->addWidget(RB2, 1, 0);
    modes->addWidget(Box(QuickAddBox::QA_PartNo2), 1, 1);
    modes->addWidget(Box(QuickAddBox::QA_No2), 1, 2);
    modes->addWidget(Box(QuickAddBox::QA_Type2), 1, 3);
    PanelQC = new QFrame(this);
    PanelQC->setObjectName(QStringLiteral("PanelQC"));
    PanelQC->setAutoFillBackground(true);
    QPalette qc = PanelQC->palette();
    qc.setColor(QPalette::Window, customerPanel);
    PanelQC->setPalette(qc);
    auto* qcLayout = new QHBoxLayout(PanelQC);
    qcLayout->setContentsMargins(2, 2, 2, 2);
    // Reparenting these into PanelQC lets a single setVisible on the panel hide the
    // customer-number radio and its two boxes together.
    RB_CustPartNo->setParent(PanelQC);
    qcLayout->addWidget(RB_CustPartNo);
    Box(QuickAddBox::QC_No)->setParent(PanelQC);
    qcLayout->addWidget(Box(QuickAddBox::QC_No));
    Box(QuickAddBox::QC_CustPartNo)->setParent(PanelQC);
    qcLayout->addWidget(Box(QuickAddBox::QC_CustPartNo));
    qcLayout->addStretch();
    modes->addWidget(PanelQC, 2, 0, 1, 4);
    for (QRadioButton* rb : {RB1, RB2, RB_CustPartNo}) {
        rb->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); // no caption: the indicator is the button
        // RB_CustPartNo has a different parent from RB1 and RB2, so Qt's auto-exclusivity does not
        // pair it with them; Render sets all three from the mode. Toggles to off are ignored:
        // clicking RB2 while RB1 is on fires RB1 off (ignored) and RB2 on, which sets PartNoFirst
        // once.
        connect(rb, &QRadioButton::toggled, this, [this, rb](bool on) {
            if (m_rendering || !on)
                return;
            m_settings.SetMode(rb == RB1 ? QuickAddMode::QuantityFirst
                    : rb == RB2          ? QuickAddMode::PartNoFirst
                                         : QuickAddMode::CustomerNumber);
            Render();
        });
    }

    SeparatorGroup = new QGroupBox(texts.Separator, this);
    SeparatorGroup->setObjectName(QStringLiteral("SeparatorGroup"));
    RBTAB = new QRadioButton(texts.TabChoice(), SeparatorGroup);
    RBTAB->setObjectName(QStringLiteral("RBTAB"));
    RBSemicolon = new QRadioButton(texts.SemicolonChoice(), SeparatorGroup);
    RBSemicolon->setObjectName(QStringLiteral("RBSemicolon"));
    auto* separators = new QHBoxLayout(SeparatorGroup);
    separators->addWidget(RBTAB);
    separators->addWidget(RBSemicolon);
    separators->addStretch();
    // Only RBTAB is connected. Checking RBSemicolon turns RBTAB off in the same group, which
    // arrives here with on false and selects the semicolon.
    connect(RBTAB, &QRadioButton::toggled, this, [this](bool on) {
        if (m_rendering)
            return;
        m_settings.SetSeparatorTab(on);
        Render();
    });

    ButtonExample = new QPushButton(texts.Example, this);
    ButtonExample->setObjectName(QStringLiteral("ButtonExample"));
    ExampleLabel = new QLabel(this);
    ExampleLabel->setObjectName(QStringLiteral("ExampleLabel"));
    ExampleLabel->setTextFormat(Qt::PlainText);
    // Replacing the text fires textChanged, so InputChanged runs the first-line rule on the
    // example too.
    connect(ButtonExample, &QPushButton::clicked, this,
        [this] { QuickAddMemo->setPlainText(m_settings.ExampleInput(m_example)); });

    AddRecomAcc = new QCheckBox(texts.RecommendedBox(), this);
    AddRecomAcc->setObjectName(QStringLiteral("AddRecomAcc"));
    AddAllAcc = new QCheckBox(texts.AllBox(), this);
    AddAllAcc->setObjectName(QStringLiteral("AddAllAcc"));
    // These write straight to the settings without a Render. They have no m_rendering guard, so
    // Render's setChecked writes the same value back, which changes nothing.
    connect(AddRecomAcc, &QCheckBox::toggled, this, [this](bool on) { m_settings.SetRecommendedAccessories(on); });
    connect(AddAllAcc, &QCheckBox::toggled, this, [this](bool on) { m_settings.SetAllAccessories(on); });
    Footnote = new QLabel(texts.Footnote(), this);
    Footnote->setObjectName(QStringLiteral("Footnote"));

    ButtonImport = new QPushButton(QStringLiteral("Import file…"), this);
    ButtonImport->setObjectName(QStringLiteral("ButtonImport"));
    connect(ButtonImport, &QPushButton::clicked, this, &QuickAddForm::ImportFile);
    ButtonAdd = new QPushButton(texts.Add, this);
    ButtonAdd->setObjectName(QStringLiteral("ButtonAdd"));
    // Without a default or auto-default button, Return cannot accept the dialog; only a click on
    // Add adds.
    ButtonAdd->setDefault(false);
    ButtonAdd->setAutoDefault(false);
    connect(ButtonAdd, &QPushButton::clicked, this, &QDialog::accept);

    auto* right = new QVBoxLayout;
    right->addLayout(modes);
    right->addWidget(SeparatorGroup);
    auto* exampleRow = new QHBoxLayout;
    exampleRow->addWidget(ButtonExample);
    exampleRow->addWidget(ExampleLabel, 1);
    right->addLayout(exampleRow);
    right->addSpacing(8);
    right->addWidget(AddRecomAcc);
    right->addWidget(AddAllAcc);
    right->addWidget(Footnote);
    right->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(HintLabel);
    left->addWidget(QuickAddMemo, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ButtonImport);
    bottom->addStretch();
    bottom->addWidget(ButtonAdd); // stays at the right edge
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    resize(820, 420);

    connect(QuickAddMemo, &QPlainTextEdit::textChanged, this, &QuickAddForm::InputChanged);
    // These defaults open real dialogs; the setters can replace all three.
    m_chooseFile = [this] {
        return QFileDialog::getOpenFileName(
            this, m_texts.Caption, QString(), QStringLiteral("Parts lists (*.csv *.txt *.xlsx)"));
    };
    m_showMessage = [this](const QString& message) { QMessageBox::warning(this, m_texts.Caption, message); };
    m_chooseMapping = [this](const ImportedTable& table, const ImportColumns& guess) -> std::optional<ImportColumns> {
        QuickAddImportDialog dialog(table, guess, m_texts, this);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Columns();
    };
    Render();
}

void QuickAddForm::SetInput(const QString& text)
{
    QuickAddMemo->setPlainText(text);
    InputChanged(); // also when the text did not change
}

QString QuickAddForm::Input() const
{
    return QuickAddMemo->toPlainText();
}

void QuickAddForm::InputChanged()
{
    if (m_rendering)
        return;
    // The first-line rule may change the mode or the boxes from the text, and Render shows the
    // result.
    m_settings.ApplyFirstLineRule(QuickAddMemo->toPlainText());
    Render();
}

void QuickAddForm::ImportFile()
{
    // A missing chooser or a cancelled file dialog gives an empty path. Nothing happens then, and
    // the last import error is kept.
    const QString path = m_chooseFile ? m_chooseFile() : QString();
    if (path.isEmpty())
        return;
    const ImportedTable table = ReadImportFile(path);
    // A readable file with no rows is refused like a read error. The message goes into
    // m_importError for LastImportError and is shown as "path: reason".
    if (!table.Ok() || table.Rows.isEmpty()) {
        m_importError = table.Ok() ? QStringLiteral("the file holds no rows") : table.Error;
        m_showMessage(QStringLiteral("%1: %2").arg(path, m_importError));
        return;
    }
    // Cleared as soon as the file is read, even if the user then cancels the mapping.
    m_importError.clear();
    const std::optional<ImportColumns> columns = m_chooseMapping(table, GuessImportColumns(table.Rows));
    // A cancelled mapping, or one with no column chosen, leaves the memo and the settings as they
    // were.
    if (!columns || !columns->Any())
        return;
    ApplyImportColumns(m_settings, *columns);
    // With m_rendering set, the textChanged from the generated text reaches InputChanged and
    // returns early. The first-line rule therefore cannot override the settings that
    // ApplyImportColumns just set.
    m_rendering = true;
    QuickAddMemo->setPlainText(QuickAddInputFromTable(table.Rows, *columns));
    m_rendering = false;
    Render();
}

// m_rendering makes every toggled handler return early while the widgets are set. Without it,
// RB1->setChecked would call SetMode and a nested Render.
void QuickAddForm::Render()
{
    m_rendering = true;
    RB1->setChecked(m_settings.Mode() == QuickAddMode::QuantityFirst);
    RB2->setChecked(m_settings.Mode() == QuickAddMode::PartNoFirst);
    RB_CustPartNo->setChecked(m_settings.Mode() == QuickAddMode::CustomerNumber);
    PanelQC->setVisible(m_settings.CustomerModeShown());
    for (int b = 0; b < QuickAddBoxCount; ++b) {
        m_boxes[size_t(b)]->setChecked(m_settings.Ticked(QuickAddBox(b)));
        m_boxes[size_t(b)]->setEnabled(m_settings.BoxEnabled(QuickAddBox(b)));
    }
    RBTAB->setChecked(m_settings.SeparatorTab());
    // Qt ignores setChecked(false) on the checked button of an auto-exclusive pair, so a switch
    // from tab to semicolon takes effect through RBSemicolon being checked.
    RBSemicolon->setChecked(!m_settings.SeparatorTab());
    const bool add = m_settings.AddEnabled();
    ButtonAdd->setEnabled(add);
    // While Add is disabled, the Example button is hidden and the hint is greyed out.
    ButtonExample->setVisible(add);
    HintLabel->setEnabled(add);
    ExampleLabel->setText(m_settings.ExampleLabel(m_texts));
    AddRecomAcc->setChecked(m_settings.RecommendedAccessories());
    AddAllAcc->setChecked(m_settings.AllAccessories());
    m_rendering = false;
}

// As a child of the host, the panel is drawn inside the parts-list window. The event filter on the
// host lets it recentre whenever the host is resized or shown.
QuickAddProgressPanel::QuickAddProgressPanel(const QString& header, const QString& cancel, QWidget* host)
    : QFrame(host)
{
    setObjectName(QStringLiteral("PanelQuickAddInProgress"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(header, this);
    title->setObjectName(QStringLiteral("QuickAddInProgressHeader"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    QuickAddinProgressNoOfItemsProcessed = new QLabel(this);
    QuickAddinProgressNoOfItemsProcessed->setObjectName(QStringLiteral("QuickAddinProgressNoOfItemsProcessed"));
    QuickAddinProgressNoOfItemsProcessed->setAlignment(Qt::AlignCenter);
    ButtonCancel = new QPushButton(cancel, this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    layout->addWidget(title, 0, Qt::AlignCenter);
    layout->addWidget(QuickAddinProgressNoOfItemsProcessed);
    layout->addWidget(ButtonCancel, 0, Qt::AlignCenter);
    // The panel hides first, so it disappears at once even if the run finishes its current step
    // afterwards.
    connect(ButtonCancel, &QPushButton::clicked, this, [this] {
        hide();
        Q_EMIT CancelRequested();
    });
    if (host)
        host->installEventFilter(this);
    setMinimumWidth(220);
    adjustSize();
    Centre();
}

void QuickAddProgressPanel::SetCounter(const QString& counter)
{
    QuickAddinProgressNoOfItemsProcessed->setText(counter);
}

QString QuickAddProgressPanel::Counter() const
{
    return QuickAddinProgressNoOfItemsProcessed->text();
}

// Returning false lets the host still handle its own resize and show events.
bool QuickAddProgressPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        Centre();
    return false;
}

// Uses integer centring: a host of 800×600 and a panel of 220×100 give (290, 250). A panel larger
// than the host gets a negative offset.
void QuickAddProgressPanel::Centre()
{
    if (auto* host = parentWidget())
        move((host->width() - width()) / 2, (host->height() - height()) / 2);
}

// The settings are returned even when the dialog is cancelled, so the caller can store them. Lines
// are added only after Add and only when a list container is given.
QuickAddOutcome RunQuickAdd(QuickAddWindowInputs inputs)
{
    QuickAddOutcome outcome;
    QuickAddForm form(inputs.Settings, inputs.Texts, inputs.Example, inputs.CustomerPanelColour, inputs.Window);
    form.SetInput(inputs.ClipboardText);
    outcome.Accepted = form.exec() == QDialog::Accepted;
    outcome.Settings = form.Settings();
    if (outcome.Accepted && inputs.Lists)
        outcome.Summary = AddQuickAddLines(inputs, form.Input(), form.Settings());
    return outcome;
}

// The run lives on this stack frame and the cancel handler captures it by reference. Cancel can
// only be clicked inside the processEvents calls below, while the run still exists.
QuickAddSummary AddQuickAddLines(QuickAddWindowInputs& inputs, const QString& input, const QuickAddSettings& settings)
{
    QuickAddRun run(*inputs.Lists, inputs.ListNumber, input, settings, inputs.Context);
    auto* panel = new QuickAddProgressPanel(inputs.Texts.Caption, inputs.Texts.Cancel, inputs.Window);
    QObject::connect(panel, &QuickAddProgressPanel::CancelRequested, panel, [&run, &inputs] {
        run.Cancel();
        if (inputs.Cancelled)
            inputs.Cancelled();
    });
    panel->SetCounter(run.Counter());
    panel->show();
    panel->raise();
    // The note is shown before the hold is installed, so its message box gets input normally.
    const QString note = run.LargeInputNote();
    if (!note.isEmpty() && inputs.ShowNote)
        inputs.ShowNote(note);
    else if (!note.isEmpty())
        QMessageBox::information(inputs.Window, inputs.Texts.Caption, note);

    {
        // The scope makes the event filter and the wait cursor end before the panel is hidden and
        // the last LinesAdded is called.
        InputHold hold(panel);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QElapsedTimer sinceRepaint;
        sinceRepaint.start();
        // The counter text is set after every step but is only painted when events are processed,
        // at most once per RepaintEveryMs. A Cancel click is noticed within that interval plus the
        // length of one step.
        while (run.Step()) {
            panel->SetCounter(run.Counter());
            if (sinceRepaint.elapsed() >= RepaintEveryMs) {
                if (inputs.LinesAdded)
                    inputs.LinesAdded();
                QCoreApplication::processEvents();
                sinceRepaint.restart();
            }
        }
        QApplication::restoreOverrideCursor();
    }
    panel->hide();
    panel->deleteLater();
    // This final call covers the lines added after the last periodic refresh.
    if (inputs.LinesAdded)
        inputs.LinesAdded();
    return run.Summary();
}

} // namespace pardex
