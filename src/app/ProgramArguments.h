#pragma once
// The command line of the desktop program: its own options, the switches "/S", "/N", "/1" … "/9"
// (also with "-", any letter case) and the options Qt's application object takes. Anything else
// that looks like an option is refused with a message, so a mistyped option never goes unnoticed.

#include <QString>
#include <QStringList>

namespace pardex {

struct ProgramOptions {
    bool StartupReport = false;
    QString Screenshot; // file of the window picture
    QString ScreenshotSearch; // typed into EditID1 before the picture is taken
    int ScreenshotLanguage = -1;
    bool LatencyReport = false;
    QString CatalogueDir;
    QString CustomerDir;
    bool Demo = false;
    // "--demo-picture-delay MS": the demo's simulator answers every picture after MS milliseconds
    // (how the window behaves on a slow network); -1: at once.
    int DemoPictureDelayMs = -1;
    // "--demo-latest-version V": the version the demo's simulator announces (default its own).
    QString DemoLatestVersion;
    // "--demo-tampered-update": the demo's simulator serves its program update with one byte
    // changed, so the update is refused.
    bool DemoTamperedUpdate = false;
};

struct ParsedProgramArguments {
    ProgramOptions Options;
    bool Help = false; // "--help" or "-h": print the help and exit
    bool Version = false; // "--version" or "-v"
    QString Error; // one line naming the refused argument; empty when all were understood
};

// Reads the arguments after the program name. The first of "--help" and "--version" wins; the
// first refused argument ends the reading with Error set.
ParsedProgramArguments ParseProgramArguments(const QStringList& arguments);

// "/S", "-n", "/3" …: a switch of the program's own, read by ParseCommandLineSwitches.
bool IsProgramSwitch(const QString& argument);

} // namespace pardex
