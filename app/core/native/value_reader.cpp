/*
 * Reads typed fields out of the host's reply maps. The readers that take a map look the key up
 * with field(), which gives null for a missing key just as for a stored null, and then turn null
 * into the default, return a value of the right kind, or leave through wrongKind(). Since that
 * throws, nothing read before it in the same record is handed back. mapOrEmpty() differs: it
 * answers a wrong kind with an empty map.
 */
#include "value_reader.h"

#include "value_convert.h"

#include <cmath>
#include <limits>

namespace orvane::app {
namespace {

// Null has no name here and would come out as "a map", so callers deal with null before asking.
QString kindName(const host::Value& value) {
    if (value.is<bool>()) return QStringLiteral("a flag");
    if (value.is<std::int32_t>() || value.is<std::int64_t>() || value.is<double>())
        return QStringLiteral("a number");
    if (value.is<std::string>()) return QStringLiteral("text");
    if (value.is<host::ValueList>()) return QStringLiteral("a list");
    return QStringLiteral("a map");
}

// Text of any value, as the host's value would print: digits, true/false,
// null, [a, b] and {key: value}.
QString asText(const host::Value& value) {
    if (const auto* text = value.getIf<std::string>()) return fromUtf8(*text);
    if (const auto* list = value.getIf<host::ValueList>()) {
        QStringList parts;
        for (const host::Value& element : *list)
            parts << asText(element);
        return u'[' + parts.join(QStringLiteral(", ")) + u']';
    }
    if (const auto* map = value.getIf<host::ValueMap>()) {
        QStringList parts;
        for (const auto& [key, element] : *map)
            parts << fromUtf8(key) + QStringLiteral(": ") + asText(element);
        return u'{' + parts.join(QStringLiteral(", ")) + u'}';
    }
    // Handled apart because a null QVariant would turn into empty text below.
    if (value.isNull()) return QStringLiteral("null");
    return toVariant(value).toString();
}

} // namespace

const host::ValueMap& mapOrEmpty(const host::Value& value) {
    static const host::ValueMap empty;
    const auto* map = value.getIf<host::ValueMap>();
    return map ? *map : empty;
}

const host::Value& field(const host::ValueMap& map, std::string_view key) {
    // Static, because callers receive a reference that has to outlive this call.
    static const host::Value null;
    const auto it = map.find(key);
    return it == map.end() ? null : it->second;
}

void wrongKind(std::string_view key, std::string_view expected) {
    // Reading text under "total" as an integer gives: "total" is not a number, but text.
    throw ReadError("\"" + std::string(key) + "\" is not " + std::string(expected));
}

qint64 readInt(const host::ValueMap& map, std::string_view key) {
    return readIntValue(field(map, key), key);
}

qint64 readIntValue(const host::Value& value, std::string_view key) {
    if (value.isNull()) return 0;
    std::int64_t scratch = 0;
    if (const std::int64_t* whole = value.intWidened(scratch)) return *whole;
    if (const auto* real = value.getIf<double>()) {
        // Beyond 64 bits (or not a number) there is no integer to truncate to.
        const double truncated = std::trunc(*real);
        // The fraction is already dropped: -2.7 gives -2. The bound is strict because 2^63 is one
        // more than the largest qint64, and converting an out-of-range double is undefined.
        if (std::isfinite(truncated) && std::fabs(truncated) < 0x1p63) return qint64(truncated);
        wrongKind(key, "a number within 64 bits");
    }
    wrongKind(key, "a number, but " + kindName(value).toStdString());
}

QString readText(const host::ValueMap& map, std::string_view key) {
    return readTextValue(field(map, key), key);
}

QString readTextValue(const host::Value& value, std::string_view name) {
    if (value.isNull()) return {};
    if (const auto* text = value.getIf<std::string>()) return fromUtf8(*text);
    wrongKind(name, "text, but " + kindName(value).toStdString());
}

bool readFlag(const host::ValueMap& map, std::string_view key, bool missing) {
    const host::Value& value = field(map, key);
    // A stored null also takes the caller's default, not just an absent key.
    if (value.isNull()) return missing;
    if (const auto* flag = value.getIf<bool>()) return *flag;
    wrongKind(key, "a flag, but " + kindName(value).toStdString());
}

// A list holding 7, null and true gives the texts "7", "null" and "true"; only a value that is
// neither a list nor null is refused.
QStringList readTextsConverted(const host::ValueMap& map, std::string_view key) {
    const host::Value& value = field(map, key);
    if (value.isNull()) return {};
    const auto* list = value.getIf<host::ValueList>();
    if (!list) wrongKind(key, "a list");
    QStringList out;
    for (const host::Value& element : *list)
        out << asText(element);
    return out;
}

QStringList readTexts(const host::ValueMap& map, std::string_view key) {
    const host::Value& value = field(map, key);
    if (value.isNull()) return {};
    const auto* list = value.getIf<host::ValueList>();
    if (!list) wrongKind(key, "a list");
    QStringList out;
    for (const host::Value& element : *list) {
        const auto* text = element.getIf<std::string>();
        // One element of another kind, null included, rejects the whole list.
        if (!text) wrongKind(key, "a list of text");
        out << fromUtf8(*text);
    }
    return out;
}

} // namespace orvane::app
