/*
 * Finds the web browsers and the LibreOffice program installed on the desktop by searching the
 * PATH folders and the XDG application folders that BrowserSearchPlaces collects. FindBrowsers
 * walks a fixed table of known program names. It looks each name up on the PATH, and also through
 * a desktop entry of the same name whose Exec line names that program. Entries that resolve to the
 * same file are kept only once. The result is ordered by kind, and FirstBrowserOf and
 * BrowserForSetting pick from that ordered list, so a preference gets the first installed browser
 * of its kind.
 */
#include "handover/Browsers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace pardex {
namespace {

struct KnownBrowser {
    BrowserKind Kind;
    const char* Name;
    const char* Program;
};

// The order of this table decides which program wins within a kind: FindBrowsers keeps table order
// through its stable sort, so "firefox" comes before "firefox-esr".
constexpr KnownBrowser Known[] = {
    {BrowserKind::Firefox, "Firefox", "firefox"},
    {BrowserKind::Firefox, "Firefox ESR", "firefox-esr"},
    {BrowserKind::Chrome, "Chromium", "chromium"},
    {BrowserKind::Chrome, "Chromium", "chromium-browser"},
    {BrowserKind::Chrome, "Google Chrome", "google-chrome"},
    {BrowserKind::Chrome, "Google Chrome", "google-chrome-stable"},
    {BrowserKind::Edge, "Microsoft Edge", "microsoft-edge"},
    {BrowserKind::Edge, "Microsoft Edge", "microsoft-edge-stable"},
};

bool IsExecutableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// The program of a desktop entry's Exec line: its first word, without quotes.
QString ExecProgram(const QString& desktopFile)
{
    QFile file(desktopFile);
    // A file that cannot be opened, or is larger than 1 MiB (1 << 20 bytes), gives an empty
    // program instead of being read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1 << 20)
        return {};
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Only Exec keys inside the [Desktop Entry] group count; any other group header switches
        // matching off until that header appears again.
        if (line.startsWith(u'['))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec="))) {
            QString exec = line.mid(5).trimmed();
            // A quoted program may contain spaces: "\"/opt/a b/firefox\" %u" gives /opt/a
            // b/firefox, the text up to the closing quote; unquoted, "firefox %u" gives firefox.
            if (exec.startsWith(u'"'))
                return exec.mid(1).section(u'"', 0, 0);
            return exec.section(u' ', 0, 0);
        }
    }
    return {};
}

} // namespace

BrowserSearchPlaces BrowserSearchPlaces::FromEnvironment()
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    BrowserSearchPlaces places;
    places.PathFolders = env.value(QStringLiteral("PATH")).split(u':', Qt::SkipEmptyParts);
    QString dataHome = env.value(QStringLiteral("XDG_DATA_HOME"));
    if (dataHome.isEmpty())
        dataHome = QDir::homePath() + QLatin1String("/.local/share");
    QStringList dataDirs = env.value(QStringLiteral("XDG_DATA_DIRS")).split(u':', Qt::SkipEmptyParts);
    if (dataDirs.isEmpty())
        dataDirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    // The user data folder comes first, so its applications folder is searched before the system
    // ones.
    places.ApplicationFolders << dataHome + QLatin1String("/applications");
    for (const QString& dir : dataDirs)
        places.ApplicationFolders << dir + QLatin1String("/applications");
    return places;
}

QString FindProgram(const QString& name, const QStringList& folders)
{
    // Only bare names are searched; an empty name or one with a slash is never looked up.
    if (name.isEmpty() || name.contains(u'/'))
        return {};
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (IsExecutableFile(path))
            return QFileInfo(path).absoluteFilePath();
    }
    return {};
}

const InstalledBrowser* FirstBrowserOf(BrowserKind kind, const QList<InstalledBrowser>& browsers)
{
    for (const InstalledBrowser& b : browsers)
        if (b.Kind == kind)
            return &b;
    return nullptr;
}

const InstalledBrowser* BrowserForSetting(int setting, const QList<InstalledBrowser>& browsers)
{
    switch (setting) {
    case BrowserSetting::Firefox:
        return FirstBrowserOf(BrowserKind::Firefox, browsers);
    case BrowserSetting::Chrome:
        return FirstBrowserOf(BrowserKind::Chrome, browsers);
    case BrowserSetting::Edge:
        return FirstBrowserOf(BrowserKind::Edge, browsers);
    default:
        return nullptr;
    }
}

QString FindWordProcessor(const BrowserSearchPlaces& places)
{
    bool writer = false;
    for (const QString& folder : places.ApplicationFolders)
        writer = writer || QFileInfo(QDir(folder).filePath(QStringLiteral("libreoffice-writer.desktop"))).isFile();
    if (!writer)
        return {};
    const QString program = FindProgram(QStringLiteral("libreoffice"), places.PathFolders);
    // When "libreoffice" is not on the PATH, "soffice" is tried; both missing gives an empty
    // result.
    return program.isEmpty() ? FindProgram(QStringLiteral("soffice"), places.PathFolders) : program;
}

QList<InstalledBrowser> FindBrowsers(const BrowserSearchPlaces& places)
{
    QList<InstalledBrowser> found;
    // Adds a found program unless one already listed resolves to the same canonical file, so a
    // symlink such as chromium-browser pointing at chromium is listed once, under the entry found
    // first.
    const auto add = [&](const KnownBrowser& known, const QString& program) {
        if (program.isEmpty())
            return;
        const QString canonical = QFileInfo(program).canonicalFilePath();
        for (const InstalledBrowser& b : found)
            if (QFileInfo(b.Program).canonicalFilePath() == canonical)
                return;
        found << InstalledBrowser {known.Kind, QString::fromLatin1(known.Name), program};
    };
    for (const KnownBrowser& known : Known) {
        const QString name = QString::fromLatin1(known.Program);
        add(known, FindProgram(name, places.PathFolders));
        // The application list: a desktop entry named like the program ("firefox-esr.desktop",
        // "com.google.Chrome" style names are not looked at) whose Exec names this very program.
        for (const QString& folder : places.ApplicationFolders) {
            const QString entry = QDir(folder).filePath(name + QLatin1String(".desktop"));
            if (!QFileInfo::exists(entry))
                continue;
            const QString exec = ExecProgram(entry);
            // The entry counts only when its Exec program has the same file name as the table
            // entry, for example /usr/lib/firefox/firefox for firefox.
            if (QFileInfo(exec).fileName() != name)
                continue;
            // An Exec path with a slash is used as written if it is an executable file; a bare
            // name is looked up on the PATH, and an empty result is ignored by add.
            add(known,
                exec.contains(u'/') ? (IsExecutableFile(exec) ? exec : QString())
                                    : FindProgram(exec, places.PathFolders));
        }
    }
    // Sorts by kind only and keeps the order within a kind: the table order, and a PATH hit before
    // a desktop-entry hit.
    std::stable_sort(found.begin(), found.end(),
        [](const InstalledBrowser& a, const InstalledBrowser& b) { return int(a.Kind) < int(b.Kind); });
    return found;
}

} // namespace pardex
