/*
 * Builds the dialog that announces a newer version from caption texts, then fills and shows its
 * parts through Render. The constructor creates every widget that Render and eventFilter later
 * use, so Render must only be called on a constructed dialog. The two link labels are watched by
 * the dialog itself, which opens their text when the mouse button is released over them.
 */
#include "app/ui/NewVersionDialog.h"

#include "handover/LinkOpener.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace pardex {

namespace {

// Plain text format keeps captions containing markup characters from being rendered as rich text.
QLabel* MakeLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A label that shows a link and opens it on a click; the text is shown as it is (never as HTML).
QLabel* MakeLink(const QString& name, QWidget* parent)
{
    // The link look comes from the palette's Link colour on WindowText plus an underline; the text
    // starts empty and is set by Render.
    auto* label = MakeLabel(name, QString(), parent);
    label->setCursor(Qt::PointingHandCursor);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
    label->setPalette(palette);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

NewVersionDialog::NewVersionDialog(const NewVersionCaptions& captions, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NewVersiondialog"));
    setWindowTitle(QStringLiteral("Pardex"));
    auto* layout = new QVBoxLayout(this);

    auto* title = MakeLabel(QStringLiteral("LabelNewVersion"), captions.Title, this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);

    // Two rows: caption in column 0, version value in column 1, which takes all extra width.
    auto* versions = new QGridLayout;
    versions->addWidget(MakeLabel(QStringLiteral("LabelInstalled"), captions.InstalledVersion, this), 0, 0);
    LabelVAlt = MakeLabel(QStringLiteral("LabelVAlt"), QString(), this);
    versions->addWidget(LabelVAlt, 0, 1);
    versions->addWidget(MakeLabel(QStringLiteral("LabelNew"), captions.NewVersion, this), 1, 0);
    LabelVNeu = MakeLabel(QStringLiteral("LabelVNeu"), QString(), this);
    LabelVNeu->setFont(bold);
    versions->addWidget(LabelVNeu, 1, 1);
    versions->setColumnStretch(1, 1);
    layout->addLayout(versions);

    // The manual steps share one frame so Render can show or hide them together.
    PanelManual = new QFrame(this);
    PanelManual->setObjectName(QStringLiteral("PanelManual"));
    auto* manual = new QVBoxLayout(PanelManual);
    manual->setContentsMargins(0, 8, 0, 0);
    manual->addWidget(MakeLabel(QStringLiteral("LabelProceed"), captions.ProceedAsFollowing, PanelManual));
    manual->addWidget(MakeLabel(QStringLiteral("LabelDownloadFrom"), captions.DownloadFrom, PanelManual));
    Label_Sharepoint = MakeLink(QStringLiteral("Label_Sharepoint"), PanelManual);
    manual->addWidget(Label_Sharepoint);
    manual->addWidget(MakeLabel(QStringLiteral("LabelReplaceHere"), captions.ReplaceHere, PanelManual));
    Label_my_File_Location = MakeLink(QStringLiteral("Label_my_File_Location"), PanelManual);
    manual->addWidget(Label_my_File_Location);
    auto* note = MakeLabel(QStringLiteral("LabelNote"), captions.CloseNote, PanelManual);
    note->setWordWrap(true);
    manual->addWidget(note);
    layout->addWidget(PanelManual);

    LabelMessage = MakeLabel(QStringLiteral("LabelUpdateMessage"), QString(), this);
    LabelMessage->setWordWrap(true);
    QPalette warning = LabelMessage->palette();
    warning.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
    LabelMessage->setPalette(warning);
    layout->addWidget(LabelMessage);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtnAutoUpdate = new QPushButton(captions.AutoUpdate, this);
    BtnAutoUpdate->setObjectName(QStringLiteral("BtnAutoUpdate"));
    buttons->addWidget(BtnAutoUpdate);
    Button3 = new QPushButton(captions.Ok, this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setDefault(true);
    buttons->addWidget(Button3);
    layout->addLayout(buttons);
    // With a fixed size constraint the dialog always takes its layout's size hint, so it resizes
    // itself when Render hides or shows the panel, message or button.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // OK accepts the dialog; the auto-update button's connection only emits AutoUpdateRequested.
    connect(Button3, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAutoUpdate, &QPushButton::clicked, this, &NewVersionDialog::AutoUpdateRequested);
    // Only web addresses are opened from the download label, only the folder from the other.
    Label_Sharepoint->installEventFilter(this);
    Label_my_File_Location->installEventFilter(this);
}

void NewVersionDialog::Render(const NewVersionDialogState& state)
{
    LabelVAlt->setText(state.LabelVAlt);
    LabelVNeu->setText(state.LabelVNeu);
    Label_Sharepoint->setText(state.Label_Sharepoint);
    Label_my_File_Location->setText(state.Label_my_File_Location);
    LabelMessage->setText(state.Message);
    // An empty message hides the warning line entirely.
    LabelMessage->setVisible(!state.Message.isEmpty());
    BtnAutoUpdate->setVisible(state.BtnAutoUpdateVisible);
    PanelManual->setVisible(state.ManualInstructionsVisible);
    (state.BtnAutoUpdateVisible ? BtnAutoUpdate : Button3)->setFocus();
}

bool NewVersionDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only the release is handled, and the event is always passed on to the base filter, so the
    // label still gets it.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label_Sharepoint) {
            // The download label's text is opened only when its scheme is http or https; for
            // example a text without a scheme is ignored.
            const QUrl url(Label_Sharepoint->text());
            if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
                LinkOpener::Current().Open(Label_Sharepoint->text());
        } else if (watched == Label_my_File_Location) {
            LinkOpener::Current().Open(QUrl::fromLocalFile(Label_my_File_Location->text()).toString());
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace pardex
