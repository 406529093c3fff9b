#pragma once

// The one walk under every deletion and every measurement on Windows: it
// measures or removes the tree at one entry of an open folder, holding each
// folder it walks by a handle and opening each child relative to it, by its
// exact name, never through a link or junction (those are removed as
// themselves and never counted).
//
// Contract: any worker thread. Each folder is listed whole from its handle
// before any child is opened. While removing, every folder on the way down
// is held without delete sharing, so none of them can be renamed or
// replaced until the walk has left it; each entry is deleted through its own
// handle (deletion_target.h has the rules for what may be reached at all).
// Removal goes on after an error; an entry that cannot go leaves its
// folders standing without further attempts, and a vanished entry is no
// error. Measuring skips folders the user may not open.

#include "../deletion_target.h"

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

namespace orvane::host::platform {

enum class TreeAction { Measure, Remove };

struct TreeTally {
    std::int64_t bytes = 0;
    // Measure: nothing was cut short (cancelled, a folder that could not be
    // read for a reason other than denial). Remove: nothing of the entry is
    // left.
    bool complete = true;
    // Remove: the Windows error of the first entry that stayed; 0 while
    // complete.
    DWORD error = 0;
};

struct TreeWalkOptions {
    // Remove: told the bytes removed so far every few hundred files.
    RemovalProgress progress;
    // Measure: read before each entry; set, the walk stops.
    const std::atomic<bool>* cancel = nullptr;
    // Called with a folder's name after its parent was listed and before the
    // folder is opened: tests change the tree at that moment.
    std::function<void(std::wstring_view name)> beforeEntering;
};

// Walks the entry name of folder; an empty name walks folder itself (any
// handle to it will do: the walk opens it again with the access it needs).
TreeTally walkTreeAt(HANDLE folder, std::wstring_view name, TreeAction action,
                     const TreeWalkOptions& options = {});

// True when the path is known not to exist.
bool isAbsent(const std::string& path);

} // namespace orvane::host::platform
