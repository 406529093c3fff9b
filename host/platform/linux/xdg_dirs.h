#pragma once

// The XDG base directories, resolved as freedesktop desktops resolve them: a
// variable that is unset, empty or relative takes its default.

#include <optional>
#include <string>
#include <vector>

namespace orvane::host::platform {

// $variable, else the profile folder joined with defaultUnderHome; trailing
// slashes removed. "" when neither can be found.
std::string xdgHomeDir(const char* variable, const char* defaultUnderHome);

// The absolute entries of $XDG_DATA_DIRS in order, else /usr/local/share and
// /usr/share; trailing slashes removed.
std::vector<std::string> xdgDataDirs();

// The user folders of user-dirs.dirs ($XDG_CONFIG_HOME/user-dirs.dirs), each
// line XDG_NAME_DIR="$HOME/Name" or an absolute path: name ("DOWNLOAD") and
// absolute folder. nullopt when the file cannot be read.
struct XdgUserDir {
    std::string name;
    std::string folder;
};
std::optional<std::vector<XdgUserDir>> xdgUserDirs(const std::string& home);

// The Downloads folder: XDG_DOWNLOAD_DIR, else ~/Downloads.
std::string xdgDownloadDir(const std::string& home);

} // namespace orvane::host::platform
