#pragma once
// The demo mode (pardex --demo): the services simulator pardex-services-sim runs as a child of the
// program on a free port of 127.0.0.1, and the site settings point every service host at it, so
// ID codes, product keys, order numbers, delivery dates and documents answer without the maker's
// servers. The simulator ends with the program.

#include "base/SiteSettings.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <chrono>

namespace pardex {

// The file name of the simulator program.
inline constexpr const char* ServicesSimulatorName = "pardex-services-sim";

// The simulator program: beside the program (an installation), in the build tree beside src/
// (tools/services-sim/), or on PATH. Empty when there is none.
QString FindServicesSimulator(const QString& programFolder);

// The demo customer data: the folder "data/demo-customer" of the source tree, looked for above the
// program's folder (the program runs from the build tree) and in currentFolder. Empty when absent.
QString FindDemoCustomerFolder(const QString& programFolder, const QString& currentFolder);

// The site settings with the web site (also the Chinese one) and the internal pricing service on
// the simulator at http://127.0.0.1:port/. The link bases outside the main site (file server, CAD
// server, sales platform, app store, electrical-CAD portal) stay as they are: the simulator does
// not serve their pages.
SiteSettings PointSiteAtLocalServices(SiteSettings site, int port);

// The public key of the simulator's signed program update: "update/update-key.pub" beside the
// simulator program, made by the build with a test key. The demo mode trusts it as the site's
// update key; empty when the file is absent.
QString DemoUpdateKey(const QString& simulatorProgram);

class LocalServicesSimulator {
public:
    LocalServicesSimulator() = default;
    ~LocalServicesSimulator() { Stop(); }
    LocalServicesSimulator(const LocalServicesSimulator&) = delete;
    LocalServicesSimulator& operator=(const LocalServicesSimulator&) = delete;

    // Starts program on a free port and waits until its health endpoint answers. On failure the
    // child is stopped, error says why and the result is false.
    bool Start(const QString& program, QString& error, const QStringList& extraArguments = {},
        std::chrono::milliseconds timeout = std::chrono::seconds(60));
    // Stops the simulator (terminate, then kill after 5 s); nothing when it is not running.
    void Stop();

    bool Running() const { return m_process.state() != QProcess::NotRunning; }
    int Port() const { return m_port; }
    // "http://127.0.0.1:PORT/"
    QString SiteBase() const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};

} // namespace pardex
