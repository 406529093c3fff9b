#pragma once

// JSON text <-> channel values for the CLI. Integers become 32-bit values
// when they fit and 64-bit otherwise, as the interface sends them; numbers
// with a fraction or exponent become doubles. Output keeps 64-bit integers
// exact; text that is not valid UTF-8 is printed with U+FFFD in its place.

#include "host/value.h"

#include <optional>
#include <ostream>
#include <string>

namespace orvane::cli {

// The parsed value, or nothing with error set to what is wrong; text nested
// deeper than 512 levels is refused.
std::optional<host::Value> parseJson(const std::string& text, std::string& error);
std::string toJson(const host::Value& value);
// The same text written to stream piece by piece, never whole in memory.
void writeJson(std::ostream& stream, const host::Value& value);

} // namespace orvane::cli
