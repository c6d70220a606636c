/*
 * Reads one value from a JSON text by following a chain of object keys, using nlohmann::json
 * without exceptions, and returns it as a QString.
 */
#include "services/JsonPath.h"

#include <nlohmann/json.hpp>

namespace pardex {

QString JsonPath(const QString& jsonText, const QStringList& keys, int depth)
{
    if (jsonText.isEmpty() || depth < 0 || depth >= keys.size())
        return {};
    // With exceptions off, malformed input gives a discarded value instead of throwing.
    const nlohmann::json root = nlohmann::json::parse(jsonText.toStdString(), nullptr, false);
    if (root.is_discarded())
        return {};
    const nlohmann::json* value = &root;
    // depth is the index of the last key used. With keys ["a", "b"] and depth 1, {"a":{"b":5}}
    // gives "5", while {"a":[1]} stops at the array and gives an empty string.
    for (int i = 0; i <= depth; ++i) {
        if (!value->is_object())
            return {};
        const auto found = value->find(keys.at(i).toStdString());
        if (found == value->end())
            return {};
        value = &*found;
    }
    if (value->is_string())
        return QString::fromStdString(value->get<std::string>());
    if (value->is_null())
        return {};
    // Compact output, non-ASCII kept as it is, and invalid UTF-8 replaced instead of throwing.
    return QString::fromStdString(value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace pardex
