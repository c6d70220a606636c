/*
 * Reads the optional AdditionalSettings.txt in the program folder, section Settings, for
 * quick-start buttons and an alternative customer-data folder. If the file is missing or cannot be
 * loaded, the result keeps the given folder, has no quick-start entries, and FileFound stays
 * false.
 */
#include "app/AdditionalSettings.h"

#include "base/Environment.h"
#include "customerdata/SectionedFile.h"

#include <QDir>
#include <QFileInfo>

namespace pardex {

AdditionalSettings ApplyAdditionalSettings(const QString& programFolder, const QString& customerDataFolder)
{
    AdditionalSettings result;
    result.CustomerDataFolder = customerDataFolder;
    const QString path = WithTrailingSeparator(programFolder) + QStringLiteral("AdditionalSettings.txt");
    if (!QFileInfo::exists(path))
        return result;
    SectionedFile file;
    try {
        file = SectionedFile::Load(path);
    } catch (const CustomerDataError&) {
        return result; // an unreadable optional file is skipped silently
    }
    result.FileFound = true;
    const QString section = QStringLiteral("Settings");
    // Numbers without a command are skipped, so the Number values in the list can have gaps. An
    // entry is visible only when QuickStartN.bmp exists beside the program, and CloseOnStart
    // defaults to true.
    for (int n = 1; n <= QuickStartButtonCount; ++n) {
        QuickStartEntry entry;
        entry.Number = n;
        entry.Command = file.ReadString(section, QStringLiteral("QuickStart%1").arg(n));
        if (entry.Command.isEmpty())
            continue;
        entry.CloseOnStart = file.ReadBool(section, QStringLiteral("CloseOnStart%1").arg(n), true);
        entry.BitmapPath = WithTrailingSeparator(programFolder) + QStringLiteral("QuickStart%1.bmp").arg(n);
        entry.Visible = QFileInfo::exists(entry.BitmapPath);
        result.QuickStart.append(entry);
    }
    const QString location = file.ReadString(section, QStringLiteral("FolderLocation"));
    // The location is used only if it exists as a directory, and then Description gives the
    // caption suffix. Otherwise the folder is kept and DescriptionLocalUsage gives the suffix.
    if (!location.isEmpty()) {
        if (QDir(location).exists()) {
            result.CustomerDataFolder = WithTrailingSeparator(location);
            result.CaptionSuffix = file.ReadString(section, QStringLiteral("Description"));
        } else {
            result.CaptionSuffix = file.ReadString(section, QStringLiteral("DescriptionLocalUsage"));
        }
    }
    return result;
}

} // namespace pardex
