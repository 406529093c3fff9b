#pragma once

// A PATH the user typed, made into the full path the host's methods take
// (they refuse relative paths): relative to the current folder, "." and ".."
// resolved as written, no trailing separator. Windows: backslashes and a
// drive. The file system is not asked, so a missing path stays missing.

#include <string>

namespace orvane::cli {

std::string fullPath(const std::string& typed);

// Whether `path` is `folder` or lies inside it, whole components compared
// (both full paths; on Windows letters compared without case).
bool isInside(const std::string& path, const std::string& folder);

} // namespace orvane::cli
