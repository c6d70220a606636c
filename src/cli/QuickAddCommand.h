#pragma once
// pardex-cli parts-list quick-add (QuickAddCommand.cpp).

#include <QStringList>

namespace pardex::cli {

int RunPartsListQuickAdd(const QStringList& args);

} // namespace pardex::cli
