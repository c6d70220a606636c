/*
 * Builds the popup menu of a link on top of WindowHandover. Each item carries a ShareAction; Run
 * passes it to ShareLink together with the stored title, url, header flag and TRS setting, and a
 * non-empty message leaves through Failed. Items are enabled only for web links. The QR submenu
 * judges its own address, which may differ from the link. Popup makes the menu on the heap, has it
 * deleted on close, and turns Failed into a warning box.
 */
#include "handover/ui/LinkMenu.h"

#include "detail/DetailViewState.h"
#include "handover/HtmlText.h"
#include "handover/ShareLink.h"
#include "handover/ui/QrWindow.h"

#include <QLabel>
#include <QMessageBox>
#include <QWidgetAction>

namespace pardex {

LinkMenu::LinkMenu(WindowHandover& handover, const QString& title, const QString& url, QWidget* parent, bool withHeader,
    LinkMenuExtras extras)
    : QMenu(parent)
    , m_handover(handover)
    , m_title(title)
    , m_url(url)
    , m_qrUrl(extras.QrUrl.isEmpty() ? url : extras.QrUrl)
    , m_trsCopy(extras.TrsCopy)
    , m_withHeader(withHeader)
{
    setObjectName(QStringLiteral("LinkMenu"));
    const bool web = IsWebLink(url);
    const auto item = [&](const QString& text, ShareAction action, const char* name) {
        QAction* a = addAction(text, this, [this, action] { Run(int(action)); });
        a->setObjectName(QLatin1String(name));
        // Every item takes the same enabled state from url, so a non-web link gets a menu of
        // greyed items.
        a->setEnabled(web);
        return a;
    };
    // The search button's menu names its search in the copy, mail and browser items.
    const bool search = !extras.Caption.isEmpty();
    // With a search caption, the copy item passes CopyWord, or "Copy" when CopyWord is empty, to
    // SearchMenuItemCaption. The mail item passes "Outlook" and a browser passes its own name.
    // Without a caption, each item reads plain.
    const auto named = [&](const QString& plain, const QString& suffix) {
        return search ? SearchMenuItemCaption(extras.Caption, suffix.isEmpty() ? plain : suffix) : plain;
    };
    item(named(QStringLiteral("Copy"), extras.CopyWord), ShareAction::Copy, search ? "CopySearch" : "LinkCopy");
    item(named(QStringLiteral("Mail"), QStringLiteral("Outlook")), ShareAction::Mail,
        search ? "OutlookSearch" : "LinkMail");
    addSeparator();
    for (const InstalledBrowser& b : handover.Desktop().Browsers) {
        // Every kind other than Firefox and Chrome is given the Edge action.
        const ShareAction action = b.Kind == BrowserKind::Firefox ? ShareAction::Firefox
            : b.Kind == BrowserKind::Chrome                       ? ShareAction::Chrome
                                                                  : ShareAction::Edge;
        // Only the first browser of a kind gets an item: the action names the kind.
        if (BrowserFor(action, handover.Desktop().Browsers) == &b)
            item(named(b.Name, b.Name), action, "LinkBrowser");
    }
    const QString defaultBrowser = QStringLiteral("Default browser");
    item(named(defaultBrowser, defaultBrowser), ShareAction::DefaultBrowser, "LinkDefaultBrowser");
    addSeparator();
    item(QStringLiteral("Copy Link"), ShareAction::CopyAddress, "LinkCopyAddress");

    QMenu* qr = addMenu(QStringLiteral("QR-Code"));
    qr->setObjectName(QStringLiteral("LinkQRCode"));
    const bool qrWeb = IsWebLink(m_qrUrl);
    qr->setEnabled(qrWeb);
    // The picture is rendered only when the submenu is enabled.
    if (qrWeb) {
        const QImage picture = QrWindow::PictureOf(m_qrUrl);
        auto* show = new QWidgetAction(qr);
        // The label has no parent of its own; setDefaultWidget hands it to the widget action.
        auto* label = new QLabel;
        label->setPixmap(QPixmap::fromImage(picture));
        label->setAlignment(Qt::AlignCenter);
        label->setToolTip(m_qrUrl);
        show->setDefaultWidget(label);
        qr->addAction(show);
        QAction* window = qr->addAction(QStringLiteral("Show in a window"), this, [this] {
            // Parented to the menu's parent rather than the menu, so the window outlives the menu,
            // which is deleted when it closes.
            auto* w = new QrWindow(m_qrUrl, m_handover.Desktop().Marks, parentWidget());
            w->show();
        });
        window->setObjectName(QStringLiteral("LinkQRWindow"));
        QAction* copy = qr->addAction(QStringLiteral("QRCopy..."), this, [this] {
            // A window that is never shown, made only to copy the picture; it goes at the end of
            // the handler.
            QrWindow w(m_qrUrl, m_handover.Desktop().Marks);
            w.CopyPicture();
        });
        copy->setObjectName(QStringLiteral("LinkQRCopy"));
    }
}

void LinkMenu::Run(int action)
{
    // action always comes from a ShareAction value in the item lambda, so the cast back is exact.
    const QString message = m_handover.ShareLink(ShareAction(action), m_title, m_url, m_withHeader, m_trsCopy);
    if (!message.isEmpty())
        Q_EMIT Failed(message);
}

void LinkMenu::Popup(WindowHandover& handover, const QString& title, const QString& url, const QPoint& globalPos,
    QWidget* parent, bool withHeader, LinkMenuExtras extras)
{
    auto* menu = new LinkMenu(handover, title, url, parent, withHeader, std::move(extras));
    // The menu deletes itself once closed, so each Popup builds a fresh one.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // parent is the context object: the connection ends when parent is destroyed.
    QObject::connect(menu, &LinkMenu::Failed, parent,
        [parent](const QString& message) { QMessageBox::warning(parent, QStringLiteral("Pardex"), message); });
    menu->popup(globalPos);
}

} // namespace pardex
