#pragma once

// The user's Recycle Bin (Windows: the shell's, on every drive) or Trash
// (Linux: the freedesktop Trash in the home and on other mounts), as the
// junk scan ("recycle:") and the deletion (moves and purges) use it; the
// Linux shell helpers borrow the info file's percent encoding for file URIs.
//
// Contract: one object per call, used by one worker thread. No method
// throws; failures are results.

#include "../../platform/deletion_target.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvane::host::services {

// What became of a path sent to the bin, then removed from it again.
enum class RecycleOutcome {
    NotMoved,    // still where it was: the caller removes it permanently
    Freed,       // gone from the disk, not left in the bin
    LeftInTrash, // moved, but could not be found or removed in the bin again
};

class Trash {
  public:
    virtual ~Trash() = default;

    // Bytes held by all of the user's bins; nullopt when they cannot be read.
    virtual std::optional<std::int64_t> totalBytes() = 0;
    // Empties all of the user's bins; false when something stayed.
    virtual bool emptyAll() = 0;
    // Moves the resolved target into the bin, then purges exactly the item
    // this move made (another item of the same original path, whatever its
    // date, stays restorable). progress is told of the bytes purged so far.
    virtual RecycleOutcome recycle(const platform::DeletionTarget& target,
                                   const platform::RemovalProgress& progress) = 0;
};

// The bins of the user running the host, found from the environment.
std::unique_ptr<Trash> openUserTrash();

} // namespace orvane::host::services
