#pragma once
// Start-up options for a test's window or main-window state: program folder, user data and the
// preference file inside one temporary folder, offline. Tests add the catalogue and customer
// folders they write and switch Online on where a simulator answers.

#include "app/MainFormState.h"
#include "base/PreferenceStore.h"

#include <QDir>

namespace pardex::test {

inline StartupOptions StartupOptionsIn(const QString& folder)
{
    const QDir dir(folder);
    StartupOptions options;
    options.ProgramFolder = dir.filePath(QStringLiteral("program"));
    options.UserDataFolder = dir.filePath(QStringLiteral("user"));
    options.Store = PreferenceStore::OpenFile(dir.filePath(QStringLiteral("Pardex.ini")));
    options.Online = false;
    return options;
}

} // namespace pardex::test
