#pragma once

// "scanLargeFiles": the 400 largest files of at least "minSize" bytes
// (default 104857600) under "root" (default the profile folder), found by
// the filtered walk: hidden and system entries, links, mount points and the
// twelve skipped folder names are left out below the root.
// Files the user's keep-list keeps, and the call's "exclude" rules, are
// left out (keep.h).
// Result: "items" (file item maps, largest first), "scanned" (files the walk
// visited), "cancelled" and "keepProblems". Progress: task "large" on every 500th file
// (files and bytes seen), then one forced record with an empty path.
// Reads only: nothing is opened but folders, nothing is changed.

#include "../../args.h"
#include "../../service_context.h"

namespace orvane::host::services {

ValueMap scanLargeFiles(ServiceContext& context, const Args& args);

} // namespace orvane::host::services
