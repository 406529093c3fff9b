#pragma once

// What a resolved deletion target holds on Linux, for the Trash that moves
// it by its folder rather than by its path.

#include "../deletion_target.h"
#include "unique_fd.h"

#include <sys/stat.h>

#include <string>

namespace orvane::host::platform {

struct DeletionTarget::Parts {
    UniqueFd folder;      // the folder that holds the target (O_PATH)
    std::string name;     // the target's name in it, as bytes on disk
    struct statx info {}; // its status, not following a link
    std::string path;     // its absolute path, through the folders as reached
};

} // namespace orvane::host::platform
