#pragma once

#include <QByteArray>
#include <QStringList>

namespace demo {

// A small, valid one-page PDF document that shows the given lines in Helvetica (Latin-1 text;
// other characters become "?").
QByteArray MakePdf(const QStringList& lines);

} // namespace demo
