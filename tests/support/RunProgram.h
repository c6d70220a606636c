/*
 * Starts a built program with arguments, waits for it to end, and returns its exit code with its
 * standard output and error decoded as UTF-8.
 */
#pragma once
// Runs one of the built programs and collects what it printed.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace pardex::test {

struct ProgramResult {
    int exitCode = -1;
    QString out;
    QString err;
};

inline ProgramResult RunProgram(const QString& program, const QStringList& args, int timeoutMs = 60000)
{
    QProcess process;
    process.start(program, args);
    ProgramResult result;
    // On timeout the child is killed and reaped, and exitCode stays -1.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = QStringLiteral("timed out");
        return result;
    }
    // A crash also gives -1, so check err to tell it from a timeout.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

} // namespace pardex::test
