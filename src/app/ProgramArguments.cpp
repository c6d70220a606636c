/*
 * Parses the command line into program options, a help or version request, or a single error
 * message, walking the arguments once from the first. Known options set fields, value options
 * consume the following argument, two-character program switches are skipped for the main window,
 * and Qt's own options are recognised only so that they are not reported. The first problem stops
 * the walk and leaves a message, with options read until then still set; other arguments are
 * ignored.
 */
#include "app/ProgramArguments.h"

#include "platform/TerminalText.h"

#include <QSet>

namespace pardex {

namespace {

// Options of QGuiApplication and QApplication, without their leading dash; Qt takes them with one
// or two dashes and removes them from the arguments before the program sees them.
const QSet<QString>& QtOptionsWithValue()
{
    // These names may be followed by a value, either as the next argument or after "=".
    static const QSet<QString> names {QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"), QStringLiteral("qmljsdebugger"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"), QStringLiteral("qwindowtitle"),
        QStringLiteral("session"), QStringLiteral("display"), QStringLiteral("geometry"), QStringLiteral("style"),
        QStringLiteral("stylesheet"), QStringLiteral("dialogs"), QStringLiteral("fontengine"), QStringLiteral("title"),
        QStringLiteral("name"), QStringLiteral("visual")};
    return names;
}

const QSet<QString>& QtFlags()
{
    // Flags take no value, and written with "=" they are reported as unknown.
    static const QSet<QString> names {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
        QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("sync")};
    return names;
}

} // namespace

bool IsProgramSwitch(const QString& argument)
{
    // Exactly two characters with '/' or '-' first: "/s", "-N" and "-7" are switches, while "-0"
    // and "/x" are not.
    if (argument.size() != 2 || (argument[0] != u'/' && argument[0] != u'-'))
        return false;
    const QChar c = argument[1].toUpper();
    return c == u'S' || c == u'N' || (c >= u'1' && c <= u'9');
}

ParsedProgramArguments ParseProgramArguments(const QStringList& arguments)
{
    ParsedProgramArguments parsed;
    ProgramOptions& options = parsed.Options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // The value of an option that takes one; an error when it is missing.
        const auto value = [&](QString& target) {
            // A next argument starting with "--" counts as missing, so "--screenshot --demo" is an
            // error, while a single-dash next argument such as "-x" is taken as the value.
            if (i + 1 >= arguments.size() || arguments[i + 1].startsWith(QLatin1String("--"))) {
                parsed.Error = QStringLiteral("%1 needs a value").arg(EscapeControls(arg));
                return false;
            }
            // The index moves past the consumed value so that the loop does not read it again.
            target = arguments[++i];
            return true;
        };
        if (arg == u"--version" || arg == u"-v") {
            parsed.Version = true;
            // Version and help return at once, so later arguments are never checked; an error in
            // an earlier argument still comes first.
            return parsed;
        }
        if (arg == u"--help" || arg == u"-h") {
            parsed.Help = true;
            return parsed;
        }
        if (arg == u"--startup-report") {
            options.StartupReport = true;
        } else if (arg == u"--demo") {
            options.Demo = true;
        } else if (arg == u"--demo-picture-delay") {
            QString text;
            if (!value(text))
                return parsed;
            bool ok = false;
            options.DemoPictureDelayMs = text.toInt(&ok);
            // "250" gives 250 ms; "-5" parses but is refused, as is "abc".
            if (!ok || options.DemoPictureDelayMs < 0) {
                parsed.Error
                    = QStringLiteral("--demo-picture-delay needs milliseconds (a whole number from 0), not \"%1\"")
                          .arg(EscapeControls(text));
                return parsed;
            }
        } else if (arg == u"--demo-latest-version") {
            if (!value(options.DemoLatestVersion))
                return parsed;
        } else if (arg == u"--demo-tampered-update") {
            options.DemoTamperedUpdate = true;
        } else if (arg == u"--latency-report") {
            options.LatencyReport = true;
        } else if (arg == u"--screenshot") {
            if (!value(options.Screenshot))
                return parsed;
        } else if (arg == u"--search") {
            if (!value(options.ScreenshotSearch))
                return parsed;
        } else if (arg == u"--language") {
            QString text;
            if (!value(text))
                return parsed;
            bool ok = false;
            options.ScreenshotLanguage = text.toInt(&ok);
            if (!ok || options.ScreenshotLanguage < 0) {
                parsed.Error
                    = QStringLiteral("--language needs a language position (a whole number from 0), not \"%1\"")
                          .arg(EscapeControls(text));
                return parsed;
            }
        } else if (arg == u"--catalogue-dir") {
            if (!value(options.CatalogueDir))
                return parsed;
        } else if (arg == u"--customer-dir") {
            if (!value(options.CustomerDir))
                return parsed;
            // value() accepts an empty argument, but this option refuses it because a folder is
            // required.
            if (options.CustomerDir.isEmpty()) {
                parsed.Error = QStringLiteral("--customer-dir needs a folder");
                return parsed;
            }
        } else if (IsProgramSwitch(arg)) {
            // This is checked before the Qt-option branch, so "-s" or "-1" is never reported as an
            // unknown option.
            continue; // read by the main window
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            // Qt's own options: "-name value", "--name value" or "-name=value".
            QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
            const qsizetype eq = name.indexOf(u'=');
            const bool inlineValue = eq >= 0;
            if (inlineValue)
                name.truncate(eq);
            if (QtFlags().contains(name) && !inlineValue)
                continue;
            if (QtOptionsWithValue().contains(name)) {
                QString ignored;
                if (!inlineValue && !value(ignored))
                    return parsed;
                continue;
            }
            parsed.Error = QStringLiteral("unknown option \"%1\"").arg(EscapeControls(arg));
            return parsed;
        } else if (arg.size() == 2 && arg.startsWith(u'/')) {
            parsed.Error = QStringLiteral("unknown switch \"%1\"").arg(EscapeControls(arg));
            return parsed;
        }
        // Other arguments (not options) are ignored.
    }
    return parsed;
}

} // namespace pardex
