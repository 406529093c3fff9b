#pragma once

// The values that cross both channels: null, bool, 32- and 64-bit integers,
// double, UTF-8 text (on Linux, path bytes as the file system has them), lists
// and text-keyed maps. Immutable in spirit: services build a map and hand it
// over; nobody shares a Value between threads without copying it.

#include "text_keyed_map.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace orvane::host {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = TextKeyedMap<Value>;

class Value {
  public:
    using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double,
                                 std::string, ValueList, ValueMap>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : m_data(v) {}
    Value(std::int32_t v) : m_data(v) {}
    Value(std::int64_t v) : m_data(v) {}
    Value(double v) : m_data(v) {}
    Value(std::string v) : m_data(std::move(v)) {}
    Value(const char* v) : m_data(std::string(v)) {}
    Value(ValueList v) : m_data(std::move(v)) {}
    Value(ValueMap v) : m_data(std::move(v)) {}
    Value(const Value&) = default;
    Value(Value&&) = default;
    Value& operator=(const Value&) = default;
    Value& operator=(Value&&) = default;
    // A value nested thousands of levels deep (a reply, parsed arguments) is
    // taken apart level by level: destroying it member by member would
    // recurse once per level and overflow the stack.
    ~Value();

    bool isNull() const { return std::holds_alternative<std::monostate>(m_data); }
    template <typename T> bool is() const { return std::holds_alternative<T>(m_data); }
    template <typename T> const T* getIf() const { return std::get_if<T>(&m_data); }
    template <typename T> T* getIf() { return std::get_if<T>(&m_data); }
    template <typename T> const T& as() const { return std::get<T>(m_data); }

    // Reads a 32- or 64-bit integer widened to 64 bits; nothing else counts.
    const std::int64_t* intWidened(std::int64_t& scratch) const;

    // Map lookup; null when this is not a map or the key is absent.
    const Value& operator[](std::string_view key) const;

    const Storage& storage() const { return m_data; }
    bool operator==(const Value& other) const { return m_data == other.m_data; }

  private:
    bool holdsNestedContainer() const;
    void moveNestedInto(std::vector<Value>& doomed);

    Storage m_data;
};

} // namespace orvane::host
