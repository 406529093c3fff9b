#pragma once

// The freedesktop Trash, written and read by our own code (no gio, no
// trash-cli: both lose data or refuse in cases a cleaner meets).
//
// Contract: one object per call, on one thread. Moving writes the info file
// first (O_EXCL, every write checked, flushed to disk) and only then renames
// the item into files/; a failed step undoes the info file and leaves the
// item where it was. A broken info file is never guessed at: its item is
// neither matched nor purged, only emptied with the rest of the trash.

#include "locations.h"
#include "trash.h"

namespace orvane::host::services {

class FreedesktopTrash final : public Trash {
  public:
    explicit FreedesktopTrash(TrashEnvironment environment);

    // The apparent sizes of everything in the user's trash folders.
    std::optional<std::int64_t> totalBytes() override;
    // Removes every item, then the info files of the items that went, and
    // the directorysizes cache.
    bool emptyAll() override;
    RecycleOutcome recycle(const std::string& path) override;

    // Moves path (never following its last component) into the trash that
    // serves its file system; false when it stayed where it was.
    bool moveToTrash(const std::string& path);
    // Removes the newest trashed item whose original path was path: by the
    // deletion date, then the info file's modification time (records of one
    // second are common). false when none was found or it could not go.
    bool purgeNewest(const std::string& path);

  private:
    TrashEnvironment m_environment;
};

} // namespace orvane::host::services
