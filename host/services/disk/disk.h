#pragma once

// "analyzeDisk": the tree of the space used under "path" (default the
// profile folder), "depth" levels deep (default 3, at most 64). Every regular file is
// counted, hidden ones too, into each folder on its way down from the root;
// links and mount points are neither entered nor counted, and a file with
// several names is counted once.
// Result: the root's node map ({"name", "path", "size", "files", "isDir",
// "children"}: at most 40 children, largest first, then an "other" node
// named "…" holding the size of the rest) with "scanned" (files counted)
// and "cancelled". A node the user's keep-list (or the call's "exclude")
// keeps carries "kept": true; it is counted all the same. Progress: task "disk" on every 2000th
// file, then one forced record with an empty path. Reads only: no file is opened, nothing is
// changed.

#include "../../args.h"
#include "../../service_context.h"

namespace orvane::host::services {

ValueMap analyzeDisk(ServiceContext& context, const Args& args);

} // namespace orvane::host::services
