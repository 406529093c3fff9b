#pragma once

// The folders a deletion never removes as a whole, though what is inside
// them may go: the file-system root, the user's home and every folder above
// it, and the standard folders of the user. Linux: the XDG base folders
// (config, data, state, cache, ~/.local/bin, the runtime folder) and the
// user folders of user-dirs.dirs (Desktop, Documents, ... by default), with
// the folders between them and the home (~/.local). Windows: the profile and
// the folders above it, the known folders of the user and the machine
// (Desktop, Documents, AppData, ProgramData, Program Files, Windows, ...) and
// every drive root.

#include <string>
#include <vector>

namespace orvane::host::platform {

// Paths as the system names them, without trailing separators; folders that
// do not exist are listed all the same.
std::vector<std::string> keptFolders();

} // namespace orvane::host::platform
