/*
 * Reads a variant value without throwing on a type mismatch, and takes nested lists and maps apart
 * with a loop. The destructor looks for non-empty containers among its children and, if it finds
 * one, fills a work list that each popped value extends with its own nested children.
 */
#include "value.h"

#include <algorithm>

namespace orvane::host {
namespace {

// An empty list or map counts as flat, because destroying it goes no deeper.
bool isNestedContainer(const Value& value) {
    if (const auto* list = value.getIf<ValueList>()) return !list->empty();
    if (const auto* map = value.getIf<ValueMap>()) return !map->empty();
    return false;
}

} // namespace

bool Value::holdsNestedContainer() const {
    if (const auto* list = getIf<ValueList>())
        return std::any_of(list->begin(), list->end(), isNestedContainer);
    if (const auto* map = getIf<ValueMap>())
        return std::any_of(map->begin(), map->end(),
                           [](const auto& entry) { return isNestedContainer(entry.second); });
    return false;
}

void Value::moveNestedInto(std::vector<Value>& doomed) {
    if (auto* list = getIf<ValueList>()) {
        for (Value& element : *list)
            if (isNestedContainer(element)) doomed.push_back(std::move(element));
    } else if (auto* map = getIf<ValueMap>()) {
        for (auto& entry : *map)
            if (isNestedContainer(entry.second)) doomed.push_back(std::move(entry.second));
    }
}

// Containers inside containers move onto a work list before their holder
// goes, so no destructor runs more than two levels below this one.
Value::~Value() {
    if (!holdsNestedContainer()) return;
    std::vector<Value> doomed;
    moveNestedInto(doomed);
    while (!doomed.empty()) {
        // Taken out before the refill: moveNestedInto pushes onto doomed, which may reallocate and
        // would leave a reference to its last element dangling.
        Value next = std::move(doomed.back());
        doomed.pop_back();
        next.moveNestedInto(doomed);
    }
}

// The result points into this value or at scratch, so both must outlive its use.
const std::int64_t* Value::intWidened(std::int64_t& scratch) const {
    if (const auto* v = getIf<std::int64_t>()) return v;
    if (const auto* v = getIf<std::int32_t>()) {
        scratch = *v;
        return &scratch;
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    // One static null backs every failed lookup, so a chained v["a"]["b"] ends in null.
    static const Value null;
    const auto* map = getIf<ValueMap>();
    if (!map) return null;
    const auto it = map->find(key);
    return it == map->end() ? null : it->second;
}

} // namespace orvane::host
