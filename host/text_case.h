#pragma once

// Lower-casing for comparisons of names and paths. Windows: towlower per
// UTF-16 unit, as the shell compares. Linux: per code point of UTF-8 text,
// simple case mapping for the scripts file names commonly use (ASCII,
// Latin-1, Latin Extended-A, Greek, Cyrillic); bytes that are not valid UTF-8
// pass through unchanged.

#include <string>
#include <string_view>

namespace orvane::host {

std::string toLowerText(std::string_view text);

} // namespace orvane::host
