#pragma once
// The log category of the web-service client ("pardex.services"). Request addresses go into it
// only through RedactUrl, so no service password or token is ever logged.

#include <QLoggingCategory>

namespace pardex {
Q_DECLARE_LOGGING_CATEGORY(lcServices)
} // namespace pardex
