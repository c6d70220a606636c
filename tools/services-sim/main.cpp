// pardex-services-sim: a local stand-in for the maker's web services, for tests and the demo mode.
// It listens on 127.0.0.1 only.

#include "app/Version.h"

#include <httplib.h>

#include <QByteArray>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

httplib::Server* g_server = nullptr;

void Stop(int)
{
    if (g_server)
        g_server->stop();
}

void Usage(FILE* out)
{
    std::fprintf(out,
                 "Usage: pardex-services-sim [--port N] [--port-file FILE]\n\n"
                 "Serves the maker's web services on 127.0.0.1 for tests and the demo mode.\n"
                 "  --port N          port to listen on; 0 (default) picks a free one\n"
                 "  --port-file FILE  write the port to FILE once the server listens\n");
}

}  // namespace

int main(int argc, char** argv)
{
    int port = 0;
    std::string portFile;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            return 0;
        } else if (arg == "--version") {
            std::printf("pardex-services-sim %s\n", qPrintable(pardex::ProgramVersion()));
            return 0;
        } else if (arg == "--port" && i + 1 < argc) {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            if (*end || value < 0 || value > 65535) {
                std::fprintf(stderr, "pardex-services-sim: bad port \"%s\"\n", argv[i]);
                return 2;
            }
            port = int(value);
        } else if (arg == "--port-file" && i + 1 < argc) {
            portFile = argv[++i];
        } else {
            std::fprintf(stderr, "pardex-services-sim: unknown argument \"%s\"\n", arg.c_str());
            Usage(stderr);
            return 2;
        }
    }

    httplib::Server server;
    server.Get("/health", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("ok\n", "text/plain");
    });

    const char* host = "127.0.0.1";
    if (port == 0)
        port = server.bind_to_any_port(host);
    else if (!server.bind_to_port(host, port))
        port = -1;
    if (port <= 0) {
        std::fprintf(stderr, "pardex-services-sim: cannot listen on %s\n", host);
        return 1;
    }
    if (!portFile.empty()) {
        // Written under a temporary name and renamed, so a reader never sees a half-written port.
        const std::string tmp = portFile + ".tmp";
        std::ofstream(tmp) << port << '\n';
        std::rename(tmp.c_str(), portFile.c_str());
    }
    std::printf("pardex-services-sim listening on http://%s:%d/\n", host, port);
    std::fflush(stdout);

    g_server = &server;
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    server.listen_after_bind();
    return 0;
}
