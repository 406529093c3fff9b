#pragma once

// Where the installed programs come from: the registry's uninstall entries
// on Windows (apps_win32.cpp), desktop entries joined to their packages on
// Linux (apps_linux.cpp). Reads every source in precedence order into the
// collector (see apps.h for the claim-then-add contract).

#include "apps.h"

namespace orvane::host::services {

void collectInstalledApps(AppCollector& collector);

} // namespace orvane::host::services
