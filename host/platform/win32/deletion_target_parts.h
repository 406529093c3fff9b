#pragma once

// What a resolved deletion target holds on Windows, for the Recycle Bin that
// moves it by its path.

#include "../deletion_target.h"
#include "unique_handle.h"

#include <string>
#include <vector>

namespace orvane::host::platform {

struct DeletionTarget::Parts {
    // Fully qualified, separators as backslashes, names as the caller wrote
    // them (the shell takes no extended-length form).
    std::wstring path;
    // The folders from the approved one down to the target's, held without
    // delete sharing: none of them can be renamed or replaced meanwhile.
    std::vector<UniqueHandle> heldFolders;
    // The target itself (a link as itself); measured and removed from here.
    UniqueHandle entry;
};

} // namespace orvane::host::platform
