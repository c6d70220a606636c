/*
 * Builds and drives the customer-key dialog and the two key-panel buttons that lead to it and to
 * the key's documentation. SearchKeyForm lays out one grid row per shown field. It writes each
 * user edit or filter click straight into the SearchKeyDialogState it references, then calls
 * Render, which copies captions, enabled states, filter ticks and the problem text back from that
 * state. SearchKeyButtons reads MainFormState to find the selected key and builds a dialog context
 * and state for the focused product row. It runs the form modally and refreshes the views after
 * OK. Documentation links go through ResolveKeyDocument and are opened on the web or as a file, or
 * refused with a message.
 */
#include "app/ui/SearchKeyForm.h"

#include "app/KeyDocumentation.h"
#include "app/MainFormState.h"
#include "app/ui/HandoverWiring.h"
#include "catalogue/ProductRecord.h"
#include "customerdata/CustomerData.h"
#include "handover/Handoff.h"
#include "handover/LinkOpener.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

namespace pardex {

namespace {

// A label that toggles its check box when clicked.
class FilterLabel final : public QLabel {
public:
    // The box is not owned by the label and must outlive it; in this file both are children of the
    // same dialog.
    FilterLabel(QCheckBox* box, QWidget* parent)
        : QLabel(parent)
        , m_box(box)
    {
        // Filter captions come from data, so they are shown literally and never parsed as rich
        // text.
        setTextFormat(Qt::PlainText);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Only a left release that ends inside the label counts, so pressing and dragging off the
        // label does not toggle. click() emits the box's clicked signal, so the same state update
        // runs as when the box itself is clicked.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_box->click();
        // The base handler still runs, so a click on the label keeps the default QLabel behaviour
        // besides toggling the box.
        QLabel::mouseReleaseEvent(event);
    }

private:
    QCheckBox* m_box;
};

// Creates a plain-text label owned by parent; a non-null name becomes its object name, so it can
// be looked up with findChild.
QLabel* PlainLabel(const QString& text, QWidget* parent, const char* name = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A value the user may select and copy but not change; with click focus only, Tab moves past it.
QLineEdit* ReadOnlyBox(const char* name, const QString& text, QWidget* parent)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

} // namespace

SearchKeyForm::SearchKeyForm(
    SearchKeyDialogState& state, std::function<bool()> commit, KeyDocumentOpener open, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_commit(std::move(commit))
    , m_open(std::move(open))
{
    setObjectName(QStringLiteral("Add2AdditionalSearchKeyForm"));
    setWindowTitle(m_state.WindowCaption());
    setModal(true);
    // Three columns: caption, field, and an optional extra widget such as the Test button.
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Puts label and field on the next free row; without an extra the field spans columns 1 and 2.
    // For example, the link row puts the label in column 0, the link box in column 1 only, and the
    // Test button in column 2, then moves row on by one.
    const auto addRow = [&](QWidget* label, QWidget* field, QWidget* extra = nullptr) {
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1, 1, extra ? 1 : 2);
        if (extra)
            grid->addWidget(extra, row, 2);
        ++row;
    };

    QLabel* labelCustPartNo = PlainLabel(m_state.LabelCustPartNo(), this, "LabelCustPartNo");
    EditCustPartNo = AddBox("EditCustPartNo", SearchKeyBox::CustPartNo, labelCustPartNo);
    // The part-number box gets the background colour the state chooses, with black text so it
    // stays readable on that colour.
    QPalette colours = EditCustPartNo->palette();
    colours.setColor(QPalette::Base, m_state.CustPartNoColour());
    colours.setColor(QPalette::Text, Qt::black);
    EditCustPartNo->setPalette(colours);
    addRow(labelCustPartNo, EditCustPartNo);
    addRow(PlainLabel(m_state.LabelOrvexPartNo(), this, "LabelOrvexPartNo"),
        ReadOnlyBox("EditOrvexPartNo", m_state.EditOrvexPartNo(), this));
    addRow(PlainLabel(m_state.LabelCustID1(), this, "LabelCustID1"),
        ReadOnlyBox("EditCustID1", m_state.EditCustID1(), this));
    // The ID2 row is added only when the state shows it; because row only counts added rows, no
    // empty gap is left.
    if (m_state.CustID2Visible())
        addRow(PlainLabel(QStringLiteral("Orvex ID2"), this, "LabelCustID2"),
            ReadOnlyBox("EditCustID2", m_state.EditCustID2(), this));

    // An empty caption from the state falls back to the built-in English text; the please-note
    // text further down follows the same rule.
    const QString linkCaption = m_state.LabelLinkToDocumentation().isEmpty() ? QStringLiteral("Link to documentation")
                                                                             : m_state.LabelLinkToDocumentation();
    QLabel* labelLink = PlainLabel(linkCaption, this, "LabelLinkToDocumentation");
    EditCustDocURL = AddBox("EditCustDocURL", SearchKeyBox::CustDocURL, labelLink);
    ButtonTestURL = new QPushButton(QStringLiteral("Test"), this);
    ButtonTestURL->setObjectName(QStringLiteral("ButtonTestURL"));
    // Not auto-default, so Enter in the dialog goes to the Add button, never to Test.
    ButtonTestURL->setAutoDefault(false);
    // Tests the link as the state holds it, which is the text last typed. Without an opener the
    // message is empty, so the problem label is cleared.
    connect(ButtonTestURL, &QPushButton::clicked, this, [this] {
        const QString why = m_open ? m_open(m_state.Text(SearchKeyBox::CustDocURL)) : QString();
        LabelProblem->setText(why);
    });
    addRow(labelLink, EditCustDocURL, ButtonTestURL);
    QLabel* examples = PlainLabel(SearchKeyDialogState::LinkExamples(), this, "LabelLinkExamples");
    // Disabled so the examples are drawn greyed, as a hint rather than input.
    examples->setEnabled(false);
    grid->addWidget(examples, row++, 1, 1, 2);

    if (m_state.PicturesShown()) {
        QLabel* photo = PlainLabel(QStringLiteral("Photo (PNG, JPG)"), this, "LabelPathToPhoto");
        addRow(photo, AddBox("EditPathToPhoto", SearchKeyBox::PathToPhoto, photo));
        QLabel* symbol = PlainLabel(QStringLiteral("Symbol (PNG, JPG)"), this, "LabelPathToSymbol");
        addRow(symbol, AddBox("EditPathToSymbol", SearchKeyBox::PathToSymbol, symbol));
    }
    // Maps the 1-based info number to its box: i = 3 uses infoBoxes[2], AddInfo3.
    const SearchKeyBox infoBoxes[]
        = {SearchKeyBox::AddInfo1, SearchKeyBox::AddInfo2, SearchKeyBox::AddInfo3, SearchKeyBox::AddInfo4};
    for (int i = 1; i <= 4; ++i) {
        if (!m_state.AddInfoShown(i))
            continue;
        const QByteArray labelName = "LabelAddInfo" + QByteArray::number(i);
        const QByteArray boxName = "EditAddInfo" + QByteArray::number(i);
        QLabel* label = PlainLabel(m_state.AddInfoCaption(i), this, labelName.constData());
        addRow(label, AddBox(boxName.constData(), infoBoxes[i - 1], label));
    }
    // Up to nine filter rows, each a check box in column 0 with its clickable caption in the field
    // columns; hidden filters create no widgets.
    for (int i = 1; i <= 9; ++i) {
        if (!m_state.FilterShown(i))
            continue;
        const SearchKeyFilterLook& look = m_state.FilterLook(i);
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("Filter%1").arg(i));
        box->setChecked(m_state.FilterTicked(i));
        box->setToolTip(look.Hint);
        auto* label = new FilterLabel(box, this);
        label->setObjectName(QStringLiteral("LabelFilter%1").arg(i));
        label->setText(look.Caption);
        label->setToolTip(look.Hint);
        // An invalid colour means none was set, so the label keeps the palette's text colour.
        if (look.FontColour.isValid()) {
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, look.FontColour);
            label->setPalette(p);
        }
        // The click only toggles the state; Render then re-ticks every box from the state, so what
        // is shown is what the state decided.
        connect(box, &QCheckBox::clicked, this, [this, i] {
            m_state.ToggleFilter(i);
            Render();
        });
        // Slot i - 1 is filled only for shown filters; the others stay null, and Render skips
        // them.
        Filter[size_t(i - 1)] = box;
        addRow(box, label);
    }

