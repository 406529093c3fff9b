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
// size before counts as freed.

#include "../../args.h"
#include "../../service_context.h"
#include "../trash/trash.h"

#include <string>
#include <vector>

namespace orvane::host::services {

// toTrash: send each path to the bin first, then purge it from there; a path
// the bin refuses is removed permanently. roots: folders the caller approves
// beside the home and the host's own cleaning roots (the folder a scan
// walked); each path is reached from the nearest (platform/deletion_target.h).
ValueMap deletePaths(ServiceContext& context, const std::vector<std::string>& paths, bool toTrash,
                     const std::vector<std::string>& roots = {});

// deletePaths with the given bins in place of the user's.
ValueMap deletePathsWith(ServiceContext& context, const std::vector<std::string>& paths,
                         bool toTrash, const std::vector<std::string>& roots, Trash& trash);

// "deleteItems": "paths" (list of strings), "toTrash" (bool, false), "roots"
// (list of strings, none).
ValueMap deleteItems(ServiceContext& context, const Args& args);

// "emptyTrash": the deletion of the single path "recycle:", permanently.
ValueMap emptyTrash(ServiceContext& context, const Args& args);

} // namespace orvane::host::services
