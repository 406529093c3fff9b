/*
 * Keeps the argument map of one call and answers typed lookups from it. A missing key and a value
 * of another kind take the same path to the default, so a caller cannot tell them apart.
 */
#include "args.h"

namespace orvane::host {

// The value is this constructor's own copy, so its map can be moved out without touching the
// caller's.
Args::Args(Value value) {
    if (auto* map = value.getIf<ValueMap>()) m_map = std::move(*map);
}

std::string Args::argString(std::string_view key, std::string fallback) const {
    const auto it = m_map.find(key);
    if (it == m_map.end()) return fallback;
    const auto* text = it->second.getIf<std::string>();
    return text ? *text : fallback;
}

bool Args::argBool(std::string_view key, bool fallback) const {
    const auto it = m_map.find(key);
    if (it == m_map.end()) return fallback;
    const auto* flag = it->second.getIf<bool>();
    return flag ? *flag : fallback;
}

std::int64_t Args::argInt(std::string_view key, std::int64_t fallback) const {
    const auto it = m_map.find(key);
    if (it == m_map.end()) return fallback;
    // Must outlive the read through number, which may point at it when a narrower integer was
    // widened.
    std::int64_t scratch = 0;
    const auto* number = it->second.intWidened(scratch);
    return number ? *number : fallback;
}

std::vector<std::string> Args::argStringList(std::string_view key) const {
    std::vector<std::string> out;
    const auto it = m_map.find(key);
    if (it == m_map.end()) return out;
    const auto* list = it->second.getIf<ValueList>();
    if (!list) return out;
    for (const auto& item : *list)
        if (const auto* text = item.getIf<std::string>()) out.push_back(*text);
    return out;
}

} // namespace orvane::host
