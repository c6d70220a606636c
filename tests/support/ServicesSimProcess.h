#pragma once
// Runs pardex-services-sim as a child process on a free port of 127.0.0.1 for one test or
// fixture, and stops it when done. Control helpers switch its failure modes and read the log of
// the requests it received.

#include "TestPaths.h"
#include "services/HttpClient.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pardex::test {

// A port of 127.0.0.1 where nothing listens (bound once by the system's choice, then released):
// the address of a service that is down.
inline int ClosedLocalPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

class ServicesSimProcess {
public:
    // Starts the simulator (answering from the built-in demo catalogue) with the given day for
    // delivery dates and any further arguments.
    explicit ServicesSimProcess(const QStringList& extraArgs = {}, const QString& today = QStringLiteral("2023-02-15"))
    {
        const QString portFile = m_dir.filePath(QStringLiteral("port"));
        QStringList args {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--port-file"), portFile};
        if (!today.isEmpty())
            args << QStringLiteral("--today") << today;
        args += extraArgs;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QString::fromUtf8(ServicesSimPath), args);
        if (!m_process.waitForStarted(10000))
            return;
        const QDeadlineTimer deadline(30000); // the catalogue loads first
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            QFile file(portFile);
            if (file.open(QIODevice::ReadOnly)) {
                m_port = file.readAll().trimmed().toInt();
                if (m_port > 0)
                    return;
            }
            QThread::msleep(20);
        }
    }

    ~ServicesSimProcess() { Stop(); }

    ServicesSimProcess(const ServicesSimProcess&) = delete;
    ServicesSimProcess& operator=(const ServicesSimProcess&) = delete;

    bool Started() const { return m_port > 0; }
    int Port() const { return m_port; }
    QString Scheme() const { return m_scheme; }
    void SetScheme(const QString& scheme) { m_scheme = scheme; }
    // "http://127.0.0.1:PORT/": the SiteBase for the client.
    QString BaseUrl() const { return QStringLiteral("%1://127.0.0.1:%2/").arg(m_scheme).arg(m_port); }

    void Stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // Makes an endpoint (or "all") misbehave: none, status500, malformed, error, slow,
    // entity-expansion, external-entity.
    bool SetFailure(const QString& mode, const QString& endpoint = QStringLiteral("all"), int delayMs = -1) const
    {
        QString url = BaseUrl() + QStringLiteral("_sim/failure?mode=%1&endpoint=%2").arg(mode, endpoint);
        if (delayMs >= 0)
            url += QStringLiteral("&delay_ms=%1").arg(delayMs);
        return HttpGetSync(url, {}, ControlOptions()).Ok();
    }

    bool Reset() const { return HttpPostSync(BaseUrl() + QStringLiteral("_sim/reset"), {}, {}, ControlOptions()).Ok(); }

    // The requests received since the last reset, oldest first.
    QJsonArray Requests() const
    {
        const HttpReply reply = HttpGetSync(BaseUrl() + QStringLiteral("_sim/requests"), {}, ControlOptions());
        return QJsonDocument::fromJson(reply.Body).array();
    }

    // The requests to one endpoint.
    QList<QJsonObject> RequestsTo(const QString& endpoint) const
    {
        QList<QJsonObject> out;
        for (const QJsonValue& v : Requests()) {
            if (v.toObject().value(QLatin1String("endpoint")).toString() == endpoint)
                out.append(v.toObject());
        }
        return out;
    }

private:
    static HttpOptions ControlOptions()
    {
        HttpOptions options;
        options.ConnectTimeout = std::chrono::milliseconds(5000);
        options.StallTimeout = std::chrono::milliseconds(5000);
        return options;
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    QString m_scheme = QStringLiteral("http");
};

} // namespace pardex::test
