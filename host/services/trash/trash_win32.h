#pragma once

// The shell's Recycle Bin, on every drive.
//
// Contract: called on a worker thread that has its COM apartment. Sizes
// come from SHQueryRecycleBinW, emptying from SHEmptyRecycleBinW, moving from
// SHFileOperationW; an item is purged again through the "$I"/"$R" records
// under <drive>\$Recycle.Bin (every user's folder is searched).

#include "trash.h"

#include <string>

namespace orvane::host::services {

class ShellRecycleBin final : public Trash {
  public:
    std::optional<std::int64_t> totalBytes() override;
    // Also true when the shell reports a failure but the bins are empty
    // afterwards: Windows answers E_UNEXPECTED for a bin that was already
    // empty.
    bool emptyAll() override;
    RecycleOutcome recycle(const std::string& path) override;
};

// Removes the data of the newest recycled item whose original path matches
// (slashes, trailing separators and letter case aside), then its index
// record. false when no record matches or the data could not be removed.
bool purgeRecycledItem(const std::wstring& originalPath);

} // namespace orvane::host::services
