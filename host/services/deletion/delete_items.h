#pragma once

// "deleteItems", "emptyTrash" and the deletion routine that every clean-up
// ends in (the junk cleaner, the duplicate finder, the uninstaller).
//
// Contract: runs on the calling worker thread and processes every path (it
// does not poll the cancel flag). The result map has exactly "freed" (bytes
// of the files removed, counted as each goes; in the bin's mode, measured
// before the move), "failed" (paths as the caller sent them that were not
// removed, or were refused and never touched; "recycle:" when emptying the
// bins failed), "inTrash" (paths moved to the bin that stayed there) and
// "inTrashBytes". A path that does not exist is no failure. Progress goes
// out under the task "delete": records of the path being removed while a
// large one goes (bytes freed so far in the call), one record per path (none
// for "recycle:"), then a forced final record with the number of paths given.
// "recycle:" stands for all of the user's bins: they are emptied and their
// size before counts as freed; "recycle:before:SECONDS" for the items in
// them deleted before that time (bin_item.h), which alone are removed. Each path's outcome is added
// to the deletion history as soon as the path is done (history.h): "removed" with the bytes freed,
// "inTrash" with the item's place in the bin, or "failed" with its reason and the bytes removed
// anyway. A path the user's keep-list keeps, or a folder that holds a path it keeps, fails with the
// reason "kept" and is never touched.

#include "../../args.h"
#include "../../service_context.h"
#include "../history/history_record.h"
#include "../keep/keep_rules.h"
#include "../trash/trash.h"

#include <string>
#include <vector>

namespace orvane::host::services {

struct DeletionRequest {
    std::vector<std::string> paths;
    // Send each path to the bin first, then purge it from there; a path the
    // bin refuses is removed permanently.
    bool toTrash = false;
    // With toTrash: what the bin takes stays there (reported in "inTrash"),
    // so that it can be restored.
    bool keepInTrash = false;
    // Folders the caller approves beside the home and the host's own
    // cleaning roots (the folder a scan walked); each path is reached from
    // the nearest (platform/deletion_target.h).
    std::vector<std::string> roots;
    // Who asked, for the history: a history_tool name.
    std::string tool{history_tool::kOther};
    // The history's run id of this request; "" for a new one.
    std::string run;
};

// The deletion, recorded in the user's history.
ValueMap deletePaths(ServiceContext& context, const DeletionRequest& request);
ValueMap deletePaths(ServiceContext& context, const std::vector<std::string>& paths, bool toTrash,
                     const std::vector<std::string>& roots = {});

// With the given bins in place of the user's, recorded in the history in
// historyFolder ("" records nothing), and `keep` in place of the user's
// keep-list.
ValueMap deletePathsWith(ServiceContext& context, const DeletionRequest& request, Trash& trash,
                         const std::string& historyFolder, const KeepRules& keep = KeepRules());

// "deleteItems": "paths" (list of strings), "toTrash" (bool, false),
// "keepInTrash" (bool, false), "roots" (list of strings, none), "tool"
// (text, "other"), "run" (text: the caller's own id for the history's run,
// 1 to 32 of 0-9, a-z, A-Z, '-' and '_'; another or none gets a new one).
ValueMap deleteItems(ServiceContext& context, const Args& args);

// "emptyTrash": the deletion of the single path "recycle:", permanently.
ValueMap emptyTrash(ServiceContext& context, const Args& args);

} // namespace orvane::host::services
