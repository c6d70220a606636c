/*
 * Builds the settings dialog from a SettingsState and keeps the two in step in both directions.
 * Build creates every widget once, with captions from the state, and connects each one so that a
 * user change is written into the state. Render then copies the state back into all widgets. While
 * Render runs, m_rendering is raised, and the handlers that check it write nothing back, so
 * setting a widget from the state is not taken for a user change. Handlers whose change affects
 * other widgets, such as the range buttons, the language override and the connection check box,
 * call Render again after updating the state.
 */
#include "app/ui/SettingsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace pardex {

namespace {

// Creates a widget of type T owned by parent and gives it an object name, so it can be found by
// name.
template <typename T> T* Named(const char* name, QWidget* parent)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Touches the button only when its state differs, so no toggled signal or exclusive-group switch
// happens for a state it already has.
void SetChecked(QAbstractButton* button, bool on)
{
    if (button->isChecked() != on)
        button->setChecked(on);
}

} // namespace

// Build must run before Render, since Render writes into widgets that Build creates.
SettingsForm::SettingsForm(SettingsState& state, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("Settings"));
    setModal(true);
    Build();
    Render();
    // The dialog's heights: 400 or 471 pixels plus the basket-target group, as long as the
    // controls fit in them at the desktop's font.
    const QSize hint = sizeHint();
    // Width at least 620 pixels; height is the state's height, or more when the layout needs more
    // room to fit its controls.
    resize(std::max(hint.width(), 620), std::max(m_state.Height(), minimumSizeHint().height()));
}

