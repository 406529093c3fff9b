/*
 * Builds one value from the bytes in a single loop, with a stack of open containers in place of
 * recursion, so deep nesting costs heap and not call stack. A scalar or a closed container is
 * added to the container below it, or returned when none is left. Bytes 6, 2, 1, 1, 0 give a list
 * of two: true, then null.
 */
#include "value_from_bytes.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace orvane::fuzz {
namespace {

class ByteReader {
  public:
    ByteReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_at >= m_size; }
    // Past the end this gives 0, which reads as kind Null, a length of 0 or false.
    std::uint8_t byte() { return empty() ? 0 : m_data[m_at++]; }
    std::string text() {
        const std::size_t length = std::min<std::size_t>(byte() % 32, m_size - m_at);
        std::string out(reinterpret_cast<const char*>(m_data + m_at), length);
        m_at += length;
        return out;
    }
    template <typename T> T number() {
        // Zeroed first, because near the end fewer bytes may be left than T holds: with 3 left, an
        // Int32 takes those and keeps one zero byte.
        T out{};
        const std::size_t length = std::min(sizeof out, m_size - m_at);
        std::memcpy(&out, m_data + m_at, length);
        m_at += length;
        return out;
    }

  private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// A list or map still being filled.
struct OpenContainer {
    bool isMap = false;
    // Elements still to be read; it starts from one byte, so at most 255.
    std::size_t remaining = 0;
    std::string key;
    host::ValueList list;
    host::ValueMap map;

    // Moves the contents out, so the container must be popped right after.
    host::Value close() {
        return isMap ? host::Value(std::move(map)) : host::Value(std::move(list));
    }
    void add(host::Value value) {
        // A repeated key keeps its last value.
        if (isMap)
            map.insert_or_assign(key, std::move(value));
        else
            list.push_back(std::move(value));
    }
};

// KindCount must stay last, as it is the divisor that maps a byte to a kind: 14 % 8 = 6, a List.
enum Kind : std::uint8_t { Null, Flag, Int32, Int64, Real, Text, List, Map, KindCount };

host::Value scalar(Kind kind, ByteReader& in) {
    switch (kind) {
    case Flag:
        return in.byte() % 2 == 1;
    case Int32:
        return in.number<std::int32_t>();
    case Int64:
        return in.number<std::int64_t>();
    case Real:
        return in.number<double>();
    case Text:
        return in.text();
    // Only Null comes here; the caller handles List and Map itself.
    default:
        return {};
    }
}

} // namespace

host::Value valueFromBytes(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    std::vector<OpenContainer> open;
    for (;;) {
        host::Value value;
        if (!open.empty() && (open.back().remaining == 0 || in.empty())) {
            value = open.back().close();
            open.pop_back();
        } else {
            if (!open.empty()) {
                // Counted before the element is read, so a nested container is already paid for
                // when it closes and is added.
                --open.back().remaining;
                if (open.back().isMap) open.back().key = in.text();
            }
            const auto kind = static_cast<Kind>(in.byte() % KindCount);
            if (kind == List || kind == Map) {
                open.push_back(OpenContainer{kind == Map, in.byte(), {}, {}, {}});
                continue;
            }
            value = scalar(kind, in);
        }
        if (open.empty()) return value;
        open.back().add(std::move(value));
    }
}

} // namespace orvane::fuzz
