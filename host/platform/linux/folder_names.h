#pragma once

// Small helpers for fd-relative work on folders.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane::host::platform {

// The names in an open folder (without "." and ".."), read to the end
// before anything else happens to it. complete is false when the listing
// stopped on an error.
std::vector<std::string> folderNames(int dirFd, bool& complete);

// Splits off the last component, ignoring trailing slashes: "a/b/" gives
// ("a", "b"), "b" gives (".", "b"), "/b" gives ("/", "b"), "/" gives ("/", "").
std::pair<std::string, std::string> splitLastComponent(std::string_view path);

} // namespace orvane::host::platform
