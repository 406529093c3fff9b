#pragma once

// "restoreItems": puts items of the deletion history back from the bin to
// where they were.
//
// Arguments: "run" (an id, or the start of one that only one run has),
// "paths" (list of strings), "dryRun" (bool, false). With a run: the run's
// items that are in the bin, or only those of them named in "paths".
// Without one: for each path, its newest item in the bin, whatever its run.
//
// Result: "restored", "conflict", "gone" and "failed" (lists of paths as the
// history holds them, in the order asked), "reasons" (beside "failed", one
// history_reason name each) and "restoredBytes". "conflict": something now
// stands at the path, and nothing was moved; "gone": the bin no longer holds
// the item (emptied, purged by another program) or the history has no item
// of that path in the bin. With "dryRun" the lists say what would happen and
// nothing changes. A run the history does not know answers {"ok": false,
// "error": "no such run"}. Each item put back adds a "restored" record to
// the history. Progress: task "restore", one record per item (the count of
// items done, the bytes restored so far), then a forced final one.
//
// Contract: a worker thread; it does not poll the cancel flag.

#include "../../args.h"
#include "../../service_context.h"
#include "../trash/trash.h"

#include <string>

namespace orvane::host::services {

// On the history in `folder` and the given bins.
ValueMap restoreItemsIn(ServiceContext& context, const Args& args, const std::string& folder,
                        Trash& trash);

// On the user's history and bins.
ValueMap restoreItems(ServiceContext& context, const Args& args);

} // namespace orvane::host::services
