#pragma once

// The CLI's JSON output read back. Small numbers come back as 32-bit
// integers, so figures are compared through numberOf.

#include "cli/json_value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvane::test {

inline host::Value parsed(const std::string& text) {
    std::string error;
    auto value = cli::parseJson(text, error);
    return value ? std::move(*value) : host::Value();
}

inline std::optional<std::int64_t> numberOf(const host::Value& value) {
    std::int64_t scratch = 0;
    const std::int64_t* number = value.intWidened(scratch);
    return number ? std::optional<std::int64_t>(*number) : std::nullopt;
}

} // namespace orvane::test
