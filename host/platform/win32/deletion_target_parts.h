#pragma once

// What a resolved deletion target holds on Windows, for the Recycle Bin that
// moves it by its path.

#include "../deletion_target.h"
#include "unique_handle.h"

#include <string>
#include <vector>

namespace orvane::host::platform {

struct DeletionTarget::Parts {
    std::wstring path; // fully qualified, separators as backslashes
    DWORD attributes = 0;
    DWORD reparseTag = 0;
    // The folders from the approved one down to the target's, opened without
    // delete sharing: none of them can be renamed or replaced meanwhile.
    std::vector<UniqueHandle> heldFolders;
};

} // namespace orvane::host::platform
