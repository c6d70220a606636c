#pragma once
// "AdditionalSettings.txt" beside the program: the quick-start buttons and the folder of the
// customer data files for a whole installation (section "Settings").

#include <QList>
#include <QString>

namespace pardex {

inline constexpr int QuickStartButtonCount = 20;

// Quick-start button n (SpeedButtonAdd n): its command is kept as the button's hint.
struct QuickStartEntry {
    int Number = 0; // 1 ... 20
    QString Command; // "QuickStart" + n
    bool CloseOnStart = true; // "CloseOnStart" + n
    QString BitmapPath; // ProgramFolder + "QuickStart" + n + ".bmp"
    bool Visible = false; // a command is set and the bitmap exists
};

struct AdditionalSettings {
    bool FileFound = false;
    QList<QuickStartEntry> QuickStart; // every entry with a command, in button order
    QString CustomerDataFolder; // with trailing separator
    QString CaptionSuffix; // appended after a blank to the main window caption; empty for none
};

// Reads "AdditionalSettings.txt" in programFolder. Without the file (or when it cannot be read)
// nothing changes: the customer data folder stays customerDataFolder. "FolderLocation" becomes the
// customer data folder when that folder exists, with the suffix "Description"; when it does not
// exist the folder stays and the suffix is "DescriptionLocalUsage".
AdditionalSettings ApplyAdditionalSettings(const QString& programFolder, const QString& customerDataFolder);

} // namespace pardex
