#pragma once

// The shell's Recycle Bin, on every drive.
//
// Contract: called on a worker thread that has its COM apartment. Sizes
// come from SHQueryRecycleBinW, emptying from SHEmptyRecycleBinW, moving from
// SHFileOperationW; an item is purged again through the "$I"/"$R" records
// under <drive>\$Recycle.Bin (every user's folder is searched).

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
    // The path never reaches the shell unless it was resolved: a wildcard
    // or a NUL would make the shell's source list name other files.
    RecycleOutcome recycle(const platform::DeletionTarget& target,
                           const platform::RemovalProgress& progress) override;
};

// The index records (full paths of "$I" files) of the recycled items whose
// original path matches (slashes, trailing separators and letter case
// aside), whatever their dates; none for a path that is not on a drive.
std::vector<std::wstring> recycledRecords(const std::wstring& originalPath);

// Removes the data of the recycled item of that index record, then the
// record. false when the data could not be removed.
bool purgeRecycledItem(const std::wstring& recordPath,
                       const platform::RemovalProgress& progress = {});

} // namespace orvane::host::services
