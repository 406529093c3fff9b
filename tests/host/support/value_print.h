#pragma once

// Lets GoogleTest print a Value as JSON in failure messages.

#include "cli/json_value.h"
#include "host/value.h"

#include <ostream>

namespace orvane::host {

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << cli::toJson(value);
}

} // namespace orvane::host
