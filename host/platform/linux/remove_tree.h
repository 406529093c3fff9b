#pragma once

// The one walk under every deletion on Linux: it measures or removes the
// tree at one entry of an open folder, never following a link and never
// entering another file system or a mount point (those stay, and count as an
// error and as a mount inside).
//
// Contract: any worker thread. The entry's status is read through the open
// folder without following a link. At most kHeldFolders folder descriptors
// are held however deep the tree goes: a folder whose descriptor was let go
// is reopened by ".." from the folder below it and checked to be the same
// folder, so depth is bounded by neither the descriptor limit nor the stack.
// Removal goes on after an error and makes a read-only folder the user owns
// writable before its entries go; a vanished entry is no error.

#include "../deletion_target.h"

#include <sys/stat.h>

#include <string>

namespace orvane::host::platform {

inline constexpr std::size_t kHeldFolders = 48;

enum class TreeAction { Measure, Remove };

struct TreeTally {
    std::int64_t bytes = 0;
    bool complete = true;
    bool holdsMount = false;
    // The errno of the first entry that stayed; 0 while complete.
    int error = 0;
};

// info: the entry's status, not following a link. progress (Remove only, may
// be empty) is told the bytes removed so far every few hundred files.
TreeTally walkTree(int folderFd, const std::string& name, const struct statx& info,
                   TreeAction action, const RemovalProgress& progress = {});

// Reads the entry's status, then removes it; an absent entry is complete.
TreeTally removeEntryAt(int folderFd, const std::string& name,
                        const RemovalProgress& progress = {});

// The status read by the walk (type, mode, owner, identity, size).
bool statEntry(int folderFd, const std::string& name, struct statx& info);

bool isMountRoot(const struct statx& info);
dev_t deviceOf(const struct statx& info);

} // namespace orvane::host::platform
