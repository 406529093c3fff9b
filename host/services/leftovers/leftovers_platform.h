#pragma once

// The platform's half of "appLeftovers" (leftovers_win32.cpp,
// leftovers_linux.cpp).

#include <string>
#include <vector>

namespace orvane::host::services {

// The four roots in search order. Windows: Roaming, Local, LocalLow, ProgramData.
// Linux: $XDG_CONFIG_HOME, $XDG_DATA_HOME, $XDG_CACHE_HOME, /var/lib. "" for a
// root that cannot be resolved.
std::vector<std::string> leftoverRoots();

// The names directly inside folder (no "." or ".."), in the order the file
// system lists them; empty when it cannot be opened, cut short by a read error.
std::vector<std::string> folderEntryNames(const std::string& folder);

std::string childPath(const std::string& folder, const std::string& name);

} // namespace orvane::host::services
