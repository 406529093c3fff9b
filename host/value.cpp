#include "value.h"

namespace orvane::host {

const std::int64_t* Value::intWidened(std::int64_t& scratch) const {
    if (const auto* v = getIf<std::int64_t>()) return v;
    if (const auto* v = getIf<std::int32_t>()) {
        scratch = *v;
        return &scratch;
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    static const Value null;
    const auto* map = getIf<ValueMap>();
    if (!map) return null;
    const auto it = map->find(key);
    return it == map->end() ? null : it->second;
}

} // namespace orvane::host
