// pardex-services-sim: a local stand-in for the maker's web services, for tests and the demo mode.
// It listens on 127.0.0.1 only and answers every endpoint from the demo catalogue the program
// embeds (or from a catalogue folder), so that its answers agree with what the program lists.

#include "SimCatalogue.h"
#include "SimServer.h"
#include "app/Version.h"
#include "base/SiteSettings.h"
#include "catalogue/CatalogueTable.h"
#include "catalogue/TableSource.h"

#include <httplib.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <pthread.h>
#include <string>
#include <thread>

namespace {

// Prints the option summary to out; --help sends it to standard output and exits 0, while an
// unknown argument sends it to standard error and exits 2.
void Usage(FILE* out)
{
    std::fprintf(out,
        "Usage: pardex-services-sim [OPTIONS]\n\n"
        "Serves the maker's web services on 127.0.0.1 for tests and the demo mode.\n\n"
        "  --port N               port to listen on; 0 (default) picks a free one\n"
        "  --port-file FILE       write the port to FILE once the server listens\n"
        "  --catalogue-dir DIR    answer from the catalogue tables in DIR instead of the built-in\n"
        "                         catalogue (default: $PARDEX_CATALOGUE_DIR, if set)\n"
        "  --today YYYY-MM-DD     count delivery dates from this day (default: today, UTC)\n"
        "  --settings FILE        site settings (INI, group [Site]): the service accounts to accept\n"
        "  --fail MODE[:ENDPOINT] misbehave: none, status500, malformed, error, slow,\n"
        "                         entity-expansion, external-entity, not-image, huge, image-bomb;\n"
        "                         for one endpoint or all\n"
        "  --delay-ms N           delay of the slow mode (default 16000)\n"
        "  --tls-cert FILE        serve HTTPS with this certificate (PEM) ...\n"
        "  --tls-key FILE         ... and this private key (PEM)\n"
        "  --picture-archive FILE the picture archive offered for download (default: 202302.PIC\n"
        "                         beside the simulator or beside the program in the build tree)\n"
        "  --latest-version V     the version the version endpoint announces (default: this build's\n"
        "                         own, so the program is up to date)\n"
        "  --update-file FILE     the program update offered for download (default: update/Pardex\n"
        "                         beside the simulator, made and signed by the build)\n"
        "  --update-signature FILE its detached signature (default: the update file + \".sig\")\n"
        "  --tampered-update      serve the update with one byte changed (its signature no longer\n"
        "                         matches)\n"
        "  --verbose              log each request on standard error\n\n"
        "Control endpoints for tests: /_sim/failure?mode=M&endpoint=E&delay_ms=N,\n"
        "/_sim/requests (JSON log of the requests received), POST /_sim/reset.\n"
        "Endpoints: see docs/SERVICES-SIMULATOR.md.\n");
}

} // namespace

