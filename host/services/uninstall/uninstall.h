#pragma once

// "uninstallApp": runs a program's uninstall command, waits for the program
// to be gone, then deletes the leftover paths the user chose.
//
// Arguments: "command" (rewritten by rewriteUninstallCommand, then launched
// and waited for), "regKey" (the program's bundleId; empty skips the wait),
// "packages" (the other packages the user saw the removal take, from
// "planUninstall"; the command runs only when a new plan takes exactly
// these and refuses nothing), "paths", "toTrash", "keepInTrash" and "run" (as "deleteItems" reads
// them; the history names the tool "leftovers"). Result: "ok", "freed" and "failed" always; "error"
// whenever a command was sent ("", "Could not launch the uninstaller",
// "still_installed", or "not_confirmed" when the plan refuses or takes other
// packages than the confirmed ones); "inTrash" and "inTrashBytes" only when the leftovers
// were deleted. Leftovers of a program that is still installed after the
// wait, or whose uninstaller could not be started, are never deleted. The
// cancel flag ends the wait early (the program is then checked once more).

#include "../../args.h"
#include "../../service_context.h"

#include <chrono>

namespace orvane::host::services {

struct UninstallWait {
    std::chrono::milliseconds interval{1000};
    int attempts = 120;
};

ValueMap uninstallApp(ServiceContext& context, const Args& args);
ValueMap uninstallApp(ServiceContext& context, const Args& args, const UninstallWait& wait);

} // namespace orvane::host::services
