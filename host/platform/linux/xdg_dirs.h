#pragma once

// The XDG base directories, resolved as freedesktop desktops resolve them: a
// variable that is unset, empty or relative takes its default.

#include <string>
#include <vector>

namespace orvane::host::platform {

// $variable, else the profile folder joined with defaultUnderHome; trailing
// slashes removed. "" when neither can be found.
std::string xdgHomeDir(const char* variable, const char* defaultUnderHome);

// The absolute entries of $XDG_DATA_DIRS in order, else /usr/local/share and
// /usr/share; trailing slashes removed.
std::vector<std::string> xdgDataDirs();

} // namespace orvane::host::platform
