#pragma once

// The kinds the large files can be filtered by, from the extension as the
// host reports it (lower case, no dot), with the same sets as the app's
// filter chips: the first set that holds the extension wins.

#include <array>
#include <string_view>

namespace orvane::cli {

inline constexpr std::array<std::string_view, 6> kFileKinds = {"video", "image", "archive",
                                                               "disk",  "doc",   "other"};

std::string_view fileKind(std::string_view ext);

} // namespace orvane::cli
