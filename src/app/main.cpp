// pardex: the desktop program.

#ifdef PARDEX_DEMO_PICTURES
#include "DemoPictureArchive.h"
#endif
#include "app/ProgramArguments.h"
#include "app/StartupReport.h"
#include "app/Version.h"
#include "app/ui/LatencyReport.h"
#include "app/ui/MainForm.h"
#include "app/ui/SplashScreen.h"
#include "app/ui/UpdateCheckWiring.h"
#include "base/Environment.h"
#include "base/SiteSettings.h"
#include "catalogue/TableSource.h"
#include "services/DemoServices.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using pardex::ProgramOptions;

// A catalogue or customer-data error at start-up: one message, on stderr and (unless a report
// runs without a user) in a message box. The exit code of such a start is 2.
constexpr int StartupErrorExitCode = 2;

void ReportStartupError(const QString& detail, bool showBox)
{
    std::fprintf(stderr, "pardex: cannot start: %s\n", qPrintable(detail));
    if (showBox) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Pardex"),
            QStringLiteral("Pardex cannot start: the catalogue or the customer data cannot be read."), QMessageBox::Ok);
        box.setInformativeText(detail);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

// Types text into a line edit key by key, as a user would, each key pressed and released.
void TypeText(QWidget* edit, const QString& text)
{
    for (const QChar c : text) {
        const int key = c.toUpper().unicode(); // Qt's key codes of printable ASCII
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

// The simulator's options for the demo mode's options.
QStringList DemoSimulatorArguments(const ProgramOptions& options)
{
    QStringList arguments;
    if (options.DemoPictureDelayMs >= 0)
        arguments << QStringLiteral("--fail") << QStringLiteral("slow:picture") << QStringLiteral("--delay-ms")
                  << QString::number(options.DemoPictureDelayMs);
    if (!options.DemoLatestVersion.isEmpty())
        arguments << QStringLiteral("--latest-version") << options.DemoLatestVersion;
    if (options.DemoTamperedUpdate)
        arguments << QStringLiteral("--tampered-update");
    return arguments;
}

void PrintHelp()
{
    std::printf("Usage: pardex [OPTIONS] [/S] [/N] [/1 ... /9]\n\n"
                "Orvex product-catalogue search.\n\n"
                "Options:\n"
                "  -h, --help               Show this help.\n"
                "  -v, --version            Show the program version.\n"
                "  --catalogue-dir DIR      Read the catalogue tables from DIR (default: $PARDEX_CATALOGUE_DIR,\n"
                "                           else the built-in catalogue).\n"
                "  --customer-dir DIR       Read the customer data files from DIR instead of the program\n"
                "                           folder or the FolderLocation of AdditionalSettings.txt.\n"
                "  --demo                   Start the services simulator pardex-services-sim (found beside the\n"
                "                           program or in the build tree) on 127.0.0.1, use it as the maker's web\n"
                "                           services, and read the demo customer data (data/demo-customer)\n"
                "                           when it exists. The simulator stops with the program.\n"
                "  --demo-picture-delay MS  With --demo: the simulator sends each picture after MS milliseconds.\n"
                "  --demo-latest-version V  With --demo: the simulator announces version V (default: this one).\n"
                "  --demo-tampered-update   With --demo: the simulator's program update has one byte changed,\n"
                "                           so its signature does not match and the update is refused.\n"
                "  --startup-report         Start up to the shown window, print the time of each phase and\n"
                "                           the peak memory, then exit.\n"
                "  --screenshot FILE        Start, type the --search text, save a PNG of the window, exit.\n"
                "  --search TEXT            The text typed before the screenshot.\n"
                "  --language N             The language position switched to before the screenshot.\n"
                "  --latency-report         Start, type four searches (30 keys) into the focused box and print\n"
                "                           the time from each key to the repainted window, then type the\n"
                "                           type filter *KXV?A over the whole list, then time a language\n"
                "                           switch with the whole list shown, then exit.\n"
                "Switches: /S treat the user as external, /N load no additional-information files,\n"
                "          /1 ... /9 skip additional-information file 1 ... 9.\n");
}

} // namespace

int main(int argc, char** argv)
{
    pardex::StartupReport report;
    // --version and --help must work without a display, before the GUI is set up; so must the
    // refusal of an argument the program does not know.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const pardex::ParsedProgramArguments parsed = pardex::ParseProgramArguments(arguments);
    if (parsed.Version) {
        std::printf("Pardex %s\n", qPrintable(pardex::ProgramVersion()));
        return 0;
    }
    if (parsed.Help) {
        PrintHelp();
        return 0;
    }
    if (!parsed.Error.isEmpty()) {
        std::fprintf(stderr, "pardex: %s (pardex --help lists the options)\n", qPrintable(parsed.Error));
        return 2;
    }
    const ProgramOptions options = parsed.Options;

#ifdef PARDEX_DEMO_PICTURES
    // The demo build ships its own drawn picture archive beside the program; a copy in the user
    // data folder is current when it has that archive's fingerprint.
    {
        pardex::SiteSettings site = pardex::SiteSettings::Current();
        site.PictureArchiveFingerprint = pardex::build::DemoPictureArchiveFingerprint;
        pardex::SiteSettings::Set(site);
    }
#endif

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvex"));
    QApplication::setApplicationName(QStringLiteral("Pardex"));
    QApplication::setApplicationDisplayName(QStringLiteral("Pardex"));
    QApplication::setApplicationVersion(pardex::ProgramVersion());
    report.EndPhase(QStringLiteral("application"));

    // The splash window is painted before the main window is created.
    auto splash
        = std::make_unique<pardex::SplashScreen>(pardex::BuildDealerEdition().DealerName, pardex::ProgramVersion());
    splash->show();
    splash->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    report.EndPhase(QStringLiteral("splash"));

    pardex::StartupOptions startup;
    startup.Arguments = QApplication::arguments();
    startup.CatalogueDir = options.CatalogueDir;
    startup.CustomerDir = options.CustomerDir;
    startup.ProgramFolder = QApplication::applicationDirPath();

    // Declared before the window, so that it stops after the window is gone.
    pardex::LocalServicesSimulator demoServices;
    if (options.Demo) {
        const QString simulator = pardex::FindServicesSimulator(startup.ProgramFolder);
        QString error;
        if (simulator.isEmpty()) {
            error = QStringLiteral("The services simulator %1 was not found beside the program, in the build tree "
                                   "or on the PATH. Build it (make build) or start Pardex without --demo.")
                        .arg(QLatin1String(pardex::ServicesSimulatorName));
        } else if (!demoServices.Start(simulator, error, DemoSimulatorArguments(options))) {
            error = QStringLiteral("The services simulator could not be started: %1").arg(error);
        }
        if (!error.isEmpty()) {
            splash.reset();
            std::fprintf(stderr, "pardex: %s\n", qPrintable(error));
            if (!options.StartupReport && !options.LatencyReport && options.Screenshot.isEmpty())
                QMessageBox::critical(nullptr, QStringLiteral("Pardex demo"), error);
            return 1;
        }
        pardex::SiteSettings demoSite
            = pardex::PointSiteAtLocalServices(pardex::SiteSettings::Current(), demoServices.Port());
        // The simulator's update is signed with the build's test key.
        demoSite.UpdatePublicKey = pardex::DemoUpdateKey(simulator);
        pardex::SiteSettings::Set(demoSite);
        startup.Online = true; // the services run on this machine
        if (startup.CustomerDir.isEmpty()) // --customer-dir wins
            startup.CustomerDir = pardex::FindDemoCustomerFolder(startup.ProgramFolder, QDir::currentPath());
        std::fprintf(stderr, "pardex: demo services at %s%s%s\n", qPrintable(demoServices.SiteBase()),
            startup.CustomerDir.isEmpty() ? "" : ", customer data from ", qPrintable(startup.CustomerDir));
    }
    startup.Report = &report;
    // Runs that nobody watches (reports, screenshots) print errors only.
    const bool interactive = !options.StartupReport && !options.LatencyReport && options.Screenshot.isEmpty();
    std::unique_ptr<pardex::MainForm> window;
    try {
        window = std::make_unique<pardex::MainForm>(std::move(startup));
    } catch (const std::exception& e) {
        splash.reset();
        ReportStartupError(QString::fromUtf8(e.what()), interactive);
        return StartupErrorExitCode;
    }
    report.EndPhase(QStringLiteral("window"));

    QObject::connect(window.get(), &pardex::MainForm::StartupFailed, window.get(), [&](const QString& message) {
        splash.reset();
        window->hide();
        ReportStartupError(message, interactive);
        QApplication::exit(StartupErrorExitCode);
    });

    QObject::connect(window.get(), &pardex::MainForm::FirstActivationDone, window.get(), [&] {
        splash.reset(); // the splash window closes once the product model exists
        if (options.StartupReport) {
            window->repaint();
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            report.EndPhase(QStringLiteral("shown"));
            std::fputs(qPrintable(report.Text()), stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, window.get(), [&] { QApplication::exit(0); });
            return;
        }
        if (options.LatencyReport) {
            QTimer::singleShot(0, window.get(), [&] {
                QApplication::processEvents();
                QApplication::exit(pardex::RunLatencyReport(*window) ? 0 : 1);
            });
            return;
        }
        if (options.Screenshot.isEmpty()) {
            // At most every other day the version query runs on its own thread (not in the report
            // and screenshot runs, which leave the stored preferences as they were).
            window->UpdateCheck().StartAutomaticCheck();
        } else {
            QTimer::singleShot(0, window.get(), [&] {
                if (options.ScreenshotLanguage >= 0)
                    window->State().ApplyLanguage(options.ScreenshotLanguage);
                if (!options.ScreenshotSearch.isEmpty()) {
                    auto* edit = window->findChild<QLineEdit*>(QStringLiteral("EditID1"));
                    edit->selectAll();
                    edit->del();
                    TypeText(edit, options.ScreenshotSearch);
                }
                // Let the window system deliver the final geometry and the layouts settle.
                QElapsedTimer settle;
                settle.start();
                while (settle.elapsed() < 400)
                    QApplication::processEvents(QEventLoop::AllEvents, 50);
                const bool saved = window->grab().save(options.Screenshot, "PNG");
                if (!saved)
                    std::fprintf(stderr, "pardex: cannot write %s\n", qPrintable(options.Screenshot));
                // The screenshot run leaves the stored preferences as they were.
                QApplication::exit(saved ? 0 : 1);
            });
        }
    });
    window->show();
    return QApplication::exec();
}
