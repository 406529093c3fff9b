#pragma once

// The freedesktop Trash, written and read by our own code (no gio, no
// trash-cli: both lose data or refuse in cases a cleaner meets).
//
// Contract: one object per call, on one thread. Moving writes the info file
// first (O_EXCL, every write checked, flushed to disk) and only then renames
// the item into files/; a failed step undoes the info file and leaves the
// item where it was. An item is purged only right after the move that put it
// there; every other item (a broken info file's too) goes only when the
// whole trash is emptied.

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
    RecycleOutcome recycle(const platform::DeletionTarget& target,
                           const platform::RemovalProgress& progress) override;

    // Where one move put an item: the trash folder and the item's name in its
    // files/ (its record is info/<entry>.trashinfo).
    struct TrashedItem {
        TrashDir dir;
        std::string entry;
    };

    // Moves the entry `name` of the open folder (never following it) into
    // the trash that serves its file system, recording absolutePath; nothing
    // when it stayed where it was. A mount point is never moved.
    std::optional<TrashedItem> moveToTrash(int folderFd, const std::string& name,
                                           const std::string& absolutePath);
    // Removes exactly that item and its record; false when something of the
    // item stayed.
    bool purge(const TrashedItem& item, const platform::RemovalProgress& progress = {});

  private:
    TrashEnvironment m_environment;
};

} // namespace orvane::host::services
