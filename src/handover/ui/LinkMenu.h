#pragma once
// The menu of a link label or button of the detail view: copy the link with the product's header,
// mail it, open it in one of the installed browsers, copy the address alone, and a "QR-Code"
// submenu that shows the link as a QR code and copies the picture. The menu only offers; the
// hand-over (WindowHandover) does the work.

#include <QMenu>

namespace pardex {

class WindowHandover;

// What a link menu shows besides its link.
struct LinkMenuExtras {
    QString QrUrl; // what the QR code encodes when it is not the link itself
    bool TrsCopy = false; // the TRS_Copy setting: marked customer labels in the mail subject
    // The search button's menu: the copy, mail and browser items read caption + " -> " + the copy
    // word, "Outlook" or the browser's name (CopySearch, OutlookSearch).
    QString Caption;
    QString CopyWord;
};

class LinkMenu : public QMenu {
    Q_OBJECT
public:
    // title: the caption of the link (subject and text of the copy); url: the link. withHeader: the
    // copies start with the current product's header (a link of the product shown).
    LinkMenu(WindowHandover& handover, const QString& title, const QString& url, QWidget* parent = nullptr,
        bool withHeader = true, LinkMenuExtras extras = {});

    const QString& Url() const { return m_url; }
    // The address the "QR-Code" submenu encodes.
    const QString& QrUrl() const { return m_qrUrl; }

    // Builds the menu for url and shows it at globalPos; messages go to a message box.
    static void Popup(WindowHandover& handover, const QString& title, const QString& url, const QPoint& globalPos,
        QWidget* parent, bool withHeader = true, LinkMenuExtras extras = {});

Q_SIGNALS:
    // A hand-over could not start: the one message to show.
    void Failed(const QString& message);

private:
    void Run(int action);

    WindowHandover& m_handover;
    QString m_title;
    QString m_url;
    QString m_qrUrl;
    bool m_trsCopy = false;
    bool m_withHeader = true;
};

} // namespace pardex
