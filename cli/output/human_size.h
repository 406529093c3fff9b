#pragma once

// Sizes as people read and write them on the command line: powers of 1024
// both ways, so that "--min 100M" and a listed "100 MiB" mean the same bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::cli {

// "0 B", "999 B", "1.5 KiB", "100 MiB": one decimal below 100 of a unit.
std::string humanSize(std::int64_t bytes);

// "1,234,567".
std::string countText(std::int64_t count);

// "1048576", "512K", "100M", "1.5G", "2TiB", "100 MiB" (case-insensitive
// units K, M, G, T with an optional "B" or "iB", after at most one space). Nothing for text that is
// not a size.
std::optional<std::int64_t> parseSize(std::string_view text);

} // namespace orvane::cli
