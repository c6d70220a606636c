/*
 * Formats the build's version numbers for display, padding the minor number to two digits: 2023
 * and 2 give "2023.02".
 */
#include "app/Version.h"

#include "BuildInfo.h"

namespace pardex {

QString FormatProgramVersion(int major, int minor)
{
    return QStringLiteral("%1.%2").arg(major).arg(minor, 2, 10, QLatin1Char('0'));
}

QString ProgramVersion()
{
    return FormatProgramVersion(build::VersionMajor, build::VersionMinor);
}

} // namespace pardex