    const QString note = m_state.LabelPleaseNote().isEmpty()
        ? QStringLiteral("Please note: a new or changed customer number is searchable after the next start.")
        : m_state.LabelPleaseNote();
    QLabel* pleaseNote = PlainLabel(note, this, "LabelPleaseNote");
    pleaseNote->setWordWrap(true);
    grid->addWidget(pleaseNote, row++, 0, 1, 3);
    LabelProblem = PlainLabel(QString(), this, "LabelProblem");
    LabelProblem->setWordWrap(true);
    // The problem line is drawn in red; Render hides it while its text is empty.
    LabelProblem->setStyleSheet(QStringLiteral("color: #D00019;"));
    grid->addWidget(LabelProblem, row++, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonAdd = new QPushButton(m_state.ButtonAddCaption(), this);
    ButtonAdd->setObjectName(QStringLiteral("ButtonAdd"));
    // Default button, so Enter in a line edit triggers Add.
    ButtonAdd->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    cancel->setAutoDefault(false);
    buttons->addWidget(ButtonAdd);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, row++, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Returns early while the state says Add is not allowed. If the commit is missing or fails,
    // the dialog stays open and Render shows the state's problem text.
    connect(ButtonAdd, &QPushButton::clicked, this, [this] {
        if (!m_state.ButtonAddEnabled())
            return;
        if (m_commit && m_commit()) {
            accept();
            return;
        }
        Render();
    });
    setMinimumWidth(520);
    EditCustPartNo->setFocus();
    // Render must come last: it reads ButtonAdd, ButtonTestURL and LabelProblem, which only now
    // exist.
    Render();
}

// Creates a line edit filled from the state, makes it the label's buddy so the label's shortcut
// focuses it, and feeds every user edit back into the state.
QLineEdit* SearchKeyForm::AddBox(const char* name, SearchKeyBox box, QLabel* label)
{
    auto* edit = new QLineEdit(m_state.Text(box), this);
    edit->setObjectName(QString::fromLatin1(name));
    label->setBuddy(edit);
    // textEdited fires only for user typing, not for setText, and Render never sets the box texts,
    // so there is no feedback loop.
    connect(edit, &QLineEdit::textEdited, this, [this, box](const QString& text) {
        m_state.SetText(box, text);
        Render();
    });
    return edit;
}

// Copies everything that depends on the current input from the state into the widgets; the box
// texts are left alone, so the cursor position is kept while typing.
void SearchKeyForm::Render()
{
    setWindowTitle(m_state.WindowCaption());
    ButtonAdd->setText(m_state.ButtonAddCaption());
    ButtonAdd->setEnabled(m_state.ButtonAddEnabled());
    ButtonTestURL->setEnabled(m_state.ButtonTestURLEnabled());
    for (int i = 1; i <= 9; ++i)
        if (QCheckBox* box = Filter[size_t(i - 1)])
            box->setChecked(m_state.FilterTicked(i));
    LabelProblem->setText(m_state.Problem());
    // The problem line takes space only while there is something to say.
    LabelProblem->setVisible(!LabelProblem->text().isEmpty());
}

// The object is owned by the panel, and so are the three widgets, so they all go away with it.
SearchKeyButtons::SearchKeyButtons(MainFormState& state, QFrame* panel)
    : QObject(panel)
    , m_state(state)
{
    setObjectName(QStringLiteral("SearchKeyButtons"));
    // The buttons are placed only when the panel's layout is a box layout; otherwise they are
    // created with the panel as parent but not laid out.
    auto* layout = qobject_cast<QBoxLayout*>(panel->layout());
    BtnAddToAddSearchKey = new QToolButton(panel);
    BtnAddToAddSearchKey->setObjectName(QStringLiteral("BtnAddToAddSearchKey"));
    BtnAddToAddSearchKey->setText(QStringLiteral("+"));
    BtnAddToAddSearchKey->setFocusPolicy(Qt::NoFocus);
    BtnAdditionalSearchDocumentation = new QToolButton(panel);
    BtnAdditionalSearchDocumentation->setObjectName(QStringLiteral("BtnAdditionalSearchDocumentation"));
    BtnAdditionalSearchDocumentation->setFocusPolicy(Qt::NoFocus);
    // The documentation button starts hidden; Render shows it when the key file names a
    // documentation caption.
    BtnAdditionalSearchDocumentation->setContextMenuPolicy(Qt::CustomContextMenu);
    BtnAdditionalSearchDocumentation->hide();
    LnkLabelAddSearchKeyDocu = new QLabel(panel);
    LnkLabelAddSearchKeyDocu->setObjectName(QStringLiteral("LnkLabelAddSearchKeyDocu"));
    LnkLabelAddSearchKeyDocu->hide();
    if (layout) {
        // After the filter button and the customer-number box.
        const int at = std::min(2, layout->count());
        layout->insertWidget(at, BtnAddToAddSearchKey);
        layout->insertWidget(at + 1, BtnAdditionalSearchDocumentation);
    }
    connect(BtnAddToAddSearchKey, &QToolButton::clicked, this, &SearchKeyButtons::EditSearchKey);
    connect(BtnAdditionalSearchDocumentation, &QToolButton::clicked, this, &SearchKeyButtons::OpenKeyDocumentation);
    // The menu's Copy link entry is enabled only when the selected key has a documentation link,
    // and it copies only when the user picks it.
    connect(BtnAdditionalSearchDocumentation, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(BtnAdditionalSearchDocumentation);
        QAction* copy = menu.addAction(QStringLiteral("Copy link"));
        copy->setObjectName(QStringLiteral("Copy_AdditionalSearchLink"));
        const AddSearchKey* key = SelectedKey();
        copy->setEnabled(key && !KeyDocumentationLinkText(key->DocUrl).isEmpty());
        if (menu.exec(BtnAdditionalSearchDocumentation->mapToGlobal(at)) == copy)
            CopyKeyDocumentationLink();
    });
}

