#pragma once

// "scanJunk": measures every category of the junk table and lists its items,
// largest first.
//
// Contract: runs on a worker thread and only reads the file system. The
// result map has exactly "categories" (maps of "id", "size", "items" and
// "needsAdmin", true when only an administrator can remove the items, in
// table order; a category with nothing found is still listed), "total",
// "count" and "cancelled". Cancel is checked before each category, root and
// child; a cancelled scan replies with the categories reached, the one in
// progress included. Progress goes out under the task "junk" after each item
// of the Expand and Whole categories, then once forced with the totals.
//
// Ages (junk_ages.h): the call's "tempAgeDays", "trashAgeDays" and
// "downloadsAgeDays" decide how old temp entries, logs, bin items and old
// downloads must be to be listed.
//
// Overlap rule: a child of an Expand root that is, or holds, a root of
// another category is left to that category, so nothing is counted twice.
// Deleting what was found is deletion/'s work, never the scan's.

#include "../../args.h"
#include "../../service_context.h"
#include "../keep/keep_rules.h"
#include "../trash/trash.h"
#include "table.h"

namespace orvane::host::services {

// Items the keep-list keeps, or that hold a path it keeps, are left out.
ValueMap scanJunkTable(ServiceContext& context, const JunkTable& table, Trash& trash,
                       const KeepRules& keep = KeepRules());

// The system's table and the user's bins, with the user's keep-list and the
// call's "exclude" rules; the reply adds "keepProblems" (keep.h).
ValueMap scanJunk(ServiceContext& context, const Args& args);

// How a whole root is named: "~" in place of the profile folder when the
// root is that folder or lies inside it, else the root as it stands.
std::string junkRootName(const std::string& root, const std::string& profile);

} // namespace orvane::host::services
