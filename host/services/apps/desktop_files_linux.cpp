/*
 * Builds the ordered list of folders that can hold desktop entries and picks one file per
 * desktop-file ID from them. Precedence rests on order alone: folders are listed with the most
 * important first, and the walk keeps the first file it meets for an ID.
 */
#include "desktop_files_linux.h"

#include "../../platform/linux/xdg_dirs.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

namespace orvane::host::services {
namespace fs = std::filesystem;
namespace {

// A repeated folder keeps its first, highest place. Empty items are dropped because "" +
// "/applications" would name a folder at the root.
void addOnce(std::vector<std::string>& list, std::string item) {
    if (!item.empty() && std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(std::move(item));
}

std::string idOf(const fs::path& relative) {
    // "kde/foo.desktop" becomes "kde-foo.desktop", the ID under which a file in another folder can
    // override it.
    std::string id = relative.generic_string();
    std::replace(id.begin(), id.end(), '/', '-');
    return id;
}

} // namespace

std::vector<std::string> applicationDataDirs() {
    std::vector<std::string> dirs;
    const std::string dataHome = platform::xdgHomeDir("XDG_DATA_HOME", ".local/share");
    addOnce(dirs, dataHome);
    for (auto& dir : platform::xdgDataDirs())
        addOnce(dirs, std::move(dir));
    if (!dataHome.empty()) addOnce(dirs, dataHome + "/flatpak/exports/share");
    addOnce(dirs, "/var/lib/flatpak/exports/share");
    return dirs;
}

std::vector<std::string> desktopEntryDirs() {
    std::vector<std::string> dirs;
    for (const auto& dataDir : applicationDataDirs())
        dirs.push_back(dataDir + "/applications");
    dirs.emplace_back("/var/lib/snapd/desktop/applications");
    return dirs;
}

std::vector<DesktopFile> findDesktopFiles(const std::vector<std::string>& dirs) {
    std::map<std::string, std::string> winners;
    for (const auto& dir : dirs) {
        std::error_code error;
        fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied,
                                            error);
        // The error_code forms keep a missing or unreadable folder from throwing. A failure ends
        // the walk of this folder; what it already found stays, and the next folder is read.
        for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            const fs::path& path = it->path();
            std::error_code fileError; // a dangling link is skipped, not the end of the walk
            // is_regular_file follows links, so an entry that is a link to a file counts.
            if (path.extension() != ".desktop" || !it->is_regular_file(fileError)) continue;
            winners.try_emplace(idOf(path.lexically_relative(dir)), path.string());
        }
    }
    std::vector<DesktopFile> files;
    for (auto& [id, path] : winners)
        files.push_back({id, std::move(path)});
    return files;
}

} // namespace orvane::host::services