// Parses the options, fills in file defaults, loads the catalogue and builds the server, then
// binds, writes the port file, announces the address and serves until a signal or a listener
// failure ends it.
int main(int argc, char** argv)
{
    // SIGINT and SIGTERM are taken by a thread of their own (below); every thread the server
    // starts inherits the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // This must run before QCoreApplication and before any thread exists, so that the stopper and
    // the server's worker threads all inherit the block. The signals then stay pending until
    // sigwait takes them, instead of their default action ending the process from whichever thread
    // receives them.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    int port = 0;
    std::string portFile;
    QString catalogueDir, settingsFile, tlsCert, tlsKey;
    sim::SimConfig config;
    config.LatestVersion = pardex::ProgramVersion();
    config.Site = pardex::SiteSettings::Current();
    QList<sim::FailureRule> failures;
    // This is kept apart from the rules because --delay-ms may come before or after --fail; it is
    // applied to every rule once parsing ends.
    int delayMs = 16000;

    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString arg = args.at(i);
        // An option that needs a value only matches when another argument follows it. A trailing
        // "--port" with nothing after it falls through to the unknown-argument branch and exits
        // with 2.
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            Usage(stdout);
            return 0;
        } else if (arg == QLatin1String("--version")) {
            std::printf("pardex-services-sim %s\n", qPrintable(pardex::ProgramVersion()));
            return 0;
        } else if (arg == QLatin1String("--port") && hasValue) {
            bool ok = false;
            // The ++i consumes the value, so the loop resumes after it. Port 0 passes the range
            // check and later means any free port.
            port = args.at(++i).toInt(&ok);
            if (!ok || port < 0 || port > 65535) {
                std::fprintf(stderr, "pardex-services-sim: bad port \"%s\"\n", qPrintable(args.at(i)));
                return 2;
            }
        } else if (arg == QLatin1String("--port-file") && hasValue) {
            portFile = args.at(++i).toStdString();
        } else if (arg == QLatin1String("--catalogue-dir") && hasValue) {
            catalogueDir = args.at(++i);
        } else if (arg == QLatin1String("--settings") && hasValue) {
            settingsFile = args.at(++i);
        } else if (arg == QLatin1String("--today") && hasValue) {
            // Only the YYYY-MM-DD form parses; anything else leaves the date invalid and ends with
            // 2. With no --today the date stays invalid, which the server reads as today in UTC.
            config.Today = QDate::fromString(args.at(++i), Qt::ISODate);
            if (!config.Today.isValid()) {
                std::fprintf(stderr, "pardex-services-sim: bad date \"%s\" (YYYY-MM-DD)\n", qPrintable(args.at(i)));
                return 2;
            }
        } else if (arg == QLatin1String("--fail") && hasValue) {
            const QString failureArg = args.at(++i);
            sim::FailureRule rule;
            // section(':', 1) takes everything after the first colon. "slow" and "slow:" both give
            // "all"; "status500:X" gives X, which must be one of EndpointNames().
            rule.Endpoint = failureArg.section(QLatin1Char(':'), 1).isEmpty() ? QStringLiteral("all")
                                                                              : failureArg.section(QLatin1Char(':'), 1);
            if (!sim::ParseFailureMode(failureArg.section(QLatin1Char(':'), 0, 0), rule.Mode)
                || (rule.Endpoint != QLatin1String("all") && !sim::EndpointNames().contains(rule.Endpoint))) {
                std::fprintf(stderr, "pardex-services-sim: bad failure \"%s\"\n", qPrintable(failureArg));
                return 2;
            }
            // Several --fail options may be given; each rule is kept in order and handed to
            // SetFailure after the server exists.
            failures.append(rule);
        } else if (arg == QLatin1String("--delay-ms") && hasValue) {
            bool ok = false;
            delayMs = args.at(++i).toInt(&ok);
            // A delay of 0 is accepted, so the slow mode then answers without waiting.
            if (!ok || delayMs < 0) {
                std::fprintf(stderr, "pardex-services-sim: bad delay \"%s\"\n", qPrintable(args.at(i)));
                return 2;
            }
        } else if (arg == QLatin1String("--tls-cert") && hasValue) {
            tlsCert = args.at(++i);
        } else if (arg == QLatin1String("--tls-key") && hasValue) {
            tlsKey = args.at(++i);
        } else if (arg == QLatin1String("--picture-archive") && hasValue) {
            config.PictureArchive = args.at(++i);
        } else if (arg == QLatin1String("--latest-version") && hasValue) {
            config.LatestVersion = args.at(++i);
        } else if (arg == QLatin1String("--update-file") && hasValue) {
            config.UpdateFile = args.at(++i);
        } else if (arg == QLatin1String("--update-signature") && hasValue) {
            config.UpdateSignatureFile = args.at(++i);
        } else if (arg == QLatin1String("--tampered-update")) {
            config.TamperedUpdate = true;
        } else if (arg == QLatin1String("--verbose")) {
            config.Verbose = true;
        } else {
            std::fprintf(stderr, "pardex-services-sim: unknown argument \"%s\"\n", qPrintable(arg));
            Usage(stderr);
            return 2;
        }
    }

    // The candidates are tried in order, beside the executable and then two levels up under src,
    // and the first existing file is stored as an absolute path. If neither exists the field stays
    // empty and the archive download answers 404.
    if (config.PictureArchive.isEmpty()) {
        const QDir here(QCoreApplication::applicationDirPath());
        for (const QString& candidate :
            {here.filePath(QStringLiteral("202302.PIC")), here.filePath(QStringLiteral("../../src/202302.PIC"))})
            if (QFileInfo(candidate).isFile()) {
                config.PictureArchive = QFileInfo(candidate).absoluteFilePath();
                break;
            }
    }

    // The default update file is used only if it exists; otherwise the update download answers
    // 404.
    if (config.UpdateFile.isEmpty()) {
        const QString candidate
            = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("update/Pardex"));
        if (QFileInfo(candidate).isFile())
            config.UpdateFile = candidate;
    }
    // The signature path is derived from whichever update file was chosen, given or default, for
    // example update/Pardex becomes update/Pardex.sig. Its existence is not checked here.
    if (config.UpdateSignatureFile.isEmpty() && !config.UpdateFile.isEmpty())
        config.UpdateSignatureFile = config.UpdateFile + QStringLiteral(".sig");

    // A settings file replaces the site settings taken from Current() as a whole, through its
    // [Site] group.
    if (!settingsFile.isEmpty()) {
        QSettings settings(settingsFile, QSettings::IniFormat);
        config.Site = pardex::SiteSettings::Load(settings);
    }

    // The catalogue is held for the whole of main because SimServer keeps only a reference to it;
    // it is declared before services, so it is destroyed after them.
    std::unique_ptr<sim::SimCatalogue> catalogue;
    try {
        const std::unique_ptr<pardex::TableSource> source = pardex::OpenTableSource(catalogueDir);
        catalogue = std::make_unique<sim::SimCatalogue>(*source);
    } catch (const pardex::CatalogueError& e) {
        std::fprintf(stderr, "pardex-services-sim: %s\n", e.what());
        return 2;
    }

    sim::SimServer services(*catalogue, config);
    // Each rule is taken by value, so the shared delay is set on the copy that SetFailure
    // receives.
    for (sim::FailureRule rule : failures) {
        rule.DelayMs = delayMs;
        services.SetFailure(rule);
    }

    std::unique_ptr<httplib::Server> server;
    // Giving either TLS option selects HTTPS. With one of them missing, an empty path reaches the
    // constructor and the is_valid check ends the run with 2.
    if (!tlsCert.isEmpty() || !tlsKey.isEmpty()) {
        server = std::make_unique<httplib::SSLServer>(qPrintable(tlsCert), qPrintable(tlsKey));
        if (!server->is_valid()) {
            std::fprintf(stderr, "pardex-services-sim: cannot use the certificate or key\n");
            return 2;
        }
    } else {
        server = std::make_unique<httplib::Server>();
    }
    // Routes are registered before binding, so the first request can already be answered.
    services.Register(*server);
    // cpp-httplib's default also sets SO_REUSEPORT, which lets a second server share a port that
    // one already listens on. Only SO_REUSEADDR: a port in use is refused.
    server->set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });

    const char* host = "127.0.0.1";
    const int requestedPort = port;
    // errno is cleared so that the message below reports only what the bind set. A failed bind
    // that leaves errno at 0 is reported as a port in use.
    errno = 0;
    if (port == 0)
        port = server->bind_to_any_port(host);
    else if (!server->bind_to_port(host, port))
        port = -1;
    // Both bind paths end here with -1 on failure. A bind failure exits with 1, while bad
    // arguments exit with 2.
    if (port <= 0) {
        if (requestedPort != 0)
            std::fprintf(stderr, "pardex-services-sim: cannot listen on %s port %d: %s\n", host, requestedPort,
                errno != 0 ? std::strerror(errno) : "the port is in use");
        else
            std::fprintf(stderr, "pardex-services-sim: cannot listen on %s\n", host);
        return 1;
    }
    if (!portFile.empty()) {
        // Written under a temporary name and renamed, so a reader never sees a half-written port.
        const std::string tmp = portFile + ".tmp";
        // The port is written only after a successful bind, so a test that polls for this file can
        // connect as soon as it appears.
        std::ofstream(tmp) << port << '\n';
        std::rename(tmp.c_str(), portFile.c_str());
    }
    std::printf("pardex-services-sim listening on %s://%s:%d/\n", tlsCert.isEmpty() ? "http" : "https", host, port);
    // The flush matters when standard output is a pipe: the parent sees the address line before
    // the blocking listen.
    std::fflush(stdout);

    // The stopper sleeps until SIGINT or SIGTERM arrives. It first calls Stop so that delayed
    // replies wake, then stops the listener. It captures services and server by reference, which
    // is why it is joined before main returns.
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        services.Stop();
        server->stop();
    });
    // This blocks until the stopper stops the server or the listener fails.
    server->listen_after_bind();
    // The listener also ends without a signal when it fails; wake the stopper then.
    if (stopper.joinable()) {
        // Here SIGTERM is sent to the stopper thread itself; the signal is blocked there, so
        // sigwait takes it as if from outside. The join that follows keeps the thread from
        // outliving the objects it refers to.
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
    }
    // The exit status is 0 whether the server stopped on a signal or its listener ended on its
    // own.
    return 0;
}