// Returns the key whose position matches the customer-number index, or null when there are no keys
// or the index is out of range. The pointer points into keys->Keys and stays valid only while that
// list is unchanged.
const AddSearchKey* SearchKeyButtons::SelectedKey() const
{
    const CustomerSearchKeys* keys = m_state.Customer().SearchKeys();
    const int index = m_state.CustomerNumberIndex();
    if (!keys || index < 0 || index >= keys->Keys.size())
        return nullptr;
    return &keys->Keys[index];
}

void SearchKeyButtons::Render()
{
    const CustomerSearchKeys* keys = m_state.Customer().SearchKeys();
    // Without a key file the buttons are left as they were.
    if (!keys)
        return;
    // Editing needs a product on display and a focused list row; the button also needs customer
    // files that can be written.
    const bool product = m_state.Detail().HasProduct && m_state.List().FocusedRow() != NoRow;
    BtnAddToAddSearchKey->setEnabled(product && m_state.EditableCustomerFiles());
    const AddSearchKey* key = SelectedKey();
    // The tooltip says Edit when a key is selected and Add otherwise, naming the key file's
    // description or the fallback customer number.
    BtnAddToAddSearchKey->setToolTip((key ? QStringLiteral("Edit ") : QStringLiteral("Add "))
        + (keys->Description.isEmpty() ? QStringLiteral("customer number") : keys->Description));
    // The button is shown, as wide as its caption, when the key file names the documentation.
    const QString caption = keys->Documentation;
    BtnAdditionalSearchDocumentation->setVisible(!caption.isEmpty());
    BtnAdditionalSearchDocumentation->setText(caption);
    // The documentation button is enabled only when the selected key yields a link text; the
    // tooltip shows that link.
    const QString link = key ? KeyDocumentationLinkText(key->DocUrl) : QString();
    BtnAdditionalSearchDocumentation->setEnabled(!link.isEmpty());
    BtnAdditionalSearchDocumentation->setToolTip(link);
}

