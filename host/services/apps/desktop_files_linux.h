#pragma once

// Where desktop entries live and which file wins for each desktop-file ID.

#include <string>
#include <vector>

namespace orvane::host::services {

// The data folders, most important first: $XDG_DATA_HOME, each
// $XDG_DATA_DIRS entry, then the flatpak exports of the user and of the
// system (added here because a process started outside a login shell may not
// have them in $XDG_DATA_DIRS); each once.
std::vector<std::string> applicationDataDirs();

// The folders that hold desktop entries: "applications" under each data
// folder, then snap's folder.
std::vector<std::string> desktopEntryDirs();

struct DesktopFile {
    std::string id;   // path below its folder, '/' turned into '-'
    std::string path; // the winning file
};

// Every *.desktop file below the folders (recursively; links to folders are
// not entered), one per ID: the first folder that has an ID wins. Sorted by ID.
std::vector<DesktopFile> findDesktopFiles(const std::vector<std::string>& dirs);

} // namespace orvane::host::services
