#pragma once

// Argument readers shared by every service. The call's arguments count only
// when they are a map; any other value reads as a map with no keys. A value of
// the wrong kind never fails a call: the reader returns the default.

#include "value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::host {

class Args {
  public:
    Args() = default;
    explicit Args(Value value);

    std::string argString(std::string_view key, std::string fallback) const;
    bool argBool(std::string_view key, bool fallback) const;
    // A 32- or 64-bit integer, widened; a double is not accepted.
    std::int64_t argInt(std::string_view key, std::int64_t fallback) const;
    // The list's string elements in order, other elements skipped.
    std::vector<std::string> argStringList(std::string_view key) const;

    const ValueMap& map() const { return m_map; }

  private:
    ValueMap m_map;
};

} // namespace orvane::host
