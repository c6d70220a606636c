/*
 * Defines the services log category, showing warnings and above by default.
 */
#include "services/ServicesLog.h"

namespace pardex {
Q_LOGGING_CATEGORY(lcServices, "pardex.services", QtWarningMsg)
} // namespace pardex
