/*
 * Hooks the settings dialog into the main window. A gear tool button and a Ctrl+, window action
 * both call ShowSettings. ShowSettings syncs the parts-list placement into the preferences, lets
 * MainWindowSettings fill a fresh SettingsState, runs SettingsForm modally and applies the
 * accepted outcome to the pictures, the parts list and the window. The button caption follows the
 * language through a callback on the core.
 */
#include "app/ui/SettingsWiring.h"

#include "app/MainFormState.h"
#include "app/ui/DetailArea.h"
#include "app/ui/DetailPictures.h"
#include "app/ui/MainForm.h"
#include "app/ui/PartsListArea.h"
#include "app/ui/SettingsForm.h"
#include "handover/LinkOpener.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolButton>
#include <QtMath>

namespace pardex {

namespace {

constexpr int LineSettings = 30;

// A gear, drawn so that it shows without an icon theme.
QIcon GearIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(16, 16);
    QPainterPath gear;
    const int teeth = 8;
    // Sixteen segments alternate between tooth tips (radius 14) and gaps (radius 10.5). Each
    // segment adds two points 0.17 of a segment either side of its middle, so for i = 0 the angles
    // are 0.33·π/8 and 0.67·π/8, about 7.4° and 15.1°.
    for (int i = 0; i < 2 * teeth; ++i) {
        const double radius = (i % 2 == 0) ? 14.0 : 10.5;
        for (const double offset : {-0.17, 0.17}) {
            const double angle = (i + 0.5 + offset) * M_PI / teeth;
            const QPointF at = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
            if (gear.elementCount() == 0)
                gear.moveTo(at);
            else
                gear.lineTo(at);
        }
    }
    // Closing joins the last gap point back to the first tip point, and the centre hole is then
    // cut out by subtraction rather than painted over.
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, 4.5, 4.5);
    p.fillPath(gear.subtracted(hole), QColor(0x37, 0x37, 0x37));
    return QIcon(pixmap);
}

// The image buttons of the bottom line whose captions "Buttons with Text" shows.
const char* const ImageButtons[] = {"BtnSettings", "ButtonActionOnReturn"};

} // namespace

SettingsWiring::SettingsWiring(MainFormState& state, MainForm& window, PartsListArea& partsList, DetailArea& detailArea)
    : QObject(&window)
    , m_state(state)
    , m_window(window)
    , m_partsList(partsList)
    , m_detailArea(detailArea)
    , m_core(state)
    , m_browsers(LinkOpener::Current().Browsers())
{
    m_core.ApplyBrowserPreference();
    setObjectName(QStringLiteral("SettingsWiring"));
    BtnSettings = new QToolButton(&window);
    BtnSettings->setObjectName(QStringLiteral("BtnSettings"));
    BtnSettings->setIcon(GearIcon());
    BtnSettings->setAutoRaise(true);
    connect(BtnSettings, &QToolButton::clicked, this, &SettingsWiring::ShowSettings);
    auto* shortcut = new QAction(&window);
    shortcut->setObjectName(QStringLiteral("ActionSettings"));
    shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    shortcut->setShortcutContext(Qt::WindowShortcut);
    window.addAction(shortcut);
    connect(shortcut, &QAction::triggered, this, &SettingsWiring::ShowSettings);
    m_core.OnLanguageChanged([this] { RenderCaption(); });
    RenderCaption();
    // Stored stay-on-top and button-style options are applied only once the window reports its
    // first activation done.
    connect(&window, &MainForm::FirstActivationDone, this, [this] {
        const AppPreferences& p = m_state.Preferences();
        ApplyWindowOptions(p.StayOnTopNew, p.ButtonsWithText);
    });
}

void SettingsWiring::RenderCaption()
{
    const QString caption = m_state.Language().ProgramString(LineSettings);
    BtnSettings->setText(caption);
    BtnSettings->setToolTip(caption + QStringLiteral(" (Ctrl+,)"));
}

void SettingsWiring::ShowSettings()
{
    // exec runs a nested event loop, so the button or the shortcut can fire again while the dialog
    // is open. The check on m_dialog turns that into a no-op, as it does any call before start-up
    // has completed.
    if (m_dialog || !m_state.StartupCompleted())
        return;
    // The list window's placement menu may have moved it since the start.
    SetPlacement(m_state.Preferences(), m_partsList.Placement());
    SettingsState dialogState;
    m_core.Open(dialogState, m_browsers);
    // The dialog lives on this stack frame, and m_dialog points at it only while exec runs.
    SettingsForm dialog(dialogState, &m_window);
    dialog.SetVersionCheckAvailable(bool(m_versionCheck));
    connect(&dialog, &SettingsForm::CheckForNewVersionRequested, this, [this, &dialog] {
        if (m_versionCheck)
            m_versionCheck(&dialog);
    });
    m_dialog = &dialog;
    dialog.exec();
    m_dialog = nullptr;

    // The dialog's controls are the options: closed either way, its values count.
    const SettingsOutcome out = m_core.Accept(dialogState);
    if (out.RedrawPictures)
        m_detailArea.Pictures().Redraw();
    m_partsList.SetPlacement(out.Placement);
    ApplyWindowOptions(out.StayOnTop, out.ButtonsWithText);
}

void SettingsWiring::ApplyWindowOptions(bool stayOnTop, bool buttonsWithText)
{
    // Only a real change touches the flag, because setting it hides a visible window and forces a
    // new show.
    if (m_window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) != stayOnTop) {
        const bool shown = m_window.isVisible();
        m_window.setWindowFlag(Qt::WindowStaysOnTopHint, stayOnTop);
        if (shown)
            m_window.show(); // a changed window flag hides the window
    }
    for (const char* name : ImageButtons)
        if (auto* button = m_window.findChild<QToolButton*>(QString::fromLatin1(name)))
            button->setToolButtonStyle(buttonsWithText ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
}

} // namespace pardex
