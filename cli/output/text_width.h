#pragma once

// Widths of UTF-8 text in a terminal: combining marks, joiners and direction
// marks take no column, East Asian wide characters and pictographs two,
// every other code point one.

#include <cstddef>
#include <string>
#include <string_view>

namespace orvane::cli {

std::size_t displayWidth(std::string_view text);

// The text, or "..." and its end when it is wider than `width`.
std::string clippedFromTheFront(std::string_view text, std::size_t width);

} // namespace orvane::cli