void SettingsForm::Build()
{
    const SettingsCaptions& c = m_state.Captions();
    setWindowTitle(c.Title);
    // Right-to-left languages mirror the whole dialog, columns included.
    setLayoutDirection(m_state.RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);

    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    // Two columns of equal stretch, so they share the width evenly.
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    outer->addLayout(columns);

    // Product range: a press on a button shows the restart hint, also on the selected one.
    GroupRange = Named<QGroupBox>("GroupRange", this);
    GroupRange->setTitle(c.GroupRange);
    auto* range = new QVBoxLayout(GroupRange);
    WW = Named<QRadioButton>("WW", GroupRange);
    EU = Named<QRadioButton>("EU", GroupRange);
    US = Named<QRadioButton>("US", GroupRange);
    RBLimited = Named<QRadioButton>("RBLimited", GroupRange);
    RBLimited->setEnabled(false); // chosen by "PartNumbers.txt", never by the user
    LabelHint = Named<QLabel>("LabelHint", GroupRange);
    LabelHint->setStyleSheet(QStringLiteral("color: #C00000;"));
    LabelHint->setWordWrap(true);
    // One group for all four range buttons, so checking one from Render unchecks the others, the
    // limited one included.
    auto* rangeButtons = new QButtonGroup(this);
    for (QRadioButton* b : {WW, EU, US, RBLimited}) {
        range->addWidget(b);
        rangeButtons->addButton(b);
    }
    range->addWidget(LabelHint);
    // Only the three user-choosable ranges get handlers; each is watched for mouse presses through
    // eventFilter and for keyboard activation through clicked.
    for (const RangeButton button : {RangeButton::WW, RangeButton::EU, RangeButton::US}) {
        QRadioButton* radio = RangeRadio(button);
        radio->installEventFilter(this); // the mouse press
        connect(radio, &QRadioButton::clicked, this, [this, button] { // the keyboard
            m_state.PressRangeButton(button);
            Render();
        });
    }
    left->addWidget(GroupRange);

    // Start-up language.
    GroupLanguage = Named<QGroupBox>("GroupLanguage", this);
    GroupLanguage->setTitle(c.GroupLanguage);
    auto* language = new QVBoxLayout(GroupLanguage);
    OverwriteLanguage = Named<QCheckBox>("OverwriteLanguage", GroupLanguage);
    LanguageCB_Settings = Named<QComboBox>("LanguageCB_Settings", GroupLanguage);
    LanguageCB_Settings->setMaxVisibleItems(40);
    LanguageCB_Settings->addItems(m_state.LanguageItems);
    language->addWidget(OverwriteLanguage);
    language->addWidget(LanguageCB_Settings);
    // Turning the override on or off changes whether the language list is enabled, so Render runs
    // again.
    connect(OverwriteLanguage, &QCheckBox::toggled, this, [this](bool on) {
        if (m_rendering)
            return;
        m_state.SetOverwriteLanguage(on);
        Render();
    });
    connect(LanguageCB_Settings, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_rendering)
            m_state.SelectLanguage(index);
    });
    left->addWidget(GroupLanguage);

    // Search and window options.
    auto* options = new QVBoxLayout;
    // Adds one option check box bound to a bool member of SettingsState through a member pointer:
    // a user toggle writes that member, while Render's own updates are skipped. For example,
    // ticking CBHTTPS sets m_state.CBHTTPS to true.
    const auto check = [&](QCheckBox*& box, const char* name, const QString& caption, bool SettingsState::*value) {
        box = Named<QCheckBox>(name, this);
        box->setText(caption);
        options->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this, value](bool on) {
            if (!m_rendering)
                m_state.*value = on;
        });
    };
    check(CheckBoxMatchcode, "CheckBoxMatchcode", c.CheckBoxMatchcode, &SettingsState::CheckBoxMatchcode);
    check(CBLiveIDCodeSearch, "CBLiveIDCodeSearch", c.CBLiveIDCodeSearch, &SettingsState::CBLiveIDCodeSearch);
    check(CheckBoxOutdatedProducts, "CheckBoxOutdatedProducts", c.CheckBoxOutdatedProducts,
        &SettingsState::CheckBoxOutdatedProducts);
    check(CheckBoxStayOnTop, "CheckBoxStayOnTop", c.CheckBoxStayOnTop, &SettingsState::CheckBoxStayOnTop);
    check(CheckBoxButtonsWithText, "CheckBoxButtonsWithText", c.CheckBoxButtonsWithText,
        &SettingsState::CheckBoxButtonsWithText);
    check(CBHTTPS, "CBHTTPS", c.CBHTTPS, &SettingsState::CBHTTPS);
    // The outdated-products box shares the restart-hint caption as its tooltip.
    CheckBoxOutdatedProducts->setToolTip(c.LabelHint);
    left->addLayout(options);
    left->addStretch(1);

    // History length and browser.
    auto* form = new QFormLayout;
    LabelMaxHistoryItems = Named<QLabel>("LabelMaxHistoryItems", this);
    SpinEditMaxHistoryItems = Named<QSpinBox>("SpinEditMaxHistoryItems", this);
    // The spin box cannot go past the state's own limit, so the state never receives a larger
    // count from here.
    SpinEditMaxHistoryItems->setRange(0, SettingsState::MaxHistoryItemsLimit);
    connect(SpinEditMaxHistoryItems, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_rendering)
            m_state.SetMaxHistoryItems(value);
    });
    LabelBrowser = Named<QLabel>("LabelBrowser", this);
    CBBrowser = Named<QComboBox>("CBBrowser", this);
    // Browser entries are added in the state's order, so a combo index is also an index into
    // BrowserItems.
    for (const BrowserEntry& entry : m_state.BrowserItems)
        CBBrowser->addItem(entry.Caption);
    connect(CBBrowser, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_rendering)
            m_state.SelectBrowser(index);
    });
    LabelMaxHistoryItems->setText(c.LabelMaxHistoryItems);
    LabelBrowser->setText(c.LabelBrowser);
    form->addRow(LabelMaxHistoryItems, SpinEditMaxHistoryItems);
    form->addRow(LabelBrowser, CBBrowser);
    right->addLayout(form);

    // Parts-list placement.
    GroupPartsList = Named<QGroupBox>("GroupPartsList", this);
    GroupPartsList->setTitle(c.GroupPartsList);
    // Six placements in a two-column grid of three rows; the table gives each radio its row and
    // column.
    auto* placement = new QGridLayout(GroupPartsList);
    const struct {
        PartsListPlacement Placement;
        const char* Name;
        QString Caption;
        int Row, Column;
    } placements[] = {
        {PartsListPlacement::Top, "PL_TOP", c.PL_TOP, 0, 0},
        {PartsListPlacement::Bottom, "PL_BOTTOM", c.PL_BOTTOM, 0, 1},
        {PartsListPlacement::Left, "PL_LEFT", c.PL_LEFT, 1, 0},
        {PartsListPlacement::Right, "PL_RIGHT", c.PL_RIGHT, 1, 1},
        {PartsListPlacement::None, "PL_NONE", c.PL_NONE, 2, 0},
        {PartsListPlacement::Integrated, "PL_INTEGRATED", c.PL_INTEGRATED, 2, 1},
    };
    auto* placementButtons = new QButtonGroup(this);
    for (const auto& p : placements) {
        auto* radio = Named<QRadioButton>(p.Name, GroupPartsList);
        radio->setText(p.Caption);
        placement->addWidget(radio, p.Row, p.Column);
        placementButtons->addButton(radio);
        // m_placement is indexed by the placement's enum value, so Render can check the radio for
        // any stored placement.
        m_placement[size_t(p.Placement)] = radio;
        // toggled fires for the radio switched off as well; only the one switched on writes its
        // placement.
        connect(radio, &QRadioButton::toggled, this, [this, value = p.Placement](bool on) {
            if (on && !m_rendering)
                m_state.Placement = value;
        });
    }
    right->addWidget(GroupPartsList);

    // The online-basket target (internal users with the basket button).
    GroupBasketTarget = Named<QGroupBox>("GroupBasketTarget", this);
    GroupBasketTarget->setTitle(c.GroupBasketTarget);
    auto* target = new QHBoxLayout(GroupBasketTarget);
    RB_OLS = Named<QRadioButton>("RB_OLS", GroupBasketTarget);
    RB_OSP = Named<QRadioButton>("RB_OSP", GroupBasketTarget);
    RB_OLS->setText(c.RB_OLS);
    RB_OSP->setText(c.RB_OSP);
    target->addWidget(RB_OLS);
    target->addWidget(RB_OSP);
    // Only RB_OLS writes the state: the two radios share a parent, so choosing RB_OSP switches
    // RB_OLS off, which stores false.
    connect(RB_OLS, &QRadioButton::toggled, this, [this](bool on) {
        if (!m_rendering)
            m_state.RB_OLS = on;
    });
    right->addWidget(GroupBasketTarget);

    // Internal users: the SAP link, TRS copy and the configurator hack.
    GroupInternal = Named<QGroupBox>("GroupInternal", this);
    auto* internal = new QGridLayout(GroupInternal);
    UseSAPConnection = Named<QCheckBox>("UseSAPConnection", GroupInternal);
    UseSAPConnection->setText(c.UseSAPConnection);
    // The connection check box decides whether the fields below are enabled, so Render runs again
    // after the state changes.
    connect(UseSAPConnection, &QCheckBox::toggled, this, [this](bool on) {
        if (m_rendering)
            return;
        m_state.SetUseSAPConnection(on);
        Render();
    });
    internal->addWidget(UseSAPConnection, 0, 0, 1, 2);
    const auto field = [&](QLabel*& label, const char* labelName, const QString& caption, QWidget* box, int row) {
        label = Named<QLabel>(labelName, GroupInternal);
        label->setText(caption);
        internal->addWidget(label, row, 0);
        internal->addWidget(box, row, 1);
    };
    // Creates a line edit whose user edits go straight into a QString member of the state.
    // textEdited is not emitted by setText, so Render's updates need no guard here.
    const auto edit = [&](QLineEdit*& box, const char* name, QString SettingsState::*value) {
        box = Named<QLineEdit>(name, GroupInternal);
        connect(box, &QLineEdit::textEdited, this, [this, value](const QString& text) { m_state.*value = text; });
        return box;
    };
    // Each field row puts its caption in column 0 and its box in column 1, rows 1 to 4 under the
    // check box on row 0.
    field(LabelSAPLanguage, "LabelSAPLanguage", c.LabelSAPLanguage,
        edit(EditSAPLanguage, "EditSAPLanguage", &SettingsState::EditSAPLanguage), 1);
    ComboBoxSAPTransaction = Named<QComboBox>("ComboBoxSAPTransaction", GroupInternal);
    ComboBoxSAPTransaction->addItems(m_state.SAPTransactions);
    field(LabelSAPTransaction, "LabelSAPTransaction", c.LabelSAPTransaction, ComboBoxSAPTransaction, 2);
    field(LabelWaitUntilReturn, "LabelWaitUntilReturn", c.LabelWaitUntilReturn,
        edit(EditWaitUntilReturn, "EditWaitUntilReturn", &SettingsState::EditWaitUntilReturn), 3);
    field(LabelSAPDescription, "LabelSAPDescription", c.LabelSAPDescription,
        edit(EditSAPDescription, "EditSAPDescription", &SettingsState::EditSAPDescription), 4);
    TRS_Copy = Named<QCheckBox>("TRS_Copy", GroupInternal);
    TRS_Copy->setText(c.TRS_Copy);
    CBConfigHack = Named<QCheckBox>("CBConfigHack", GroupInternal);
    CBConfigHack->setText(c.CBConfigHack);
    internal->addWidget(TRS_Copy, 5, 0, 1, 2);
    internal->addWidget(CBConfigHack, 6, 0, 1, 2);
    connect(TRS_Copy, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_rendering)
            m_state.TRS_Copy = on;
    });
    connect(CBConfigHack, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_rendering)
            m_state.CBConfigHack = on;
    });
    right->addWidget(GroupInternal);
    right->addStretch(1);

    // The user's identifiers, the version check and OK, laid out from the bottom edge.
    auto* ids = new QHBoxLayout;
    LabelUserIDCaption = Named<QLabel>("LabelUserIDCaption", this);
    LabelUserID = Named<QLabel>("LabelUserID", this);
    LabelUserDomain = Named<QLabel>("LabelUserDomain", this);
    LabelWindowsLanguageIDCaption = Named<QLabel>("LabelWindowsLanguageIDCaption", this);
    LabelWindowsLanguageID = Named<QLabel>("LabelWindowsLanguageID", this);
    LabelUserIDCaption->setText(c.LabelUserIDCaption + QLatin1Char(':'));
    LabelWindowsLanguageIDCaption->setText(c.LabelWindowsLanguageIDCaption + QLatin1Char(':'));
    for (QLabel* label : {LabelUserID, LabelUserDomain, LabelWindowsLanguageID})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse); // quoted to whoever enciphers files
    ids->addWidget(LabelUserIDCaption);
    ids->addWidget(LabelUserID);
    ids->addSpacing(12);
    ids->addWidget(LabelUserDomain);
    ids->addSpacing(12);
    ids->addWidget(LabelWindowsLanguageIDCaption);
    ids->addWidget(LabelWindowsLanguageID);
    ids->addStretch(1);
    // The stretch pushes the identifiers and buttons to the bottom edge when the dialog is taller
    // than its content.
    outer->addStretch(1);
    outer->addLayout(ids);
    auto* buttons = new QHBoxLayout;
    ButtonCheckforNewVersion = Named<QPushButton>("ButtonCheckforNewVersion", this);
    ButtonCheckforNewVersion->setText(c.ButtonCheckforNewVersion);
    ButtonCheckforNewVersion->setAutoDefault(false);
    // The dialog only emits the request; whoever handles the signal does the check.
    connect(ButtonCheckforNewVersion, &QPushButton::clicked, this, &SettingsForm::CheckForNewVersionRequested);
    ButtonOK = Named<QPushButton>("ButtonOK", this);
    ButtonOK->setText(c.ButtonOK);
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(ButtonCheckforNewVersion);
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    outer->addLayout(buttons);
    // The version check starts disabled until the owner calls SetVersionCheckAvailable(true).
    SetVersionCheckAvailable(false);
}

