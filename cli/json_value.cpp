/*
 * Converts both ways by recursion. Reading lets the JSON library build a document, under a depth
 * limit that protects fromJson, and then turns it into channel values. Writing goes through
 * appendJson into a JsonOut, which toJson lets grow to the whole text and writeJson empties into
 * its stream on the way.
 */
#include "cli/json_value.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>

namespace orvane::cli {
namespace {

using nlohmann::json;

// Far deeper than any call needs; reading and turning what is deeper into
// channel values would take a stack frame per level.
constexpr int kDeepestNesting = 512;
// Thrown from the parser's callback to stop the parse; returning false there would only drop the
// value and read on.
struct NestedTooDeep {};

host::Value fromJson(const json& node) {
    switch (node.type()) {
    case json::value_t::boolean:
        return node.get<bool>();
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: {
        // Numbers above the 64-bit signed range become doubles: 9223372036854775808 would turn
        // negative if it were read as std::int64_t.
        if (node.is_number_unsigned() &&
            node.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return node.get<double>();
        const auto number = node.get<std::int64_t>();
        // 2147483647 is returned as a 32-bit value, 2147483648 as a 64-bit one.
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(number);
        return number;
    }
    case json::value_t::number_float:
        return node.get<double>();
    case json::value_t::string:
        return node.get<std::string>();
    case json::value_t::array: {
        host::ValueList list;
        for (const auto& item : node)
            list.push_back(fromJson(item));
        return list;
    }
    case json::value_t::object: {
        host::ValueMap map;
        for (const auto& [key, item] : node.items())
            map.emplace(key, fromJson(item));
        return map;
    }
    default:
        return {};
    }
}

// Plain printable ASCII without quotes or backslashes is written as it
// stands; any other text goes through the JSON library, which escapes it and
// replaces what is not UTF-8.
void appendText(std::string& out, const std::string& text) {
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto unit = static_cast<unsigned char>(c);
        return unit >= 0x20 && unit < 0x80 && c != '"' && c != '\\';
    });
    if (!plain) {
        // The `replace` handler matters: by default dump() throws on text that is not valid UTF-8.
        // The `false` leaves valid text beyond ASCII unescaped.
        out += json(text).dump(-1, ' ', false, json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

// Text on its way to a stream, handed over in pieces.
struct JsonOut {
    static constexpr size_t kPieceBytes = 64 * 1024;
    std::string text;
    std::ostream* stream = nullptr;

    // Does nothing without a stream, which is how toJson gets the whole text. Below kPieceBytes
    // the text is kept back, to spare the stream many small writes.
    void handOver() {
        if (!stream || text.size() < kPieceBytes) return;
        stream->write(text.data(), static_cast<std::streamsize>(text.size()));
        text.clear();
    }
};

// Written straight into the text: a reply can be a tree of many thousand
// maps, and a copy of it as a JSON document would double its memory.
void appendJson(JsonOut& sink, const host::Value& value) {
    std::string& out = sink.text;
    std::visit(
        [&sink, &out](const auto& item) {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out += "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                out += item ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::int32_t> ||
                                 std::is_same_v<T, std::int64_t>) {
                // The longest number, -9223372036854775808, takes 20 characters, so to_chars
                // cannot run out of room and its error code is not looked at.
                char digits[24];
                out.append(digits, std::to_chars(digits, digits + sizeof digits, item).ptr);
            } else if constexpr (std::is_same_v<T, double>) {
                // The library writes enough digits for the same double to be read back, and null
                // for infinity and NaN, which JSON cannot express.
                out += json(item).dump();
            } else if constexpr (std::is_same_v<T, std::string>) {
                appendText(out, item);
            } else if constexpr (std::is_same_v<T, host::ValueList>) {
                out += '[';
                for (size_t i = 0; i < item.size(); ++i) {
                    if (i > 0) out += ',';
                    appendJson(sink, item[i]);
                    // Text is handed over after a list element and not inside a number or string,
                    // so a piece can exceed kPieceBytes by what the last element added. `out`
                    // stays valid, as handOver() only clears the string it refers to.
                    sink.handOver();
                }
                out += ']';
            } else {
                out += '{';
                bool first = true;
                for (const auto& [key, element] : item) {
                    if (!first) out += ',';
                    first = false;
                    appendText(out, key);
                    out += ':';
                    appendJson(sink, element);
                }
                out += '}';
            }
        },
        value.storage());
}

} // namespace

std::optional<host::Value> parseJson(const std::string& text, std::string& error) {
    try {
        // The depth is checked during the parse, so text that is too deep is refused before
        // fromJson starts to recurse.
        return fromJson(json::parse(text, [](int depth, json::parse_event_t, json&) {
            if (depth > kDeepestNesting) throw NestedTooDeep{};
            return true;
        }));
    } catch (const json::exception& failure) {
        error = failure.what();
    } catch (const NestedTooDeep&) {
        error = "nested deeper than " + std::to_string(kDeepestNesting) + " levels";
    }
    return std::nullopt;
}

std::string toJson(const host::Value& value) {
    JsonOut out;
    appendJson(out, value);
    // The move is needed: `text` is a member of the local, so a plain return would copy it.
    return std::move(out.text);
}

void writeJson(std::ostream& stream, const host::Value& value) {
    JsonOut out{{}, &stream};
    appendJson(out, value);
    // Writes what handOver() kept back; for a short value that is the whole text.
    stream.write(out.text.data(), static_cast<std::streamsize>(out.text.size()));
}

} // namespace orvane::cli
