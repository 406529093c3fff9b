#pragma once

// Channel values made from fuzzer bytes: each value starts with a byte that
// picks its kind; lists and maps then give their length in one byte and
// their elements (a map's each after a short key). Nesting has no bound, so
// values thousands of levels deep are made too; running out of bytes ends
// every open container where it stands.

#include "host/value.h"

#include <cstddef>
#include <cstdint>

namespace orvane::fuzz {

host::Value valueFromBytes(const std::uint8_t* data, std::size_t size);

} // namespace orvane::fuzz
