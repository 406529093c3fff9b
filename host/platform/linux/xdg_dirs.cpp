/*
 * Resolves XDG folders from environment variables and from user-dirs.dirs. A value counts only
 * when it is absolute; trailing slashes are then removed, except from "/" itself. xdgDownloadDir
 * searches the list from xdgUserDirs, which finds its file through xdgHomeDir.
 */
#include "xdg_dirs.h"

#include "../platform.h"
#include "small_file.h"

#include <sstream>

namespace orvane::host::platform {
namespace {

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

bool isAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

} // namespace

std::string xdgHomeDir(const char* variable, const char* defaultUnderHome) {
    const std::string value = envVar(variable);
    if (isAbsolute(value)) return withoutTrailingSlashes(value);
    const std::string home = withoutTrailingSlashes(profileFolder());
    if (home.empty()) return {};
    // A home of "/" is dropped before joining, or the result would begin with two slashes.
    return (home == "/" ? "" : home) + "/" + defaultUnderHome;
}

std::vector<std::string> xdgDataDirs() {
    std::vector<std::string> dirs;
    std::istringstream list(envVar("XDG_DATA_DIRS"));
    for (std::string entry; std::getline(list, entry, ':');)
        if (isAbsolute(entry)) dirs.push_back(withoutTrailingSlashes(entry));
    // Also reached when the variable is set but holds no absolute entry.
    if (dirs.empty()) dirs = {"/usr/local/share", "/usr/share"};
    return dirs;
}

std::optional<std::vector<XdgUserDir>> xdgUserDirs(const std::string& home) {
    const auto text = readSmallFile(xdgHomeDir("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs");
    if (!text) return std::nullopt;
    std::vector<XdgUserDir> dirs;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        const auto open = line.find("_DIR=\"");
        const auto close = line.rfind('"');
        // The opening quote sits at open + 5, so the closing one must lie beyond it.
        // XDG_MUSIC_DIR="$HOME/Music" has open at 9, which yields the name MUSIC and the value
        // $HOME/Music.
        if (!line.starts_with("XDG_") || open == std::string::npos || close <= open + 5) continue;
        std::string value = line.substr(open + 6, close - open - 6);
        // With home "/home/u", $HOME/Music becomes /home/u/Music.
        if (value.starts_with("$HOME")) value = home + value.substr(5);
        if (isAbsolute(value))
            dirs.push_back({line.substr(4, open - 4), withoutTrailingSlashes(value)});
    }
    return dirs;
}

std::string xdgDownloadDir(const std::string& home) {
    // An unreadable file gives an empty list here, so it ends at the same fallback as a missing
    // DOWNLOAD entry.
    for (const auto& dir : xdgUserDirs(home).value_or(std::vector<XdgUserDir>()))
        if (dir.name == "DOWNLOAD") return dir.folder;
    return home + "/Downloads";
}

} // namespace orvane::host::platform
