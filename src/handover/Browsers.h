#pragma once
// The web browsers a link can be opened in: Firefox, Chromium or Chrome and Edge, found as
// programs on the PATH and as entries of the desktop's application list (.desktop files). Only
// programs of these names are ever started, with the address as their one argument.

#include <QList>
#include <QString>
#include <QStringList>

namespace pardex {

enum class BrowserKind { Firefox, Chrome, Edge };

// The stored "Browser" preference (the settings list CBBrowser): the positions of the list
// "SYSTEM", "Firefox", "Chrome", "Int. Explorer", "Edge". "SYSTEM" is the desktop's default browser.
namespace BrowserSetting {
inline constexpr int System = 0;
inline constexpr int Firefox = 1;
inline constexpr int Chrome = 2;
inline constexpr int InternetExplorer = 3;
inline constexpr int Edge = 4;
} // namespace BrowserSetting

struct InstalledBrowser {
    BrowserKind Kind = BrowserKind::Firefox;
    QString Name; // "Firefox", "Chromium", "Google Chrome", "Microsoft Edge"
    QString Program; // absolute path of the program
    friend bool operator==(const InstalledBrowser&, const InstalledBrowser&) = default;
};

// Where to look: the PATH folders and the application folders ("…/applications").
struct BrowserSearchPlaces {
    QStringList PathFolders;
    QStringList ApplicationFolders;
    // From the environment: PATH, XDG_DATA_HOME and XDG_DATA_DIRS (with their defaults).
    static BrowserSearchPlaces FromEnvironment();
};

// The installed browsers, one per program, in the order Firefox, Chromium/Chrome, Edge.
QList<InstalledBrowser> FindBrowsers(const BrowserSearchPlaces& places);

// The first installed browser of kind; null when none is.
const InstalledBrowser* FirstBrowserOf(BrowserKind kind, const QList<InstalledBrowser>& browsers);

// The installed browser a "Browser" preference names: the first one of its kind; null for
// "SYSTEM", "Int. Explorer" (no such browser here), other values and a browser not installed.
const InstalledBrowser* BrowserForSetting(int setting, const QList<InstalledBrowser>& browsers);

// LibreOffice Writer: the "libreoffice" (or "soffice") program on the PATH, when the application
// list has Writer's entry ("libreoffice-writer.desktop"); empty otherwise.
QString FindWordProcessor(const BrowserSearchPlaces& places);

// The first executable file named name in folders, or empty.
QString FindProgram(const QString& name, const QStringList& folders);

} // namespace pardex
