/*
 * Looks for the shortcut program among fixed install folders, builds its argument list and starts
 * it through the DesktopLauncher. Any failure is reported with the same fixed message.
 */
#include "handover/SapHandoff.h"

#include "handover/Handoff.h"

#include <QFileInfo>

namespace pardex {

QStringList SapShortcutCandidates()
{
    return {QStringLiteral("C:/Program Files (x86)/SAP/FrontEnd/SAPgui/sapshcut.exe"),
        QStringLiteral("C:/Program Files/SAP/FrontEnd/SAPgui/sapshcut.exe"),
        QStringLiteral("C:/Programme/SAP/FrontEnd/SAPgui/sapshcut.exe")};
}

QString FindSapShortcutProgram(const QStringList& candidates)
{
    QString found;
    // The loop never stops early, so the last existing candidate wins: if the first two both
    // exist, the second is used.
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate).isFile())
            found = candidate;
    return found;
}

QStringList SapShortcutArguments(const QString& partNo, const QString& sapLanguage, const QString& sncName)
{
    // Every value is its own list entry, so a part number with blanks stays inside the one "-cmd"
    // argument.
    return {QStringLiteral("-client=001"), QStringLiteral("-cmd=*VUZUZUZOR MATNR=") + partNo,
        QStringLiteral("-sid=D15"), QStringLiteral("-Client=001"), QStringLiteral("-language=") + sapLanguage,
        QStringLiteral("-reuse=1"), QStringLiteral("-snc_name=") + sncName, QStringLiteral("-snc_qop=9")};
}

QString StartSapMaterialOverview(DesktopLauncher& launcher, const QString& program, const QStringList& arguments)
{
    const QString message = QStringLiteral("Couldn't start SAP");
    if (program.isEmpty())
        return message;
    // The launcher's error text is not returned; the caller gets only the fixed message.
    QString error;
    return launcher.StartProgram(program, arguments, &error) ? QString() : message;
}

} // namespace pardex
