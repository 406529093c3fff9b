#pragma once

// The permanent removal and the measuring walk on Windows: a file, a link or
// a whole folder tree, never entering a symbolic link or junction (they are
// removed as themselves). Read-only entries are deleted too, and the final
// removal of a folder is retried while it is not yet empty. Keeps going after
// an error and reports it.

#include "../deletion_target.h"

#include <windows.h>

#include <string>

namespace orvane::host::platform {

// A symbolic link or a junction: never entered, never counted.
bool isLinkEntry(DWORD attributes, DWORD reparseTag);

// attributes and reparseTag as the folder listing gives them.
Removal removeTreeAt(const std::wstring& path, DWORD attributes, DWORD reparseTag,
                     const RemovalProgress& progress);
std::int64_t measureTreeAt(const std::wstring& path, DWORD attributes, DWORD reparseTag);

// By path, for the bin's own items: true when nothing is left.
bool removeTree(const std::string& path);

// True when the path is known not to exist.
bool isAbsent(const std::string& path);

} // namespace orvane::host::platform
