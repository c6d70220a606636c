#pragma once

#include <QString>
#include <QStringList>

namespace pardex {

// Walks nested JSON objects by keys[0] .. keys[depth] and returns the text form of the value
// reached: a string as it stands, a number or boolean as written in JSON, null as an empty
// string, an object or array as compact JSON. An empty or malformed text, depth -1, a depth
// beyond the keys, a missing key or a value on the way that is not an object gives an empty string.
QString JsonPath(const QString& jsonText, const QStringList& keys, int depth);

} // namespace pardex
