#pragma once
// The desktop as the hand-over reaches it, for tests: what would be opened or started is recorded,
// nothing runs. startWorks / openWorks make the program start or the desktop's opening fail.

#include "handover/Handoff.h"

#include <QList>
#include <QStringList>

namespace pardex::test {

struct RecordingLauncher final : DesktopLauncher {
    QStringList files; // OpenFile
    QStringList urls; // OpenUrl
    QList<QStringList> started; // StartProgram: program, then its arguments
    bool startWorks = true;
    bool openWorks = true;

    bool OpenFile(const QString& path) override
    {
        files << path;
        return openWorks;
    }
    bool OpenUrl(const QString& url) override
    {
        urls << url;
        return openWorks;
    }
    bool StartProgram(const QString& program, const QStringList& arguments, QString* error) override
    {
        started << (QStringList {program} + arguments);
        if (!startWorks && error)
            *error = QStringLiteral("execvp: No such file or directory");
        return startWorks;
    }
};

} // namespace pardex::test
