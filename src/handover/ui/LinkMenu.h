#pragma once
// The menu of a link label or button of the detail view: copy the link with the product's header,
// mail it, open it in one of the installed browsers, copy the address alone, and a "QR-Code"
// submenu that shows the link as a QR code and copies the picture. The menu only offers; the
// hand-over (WindowHandover) does the work.

#include <QMenu>

namespace pardex {

class WindowHandover;

class LinkMenu : public QMenu {
    Q_OBJECT
public:
    // title: the caption of the link (subject and text of the copy); url: the link. withHeader: the
    // copies start with the current product's header (a link of the product shown).
    LinkMenu(WindowHandover& handover, const QString& title, const QString& url, QWidget* parent = nullptr,
        bool withHeader = true);

    const QString& Url() const { return m_url; }

    // Builds the menu for url and shows it at globalPos; messages go to a message box.
    static void Popup(
        WindowHandover& handover, const QString& title, const QString& url, const QPoint& globalPos, QWidget* parent);

Q_SIGNALS:
    // A hand-over could not start: the one message to show.
    void Failed(const QString& message);

private:
    void Run(int action);

    WindowHandover& m_handover;
    QString m_title;
    QString m_url;
    bool m_withHeader = true;
};

} // namespace pardex
