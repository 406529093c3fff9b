#pragma once

// "cleanAsAdmin": the administrator's part of a junk clean in one elevated
// run. Arguments: "categories" (junk category ids) and "paths" (the items the
// user chose in them). The host runs orvane-cli, beside its own program,
// through pkexec (one password for the whole clean): `junk clean --only IDS
// --yes --item=PATH...`. As root the CLI scans again and deletes only the
// items it finds itself that are also among the paths, so the paths can
// narrow the run, never widen it. Result as "deleteItems" gives it: "freed"
// (each path's size before the run when it is gone after; the journal by its
// own measure), "failed" (the paths still there), "inTrash" [] and
// "inTrashBytes" 0 (root's deletions are for good); "ok" false with "error"
// when the run was refused or could not start, and then every path failed.
// Windows: no elevated run; every path failed.

#include "../../args.h"
#include "../../service_context.h"

#include <string>
#include <vector>

namespace orvane::host::services {

// The argument vector of the elevated run; nullopt-like empty when a
// category id is unknown to the junk table (nothing then runs).
std::vector<std::string> adminCleanCommand(const std::string& cli,
                                           const std::vector<std::string>& categories,
                                           const std::vector<std::string>& paths);

ValueMap cleanAsAdmin(ServiceContext& context, const Args& args);

} // namespace orvane::host::services