void SettingsForm::SetVersionCheckAvailable(bool available)
{
    ButtonCheckforNewVersion->setEnabled(available);
}

// Maps a range to its radio; WW and any other value give the worldwide button.
QRadioButton* SettingsForm::RangeRadio(RangeButton button) const
{
    switch (button) {
    case RangeButton::US:
        return US;
    case RangeButton::EU:
        return EU;
    case RangeButton::WW:
        break;
    }
    return WW;
}

void SettingsForm::Render()
{
    const SettingsState& s = m_state;
    const SettingsCaptions& c = s.Captions();
    // Raised while widgets are set from the state, so the handlers that test it do not write the
    // same values back.
    m_rendering = true;
    WW->setText(c.WW);
    EU->setText(c.EU);
    US->setText(c.US);
    RBLimited->setText(c.RBLimited);
    // The limited range is shown only while it is the chosen one; otherwise the stored range's
    // radio is checked.
    RBLimited->setVisible(s.RBLimitedChecked);
    SetChecked(s.RBLimitedChecked ? RBLimited : RangeRadio(s.Range), true);
    LabelHint->setText(c.LabelHint);
    LabelHint->setVisible(s.LabelHintVisible);

    OverwriteLanguage->setText(c.OverwriteLanguage);
    SetChecked(OverwriteLanguage, s.OverwriteLanguage);
    // Index and enabled state both come from the state, which decides when the list may be used.
    LanguageCB_Settings->setCurrentIndex(s.LanguageIndex);
    LanguageCB_Settings->setEnabled(s.LanguageListEnabled);

    SetChecked(CheckBoxMatchcode, s.CheckBoxMatchcode);
    SetChecked(CBLiveIDCodeSearch, s.CBLiveIDCodeSearch);
    SetChecked(CheckBoxOutdatedProducts, s.CheckBoxOutdatedProducts);
    SetChecked(CheckBoxStayOnTop, s.CheckBoxStayOnTop);
    SetChecked(CheckBoxButtonsWithText, s.CheckBoxButtonsWithText);
    SetChecked(CBHTTPS, s.CBHTTPS);
    SpinEditMaxHistoryItems->setValue(s.SpinEditMaxHistoryItems);
    CBBrowser->setCurrentIndex(s.BrowserIndex);
    // Checking the stored placement's radio unchecks the others through their button group.
    SetChecked(m_placement[size_t(s.Placement)], true);

    GroupBasketTarget->setVisible(s.BasketTargetVisible);
    SetChecked(s.RB_OLS ? RB_OLS : RB_OSP, true);

    GroupInternal->setVisible(s.InternalGroupsVisible);
    SetChecked(UseSAPConnection, s.UseSAPConnection);
    // All connection fields and their captions follow one enabled flag from the state.
    for (QWidget* w :
        std::initializer_list<QWidget*> {LabelSAPLanguage, EditSAPLanguage, LabelSAPTransaction, ComboBoxSAPTransaction,
            LabelWaitUntilReturn, EditWaitUntilReturn, LabelSAPDescription, EditSAPDescription})
        w->setEnabled(s.SapFieldsEnabled);
    // Text is replaced only when it differs, because setText moves the cursor and clears undo; a
    // box being typed in already matches the state.
    if (EditSAPLanguage->text() != s.EditSAPLanguage)
        EditSAPLanguage->setText(s.EditSAPLanguage);
    if (EditWaitUntilReturn->text() != s.EditWaitUntilReturn)
        EditWaitUntilReturn->setText(s.EditWaitUntilReturn);
    if (EditSAPDescription->text() != s.EditSAPDescription)
        EditSAPDescription->setText(s.EditSAPDescription);
    SetChecked(TRS_Copy, s.TRS_Copy);
    SetChecked(CBConfigHack, s.CBConfigHack);

    LabelUserID->setText(s.LabelUserID);
    LabelUserDomain->setText(s.LabelUserDomain);
    LabelWindowsLanguageID->setText(s.LabelWindowsLanguageID);
    // Cleared only after the last widget is set, so no handler fires midway and writes a
    // half-updated state.
    m_rendering = false;
}

// A left press on any of the three user ranges is reported to the state, even on the radio already
// checked, and the dialog is then re-rendered.
bool SettingsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (const RangeButton button : {RangeButton::WW, RangeButton::EU, RangeButton::US}) {
            if (watched == RangeRadio(button)) {
                m_state.PressRangeButton(button);
                Render();
            }
        }
    }
    // The press is passed on, not consumed, so the radio still reacts to it as usual.
    return QDialog::eventFilter(watched, event);
}

} // namespace pardex
