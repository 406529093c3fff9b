#pragma once

// The rules by which the interface reads the host's reply maps:
// - integers are 64-bit; an integer or a floating value (truncated toward
//   zero) is accepted; a missing key or null gives 0;
// - text and flags: a missing key or null gives "" or the given default;
// - lists: a missing key or null gives an empty list; every element must be
//   a map and is read by the element's reader;
// - a value of the wrong kind throws ReadError, which fails the whole
//   operation (the bridge turns it into a failed outcome; it never escapes).

#include "host/value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <string_view>

namespace orvane::app {

class ReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The value when it is a map; anything else reads as an empty map.
const host::ValueMap& mapOrEmpty(const host::Value& value);

qint64 readInt(const host::ValueMap& map, std::string_view key);
// One value read as readInt() reads a map's; `key` names it in the error.
qint64 readIntValue(const host::Value& value, std::string_view key);
QString readText(const host::ValueMap& map, std::string_view key);
// A whole reply that must be text or null (""); `name` names it in the error.
QString readTextValue(const host::Value& value, std::string_view name);
bool readFlag(const host::ValueMap& map, std::string_view key, bool missing = false);
// Each element as text, whatever its kind (a number reads as its digits).
QStringList readTextsConverted(const host::ValueMap& map, std::string_view key);
// Each element must be text.
QStringList readTexts(const host::ValueMap& map, std::string_view key);

// The elements of a list, each a map read by read().
template <typename T, typename Reader>
QList<T> readList(const host::ValueMap& map, std::string_view key, Reader read);

// The element at key, or null; for the readers above.
const host::Value& field(const host::ValueMap& map, std::string_view key);
[[noreturn]] void wrongKind(std::string_view key, std::string_view expected);

template <typename T, typename Reader>
QList<T> readList(const host::ValueMap& map, std::string_view key, Reader read) {
    const host::Value& value = field(map, key);
    if (value.isNull()) return {};
    const auto* list = value.getIf<host::ValueList>();
    if (!list) wrongKind(key, "a list");
    QList<T> out;
    out.reserve(qsizetype(list->size()));
    for (const host::Value& element : *list) {
        const auto* elementMap = element.getIf<host::ValueMap>();
        if (!elementMap) wrongKind(key, "a list of maps");
        out.append(read(*elementMap));
    }
    return out;
}

} // namespace orvane::app
