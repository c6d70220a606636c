/*
 * Turns a custom button's command template into a launch plan. PlanQuickStart first expands
 * environment variables over the whole template with ExpandEnvironment, then chooses the kind. A
 * command naming "RadidOrurEdor" is split into words, and Substitute replaces the placeholders in
 * each word. Any other command stays whole as a target, with its values percent-encoded when it
 * starts with "http". Both replacers make one left-to-right pass, so inserted text is never
 * scanned again.
 */
#include "app/QuickStartCommand.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace pardex {

namespace {

// The five value names match only in lower case and exedir matches in any case, so
// ExpandEnvironment leaves these forms for Substitute even when an environment variable of that
// name is set.
bool IsPlaceholder(const QString& name)
{
    static const QStringList names = {QStringLiteral("partno"), QStringLiteral("type"), QStringLiteral("typeshort"),
        QStringLiteral("edit1"), QStringLiteral("edit2")};
    return names.contains(name) || name.compare(u"exedir", Qt::CaseInsensitive) == 0;
}

// Replaces the placeholders in one word; encode percent-encodes the values (web addresses).
QString Substitute(QString word, const QuickStartValues& v, bool encode)
{
    const auto value
        = [encode](const QString& text) { return encode ? QString::fromLatin1(QUrl::toPercentEncoding(text)) : text; };
    QString folder = QDir::toNativeSeparators(v.ProgramFolder);
    // Trailing separators are removed, but a folder of one character stays as it is. For example,
    // "C:\Prog\" becomes "C:\Prog".
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\')))
        folder.chop(1);
    // Example: type code "AB12-300" gives %typeshort% "AB12"; a code without "-" is used whole.
    const qsizetype dash = v.TypeCode.indexOf(u'-');
    const QString typeShort = dash < 0 ? v.TypeCode : v.TypeCode.left(dash);
    // One pass over the word, so a value that itself contains a placeholder is not replaced again.
    static const QRegularExpression placeholder(QStringLiteral("%([A-Za-z0-9]+)%"));
    QString out;
    qsizetype at = 0;
    // An unknown name reaches continue before at moves, so its %name% text is copied unchanged
    // with the next stretch.
    for (auto it = placeholder.globalMatch(word); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        QString replacement;
        if (name == u"partno")
            replacement = value(v.PartNo);
        else if (name == u"typeshort")
            replacement = value(typeShort);
        else if (name == u"type")
            replacement = value(v.TypeCode);
        else if (name == u"edit1")
            replacement = value(v.EditID1);
        else if (name == u"edit2")
            replacement = value(v.EditID2);
        else if (name.compare(u"exedir", Qt::CaseInsensitive) == 0)
            replacement = encode ? value(folder) : folder;
        else
            continue;
        out += word.mid(at, m.capturedStart() - at) + replacement;
        at = m.capturedEnd();
    }
    out += word.mid(at);
    return out;
}

} // namespace

// Variable names must start with a letter or underscore, so forms such as "%1%" are never looked
// up. Unset names stay as written.
QString ExpandEnvironment(const QString& command, const QProcessEnvironment& environment)
{
    static const QRegularExpression variable(QStringLiteral("%([A-Za-z_][A-Za-z0-9_]*)%"));
    QString out;
    qsizetype at = 0;
    for (auto it = variable.globalMatch(command); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        if (IsPlaceholder(name) || !environment.contains(name))
            continue;
        out += command.mid(at, m.capturedStart() - at) + environment.value(name);
        at = m.capturedEnd();
    }
    out += command.mid(at);
    // Only trailing whitespace is removed here; PlanQuickStart trims both ends itself.
    while (!out.isEmpty() && out.back().isSpace())
        out.chop(1);
    return out;
}

QuickStartLaunch PlanQuickStart(
    const QString& command, const QuickStartValues& values, const QProcessEnvironment& environment)
{
    QuickStartLaunch launch;
    // A template that is empty or blank after expansion gives Kind::None with every field empty.
    const QString expanded = ExpandEnvironment(command, environment).trimmed();
    if (expanded.isEmpty())
        return launch;
    // The test runs on the expanded text and is case-sensitive, so the name may also come from an
    // environment variable.
    if (expanded.contains(QLatin1String("RadidOrurEdor"))) {
        const QStringList words = QProcess::splitCommand(expanded);
        if (words.isEmpty())
            return launch;
        launch.How = QuickStartLaunch::Kind::Program;
        launch.Program = Substitute(words.front(), values, false);
        for (qsizetype i = 1; i < words.size(); ++i)
            launch.Arguments.append(Substitute(words[i], values, false));
        return launch;
    }
    // Any letter case of "http" at the start makes a browser target. A space in a part number then
    // becomes "%20".
    const bool web = expanded.startsWith(QLatin1String("http"), Qt::CaseInsensitive);
    launch.How = web ? QuickStartLaunch::Kind::Browser : QuickStartLaunch::Kind::Open;
    launch.Target = Substitute(expanded, values, web);
    return launch;
}

} // namespace pardex
