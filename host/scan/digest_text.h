#pragma once

// The text form of a SHA-256 digest that crosses the channel.

#include "../platform/content_digest.h"

#include <string>

namespace orvane::host::scan {

// 64 lower-case hexadecimal characters, high nibble first.
std::string digestText(const platform::Sha256& digest);

} // namespace orvane::host::scan
