#pragma once

// One step down from an open folder to a subfolder, refusing a link and a
// mount crossing (bind mounts of the same device included).

#include "unique_fd.h"

#include <string>

namespace orvane::host::platform {

enum class Resolution {
    // openat2 with RESOLVE_NO_SYMLINKS | RESOLVE_NO_XDEV (Linux 5.6 and
    // later): the kernel refuses in the same call that opens.
    Kernel,
    // Older kernels: open without following, then check the opened folder.
    ComponentWise,
};

// Kernel where the running kernel has openat2, else ComponentWise.
Resolution availableResolution();

// An O_PATH descriptor of the folder `name` (one component) inside folderFd;
// invalid with errno set otherwise: ELOOP for a link, EXDEV for another file
// system or a mount point, ENOTDIR for an entry that is no folder, ENOENT
// when nothing is there. allowMount lets the step end on a mount point (an
// approved folder may itself be one).
UniqueFd openFolderBeneath(int folderFd, const std::string& name, Resolution resolution,
                           bool allowMount = false);

} // namespace orvane::host::platform
