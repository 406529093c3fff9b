#pragma once

// Where the freedesktop Trash of one user lives: the home trash
// ($XDG_DATA_HOME/Trash) for the file system of the user's data, and for
// other mounts $topdir/.Trash/$uid (only when $topdir/.Trash is a sticky
// folder, not a link) or $topdir/.Trash-$uid. A trash folder counts only
// when it is a real folder (not a link) owned by the user.

#include "info_file.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace orvane::host::services {

struct TrashEnvironment {
    // The home trash is dataHome + "/Trash".
    std::string dataHome;
    uid_t uid = 0;
    // The mount points that may hold a trash of their own.
    std::vector<std::string> topdirs;
};

// $XDG_DATA_HOME (absolute, else ~/.local/share), the effective user, and
// the mount points of real file systems (no proc, sysfs, cgroup and such).
TrashEnvironment currentTrashEnvironment();

struct TrashDir {
    std::string path;
    // "" for the home trash, whose records hold absolute paths; otherwise
    // the mount point that relative records are joined to.
    std::string topdir;
};

// Every existing trash folder of the user, the home trash first.
std::vector<TrashDir> userTrashDirs(const TrashEnvironment& environment);

// The trash folder (with its files/ and info/, created as needed) for an
// item at absolutePath whose parent folder is on parentDevice; nullopt when
// none can be used.
std::optional<TrashDir> trashDirForMove(const std::string& absolutePath, dev_t parentDevice,
                                        const TrashEnvironment& environment);

// The path a record of this trash folder is written with.
std::string recordedPath(const TrashDir& dir, const std::string& absolutePath);

} // namespace orvane::host::services
