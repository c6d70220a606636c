#pragma once
// ImageSAPClick: the shown product's material overview in the SAP GUI, started through its
// shortcut program with an argument list (never a command line).

#include <QString>
#include <QStringList>

namespace pardex {

class DesktopLauncher;

// Where the SAP GUI shortcut program is looked for, in this order.
QStringList SapShortcutCandidates();

// The last candidate that exists as a file (a later one replaces an earlier one), or empty.
QString FindSapShortcutProgram(const QStringList& candidates = SapShortcutCandidates());

// The parameters of the material overview of partNo: "-client=001", "-cmd=*VUZUZUZOR MATNR=" + part
// number, "-sid=D15", "-Client=001", "-language=" + SAP language, "-reuse=1", "-snc_name=" + the
// system's secure-network name, "-snc_qop=9"; one argument each, so no value adds another.
QStringList SapShortcutArguments(const QString& partNo, const QString& sapLanguage, const QString& sncName);

// Starts program (FindSapShortcutProgram) with the arguments. Empty on success, else the message
// "Couldn't start SAP" (no program found, or it did not start).
QString StartSapMaterialOverview(DesktopLauncher& launcher, const QString& program, const QStringList& arguments);

} // namespace pardex
