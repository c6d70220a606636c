// pardex: the desktop program.

#include "app/Version.h"
#include "app/ui/MainForm.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char** argv)
{
    // --version and --help must work without a display, before the GUI is set up.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--version" || arg == "-v") {
            std::printf("Pardex %s\n", qPrintable(pardex::ProgramVersion()));
            return 0;
        }
        if (arg == "--help" || arg == "-h") {
            std::printf("Usage: pardex [OPTIONS]\n\n"
                        "Orvex product-catalogue search.\n\n"
                        "Options:\n"
                        "  -h, --help     Show this help.\n"
                        "  -v, --version  Show the program version.\n");
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvex"));
    QApplication::setApplicationName(QStringLiteral("Pardex"));
    QApplication::setApplicationVersion(pardex::ProgramVersion());

    pardex::MainForm window;
    window.show();
    return QApplication::exec();
}
