#pragma once

// Times of files as the CLI prints them, in the machine's time zone.

#include <cstdint>
#include <string>

namespace orvane::cli {

// "2026-12-16" for seconds since 1970; "" for 0 (the host could not read it).
std::string dayText(std::int64_t seconds);
// "2026-12-16 01:36:10"; "" for 0.
std::string timeText(std::int64_t seconds);

} // namespace orvane::cli
