#pragma once

// The user's Recycle Bin (Windows: the shell's, on every drive) or Trash
// (Linux: the freedesktop Trash in the home and on other mounts), as the
// junk scan ("recycle:"), the deletion (moves and purges) and the restore
// use it; the Linux shell helpers borrow the info file's percent encoding for
// file URIs.
//
// Contract: one object per call, used by one worker thread. No method
// throws; failures are results.

#include "../../platform/deletion_target.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvane::host::services {

// What became of a path sent to the bin.
enum class RecycleOutcome {
    NotMoved,    // still where it was: the caller removes it permanently
    Freed,       // gone from the disk, not left in the bin
    LeftInTrash, // moved, and still in the bin: kept, or not found or removed there again
};

struct Recycled {
    RecycleOutcome outcome = RecycleOutcome::NotMoved;
    // LeftInTrash: the item's place in the bin (Linux: its entry in files/;
    // Windows: its "$R" item), "" when it could not be found again; and the
    // path the bin's record holds for it.
    std::string where;
    std::string origin;
};

// What became of an item asked back from the bin.
enum class RestoreOutcome {
    Restored, // back at its path (with dryRun: it would be)
    Conflict, // something stands at its path now: nothing moved
    Gone,     // not in the bin any more, or not the item the record says
    Failed,   // it could not be put back: see the reason
};

struct Restoral {
    RestoreOutcome outcome = RestoreOutcome::Failed;
    // Failed: a history_reason name.
    std::string reason;
};

class Trash {
  public:
    virtual ~Trash() = default;

    // Bytes held by all of the user's bins; nullopt when they cannot be read.
    virtual std::optional<std::int64_t> totalBytes() = 0;
    // Empties all of the user's bins; false when something stayed.
    virtual bool emptyAll() = 0;
    // Bytes of the items deleted before `cutoff` (seconds since 1970), as
    // their records say; an item whose record or date cannot be read is
    // never counted old.
    virtual std::int64_t bytesDeletedBefore(std::int64_t cutoff) = 0;
    // Removes exactly those items with their records; false when one stayed.
    virtual bool emptyDeletedBefore(std::int64_t cutoff) = 0;
    // Moves the resolved target into the bin, then, unless `keep`, purges
    // exactly the item this move made (another item of the same original
    // path, whatever its date, stays restorable). progress is told of the
    // bytes purged so far.
    virtual Recycled recycle(const platform::DeletionTarget& target, bool keep,
                             const platform::RemovalProgress& progress) = 0;
    // True while the item at `where` is in one of the user's bins with its
    // record, and the record holds `origin`.
    virtual bool holds(const std::string& where, const std::string& origin) = 0;
    // Puts the item at `where` back at `origin`, the path its record holds:
    // folders missing on the way are made, nothing standing there is ever
    // replaced, and the item is renamed, not copied, so its content, mode
    // and times stay. Then its record goes. With dryRun nothing changes.
    virtual Restoral restore(const std::string& where, const std::string& origin, bool dryRun) = 0;
};

// The bins of the user running the host, found from the environment.
std::unique_ptr<Trash> openUserTrash();

} // namespace orvane::host::services
