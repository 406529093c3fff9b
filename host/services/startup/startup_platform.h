#pragma once

// Where the startup items live, implemented by startup_win32.cpp and
// startup_linux.cpp. Each call is self-contained (no state between calls) and
// may run on any worker thread.

#include "rules.h"

#include <string_view>
#include <vector>

namespace orvane::host::services::startup {

// `locale` is the interface's language ("fa", "en_US", ...): where an entry
// has a name in it, the item is named so.
std::vector<StartupItem> listItems(std::string_view locale);
ChangeResult setItemEnabled(std::string_view id, std::string_view kind, bool enabled);
ChangeResult removeItem(std::string_view id, std::string_view kind);

} // namespace orvane::host::services::startup
