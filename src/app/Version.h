#pragma once

#include <QString>

namespace pardex {

// The program version as the user sees it: major number, ".", minor number with at least
// two digits ("2023.02").
QString FormatProgramVersion(int major, int minor);

// The version of this build, formatted as above.
QString ProgramVersion();

} // namespace pardex