// Resolves the link against the program and customer-data folders and opens it. The returned
// message is empty when something opened or nothing was to be opened, and otherwise says why not.
QString SearchKeyButtons::OpenLink(const QString& link)
{
    const KeyDocumentTarget target = ResolveKeyDocument(link, m_state.ProgramFolder(), m_state.CustomerDataFolder());
    DesktopLauncher& launcher = LinkOpener::Current().Launcher();
    // Web targets go through the shared link opener, whose message is passed on; file targets
    // leave the switch and go to the desktop launcher below.
    switch (target.How) {
    case KeyDocumentTarget::Kind::None:
        return {};
    case KeyDocumentTarget::Kind::Refused:
        return target.Reason;
    case KeyDocumentTarget::Kind::Web:
        return LinkOpener::Current().Open(target.Target);
    case KeyDocumentTarget::Kind::File:
        break;
    }
    // A failed file launch is reported with the path in native separators.
    return launcher.OpenFile(target.Target)
        ? QString()
        : QStringLiteral("No program opens \"%1\".").arg(QDir::toNativeSeparators(target.Target));
}

void SearchKeyButtons::OpenKeyDocumentation()
{
    const AddSearchKey* key = SelectedKey();
    if (!key)
        return;
    const QString link = KeyDocumentationLinkText(key->DocUrl);
    // The hidden label keeps the link tried last, even when it is empty.
    LnkLabelAddSearchKeyDocu->setText(link);
    if (link.isEmpty())
        return;
    const QString why = OpenLink(link);
    // Only a failure is reported, with a modal warning over the main window.
    if (!why.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Documentation"), why, QMessageBox::Ok,
            BtnAdditionalSearchDocumentation->window());
        box.setObjectName(QStringLiteral("KeyDocumentationBox"));
        box.exec();
    }
}

