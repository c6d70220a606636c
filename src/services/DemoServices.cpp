#include "services/DemoServices.h"

#include "services/HttpClient.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#if defined(Q_OS_LINUX)
#include <csignal>
#include <sys/prctl.h>
#endif

namespace pardex {

namespace {

// Folders and files without execute permission are skipped.
bool IsProgram(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QString FindServicesSimulator(const QString& programFolder)
{
    const QString name = QString::fromLatin1(ServicesSimulatorName);
    const QDir dir(programFolder);
    // The installation location is tried before the build-tree path, and canonicalFilePath
    // resolves the "..". The PATH search at the end returns empty when nothing is found.
    for (const QString& candidate :
        {dir.filePath(name), dir.filePath(QStringLiteral("../tools/services-sim/") + name)}) {
        if (IsProgram(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    }
    return QStandardPaths::findExecutable(name);
}

QString FindDemoCustomerFolder(const QString& programFolder, const QString& currentFolder)
{
    const QString relative = QStringLiteral("data/demo-customer");
    QDir dir(programFolder);
    // Tries the program folder and up to four parents, stopping early when cdUp fails at the root.
    // Example: build/src/app finds data/demo-customer three levels up.
    for (int level = 0; level < 5; ++level) {
        if (QFileInfo(dir.filePath(relative)).isDir())
            return QFileInfo(dir.filePath(relative)).canonicalFilePath();
        if (!dir.cdUp())
            break;
    }
    const QDir current(currentFolder);
    // An empty currentFolder is skipped, since a QDir of an empty path would mean the working
    // directory.
    if (!currentFolder.isEmpty() && QFileInfo(current.filePath(relative)).isDir())
        return QFileInfo(current.filePath(relative)).canonicalFilePath();
    return {};
}

QString DemoUpdateKey(const QString& simulatorProgram)
{
    QFile file(QFileInfo(simulatorProgram).dir().filePath(QStringLiteral("update/update-key.pub")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Reads at most 256 bytes as Latin-1. The result is empty when the file cannot be opened.
    return QString::fromLatin1(file.read(256)).trimmed();
}

SiteSettings PointSiteAtLocalServices(SiteSettings site, int port)
{
    const QString host = QStringLiteral("127.0.0.1:%1").arg(port);
    site.SiteHost = host;
    site.ChinaSiteHost = host;
    // Forced to plain http because both hosts now point at the local simulator.
    site.SiteScheme = QStringLiteral("http");
    site.PricingServiceUrl = QStringLiteral("http://%1/pricing/deliverydate").arg(host);
    return site;
}

bool LocalServicesSimulator::Start(
    const QString& program, QString& error, const QStringList& extraArguments, std::chrono::milliseconds timeout)
{
    // Any earlier child is stopped and the port reset, so a stale port is never probed.
    Stop();
    m_port = 0;
    if (!m_dir.isValid()) {
        error = QStringLiteral("no temporary folder for the services simulator");
        return false;
    }
    const QString portFile = m_dir.filePath(QStringLiteral("port"));
    // Removes a file left by an earlier run, which would otherwise be read as the new port.
    QFile::remove(portFile);
    m_process.setProgram(program);
    // With port 0 the simulator picks a free port and writes it to the port file.
    m_process.setArguments(
        QStringList {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--port-file"), portFile}
        + extraArguments);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
#if defined(Q_OS_LINUX)
    // The simulator ends with the program, also when the program itself is killed.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    m_process.start();
    // The start wait is fixed at 10 s, independent of timeout.
    if (!m_process.waitForStarted(10000)) {
        error = QStringLiteral("cannot start %1: %2").arg(program, m_process.errorString());
        return false;
    }

    HttpOptions options;
    // Short timeouts make each probe fail fast while the child is not yet listening, keeping the
    // loop close to the deadline.
    options.ConnectTimeout = std::chrono::milliseconds(2000);
    options.StallTimeout = std::chrono::milliseconds(2000);
    const QDeadlineTimer deadline(timeout);
    while (!deadline.hasExpired()) {
        if (m_process.state() == QProcess::NotRunning) {
            error = QStringLiteral("%1 ended at start-up (exit code %2)").arg(program).arg(m_process.exitCode());
            return false;
        }
        if (m_port == 0) {
            QFile file(portFile);
            // The file may be absent or half written. toInt yields 0 for unreadable content, so
            // the next round tries again.
            if (file.open(QIODevice::ReadOnly))
                m_port = file.readAll().trimmed().toInt();
        }
        if (m_port > 0) {
            const HttpReply health = HttpGetSync(SiteBase() + QStringLiteral("health"), {}, options);
            if (health.Ok() && health.Body.trimmed() == "ok")
                return true;
        }
        // Pauses up to 50 ms but returns early when the child ends, so the next round reports the
        // exit.
        m_process.waitForFinished(50); // also notices a child that ended
    }
    // Whole seconds by integer division: a timeout of 1500 ms shows as "1 s".
    error = QStringLiteral("%1 did not answer within %2 s").arg(program).arg(timeout.count() / 1000);
    Stop();
    return false;
}

void LocalServicesSimulator::Stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // Terminate first; if the child is still running after 5 s, kill it and wait up to 5 s more.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString LocalServicesSimulator::SiteBase() const
{
    // Before a port has been read this gives port 0.
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}

} // namespace pardex
