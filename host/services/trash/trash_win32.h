#pragma once

// The shell's Recycle Bin, on every drive.
//
// Contract: called on a worker thread that has its COM apartment. Sizes
// come from SHQueryRecycleBinW, emptying from SHEmptyRecycleBinW, moving from
// SHFileOperationW; an item is purged again, or restored, through the
// "$I"/"$R" records under <drive>\$Recycle.Bin (every user's folder is
// searched).

#include "trash.h"

#include <string>
#include <vector>

namespace orvane::host::services {

class ShellRecycleBin final : public Trash {
  public:
    std::optional<std::int64_t> totalBytes() override;
    // Also true when the shell reports a failure but the bins are empty
    // afterwards: Windows answers E_UNEXPECTED for a bin that was already
    // empty.
    bool emptyAll() override;
    // By the deletion times of the "$I" records in the user's own folder of
    // each drive's bin.
    std::int64_t bytesDeletedBefore(std::int64_t cutoff) override;
    bool emptyDeletedBefore(std::int64_t cutoff) override;
    // The path never reaches the shell unless it was resolved: a wildcard
    // or a NUL would make the shell's source list name other files.
    Recycled recycle(const platform::DeletionTarget& target, bool keep,
                     const platform::RemovalProgress& progress) override;
    // `where` is a "$R" item in a user folder of a drive's
    // <drive>\$Recycle.Bin; its index record is the "$I" file of the same
    // name beside it. Paths compare as the purge compares them (slashes,
    // trailing separators and letter case aside).
    bool holds(const std::string& where, const std::string& origin) override;
    // Moves the "$R" item back with MoveFileExW without replacing (the drive
    // is the item's own, so it is renamed, not copied), after making the
    // folders missing on the way; then deletes the "$I" record.
    Restoral restore(const std::string& where, const std::string& origin, bool dryRun) override;

  private:
    // The original path the "$I" record beside the "$R" item holds.
    static std::optional<std::wstring> recordedOrigin(const std::wstring& data);
};

// The index records (full paths of "$I" files) of the recycled items whose
// original path matches (slashes, trailing separators and letter case
// aside), whatever their dates; none for a path that is not on a drive.
std::vector<std::wstring> recycledRecords(const std::wstring& originalPath);

// The index records in these user folders of drives' bins whose deletion
// time is a file time before cutoffFileTime, with their "$R" item there; a
// record that cannot be read, or dated 0 or earlier, is never old.
std::vector<std::wstring> recordsDeletedBefore(const std::vector<std::wstring>& userBins,
                                               std::int64_t cutoffFileTime);

// Seconds since 1970 as a file time (100 ns steps since 1601).
std::int64_t fileTimeOf(std::int64_t unixSeconds);

// Removes the data of the recycled item of that index record, then the
// record. false when the data could not be removed.
bool purgeRecycledItem(const std::wstring& recordPath,
                       const platform::RemovalProgress& progress = {});

} // namespace orvane::host::services
