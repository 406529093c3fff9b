#pragma once

// The freedesktop Trash, written and read by our own code (no gio, no
// trash-cli: both lose data or refuse in cases a cleaner meets).
//
// Contract: one object per call, on one thread. Moving writes the info file
// first (O_EXCL, every write checked, flushed to disk) and only then renames
// the item into files/; a failed step undoes the info file and leaves the
// item where it was. An item leaves the trash only when it is purged right
// after the move that put it there, or when a restore puts it back; every
// other item (a broken info file's too) goes only when the whole trash is
// emptied.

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
    // By the DeletionDate of each item's info file.
    std::int64_t bytesDeletedBefore(std::int64_t cutoff) override;
    bool emptyDeletedBefore(std::int64_t cutoff) override;
    Recycled recycle(const platform::DeletionTarget& target, bool keep,
                     const platform::RemovalProgress& progress) override;
    // `where` is <trash folder>/files/<entry> of one of the user's trash
    // folders; the record is info/<entry>.trashinfo beside it, and a record
    // of a mount's trash is joined to that mount's folder.
    bool holds(const std::string& where, const std::string& origin) override;
    // The folders on the way back are walked from "/" without following a
    // link (a link on the way fails the restore); the item is renamed with
    // RENAME_NOREPLACE, so a file that appears meanwhile is never replaced.
    Restoral restore(const std::string& where, const std::string& origin, bool dryRun) override;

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
    // The item of one of the user's trash folders at `where`, and the
    // absolute path its record holds ("" for a broken or missing record).
    struct RecordedItem {
        TrashedItem item;
        std::string origin;
    };
    std::optional<RecordedItem> recordedItem(const std::string& where);
    // The items of all the user's trash folders with a readable record
    // dated before cutoff.
    std::vector<TrashedItem> itemsDeletedBefore(std::int64_t cutoff);

    TrashEnvironment m_environment;
};

} // namespace orvane::host::services