void SearchKeyButtons::CopyKeyDocumentationLink()
{
    const AddSearchKey* key = SelectedKey();
    QClipboard* clipboard = QApplication::clipboard();
    if (!key || !clipboard)
        return;
    const QString link = KeyDocumentationLinkText(key->DocUrl);
    if (link.isEmpty())
        return;
    // The program's own copy: the clipboard monitor must not search it.
    if (auto* handover = BtnAdditionalSearchDocumentation->window()->findChild<HandoverWiring*>()) {
        // The window's handover marks record the copy.
        CopyTextToClipboard(*clipboard, handover->Marks(), link, true);
        return;
    }
    // Without a handover object, fresh marks are used just for this copy.
    ClipboardMarks marks;
    CopyTextToClipboard(*clipboard, marks, link, true);
}

void SearchKeyButtons::EditSearchKey()
{
    CustomerData* data = m_state.EditableCustomerFiles();
    const CustomerSearchKeys* keys = m_state.Customer().SearchKeys();
    const RowId focused = m_state.List().FocusedRow();
    // Needs writable customer files, a key file, a focused row and a shown product; otherwise the
    // dialog is not opened.
    if (!data || !keys || focused == NoRow || !m_state.Detail().HasProduct)
        return;
    ProductRecord& row = m_state.List().Record(focused);
    const DetailView& detail = m_state.Detail();
    const SearchInputs& in = m_state.Inputs();
    // The context hands the dialog state what the main window shows now: the detail panel, the
    // search inputs, column captions and the filter buttons' looks.
    SearchKeyDialogContext context;
    context.Selected = SelectedKey();
    context.Configurable = detail.BtnConfigureVisible;
    context.FreeLength = detail.Panel_XLengthVisible;
    context.ShownPartNo = detail.LabelPartNo;
    context.ShownTypeCode = detail.LabelTypeCode;
    context.EditID1 = in.EditID1;
    context.EditID2 = in.EditID2;
    context.EditID2Visible = in.EditID2Visible;
    // Column 2 of the list captions is the part number and column 1 the type.
    context.PartNoColumnCaption = m_state.Captions().ColumnCaptions[2];
    context.TypeColumnCaption = m_state.Captions().ColumnCaptions[1];
    context.LengthCaption = detail.Label_X.trimmed();
    context.Description = keys->Description;
    context.LegendBackground = keys->BackColour;
    for (int i = 0; i < 4; ++i)
        context.AddInfoCaptions[size_t(i)] = m_state.AddInfoColumns()[size_t(i)].Title;
    for (int i = 0; i < 9; ++i) {
        const FilterButtonLook& look = m_state.FilterBar().BtnFilterProductList[size_t(i)];
        context.Filters[size_t(i)] = {look.Caption, look.Hint, look.FontColour};
    }
    // The dialog state works on the focused record and the customer files directly; the commit
    // lambda captures both it and data by reference, which holds because form.exec() returns
    // before either goes out of scope.
    SearchKeyDialogState dialog(*data, row, context);
    SearchKeyForm form(
        dialog, [&] { return dialog.Accept(*data, row); }, [this](const QString& link) { return OpenLink(link); },
        BtnAddToAddSearchKey->window());
    // Cancel or closing leaves the views untouched.
    if (form.exec() != QDialog::Accepted)
        return;
    // The row's filter marks and information changed: the list and the detail view show them.
    m_state.Refresh(ViewChange::Detail | ViewChange::Filters);
    // The product list is found by object name and repainted, so its rows show the new marks at
    // once.
    if (auto* list = BtnAddToAddSearchKey->window()->findChild<QTreeView*>(QStringLiteral("ProductList")))
        list->viewport()->update();
}

} // namespace pardex
