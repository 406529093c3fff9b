#pragma once

// The end of every clean-up the CLI offers (junk clean, dupes --delete): the
// paths go to the host's "deleteItems" in one call, exactly as listed, as one
// run of the deletion history (tool "cli"); with --keep-in-trash they go to
// the trash and stay there, for 'orvane-cli restore RUN'.
//
// --dry-run prints those paths, one a line, and deletes nothing and records
// nothing (with --json: the arguments the call would get, but the run id,
// which is made when it runs). Otherwise the user is asked on the terminal
// unless --yes was given; with neither a terminal nor --yes nothing is
// deleted and the status is 2.

#include "cli/host_session.h"
#include "cli/output/output.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace orvane::cli {

struct DeletionPlan {
    std::vector<std::string> paths;
    std::int64_t bytes = 0; // as scanned, for the question
    bool toTrash = false;
    // Folders the host is to allow deletion in beside its own (the scanned one).
    std::vector<std::string> roots;
};

struct DeletionFlags {
    bool toTrash = false;
    bool keep = false; // --keep-in-trash: to the trash, and left there
    bool dryRun = false;
    bool yes = false;
};

void addDeletionFlags(CLI::App& command, DeletionFlags& flags);

// Nothing when the deletion may go ahead: --dry-run, --yes, nothing to
// delete, or the user said yes on the terminal. Otherwise the exit status:
// 0 when the user said no, 2 when there was no terminal to ask on.
std::optional<int> refusal(const Output& output, const DeletionPlan& plan,
                           const DeletionFlags& flags);

// Prints the paths (--dry-run) or deletes them and reports. The exit status:
// 0 when every path went, 1 when some failed.
int carryOut(HostSession& session, const Output& output, const DeletionPlan& plan,
             const DeletionFlags& flags);

} // namespace orvane::cli
