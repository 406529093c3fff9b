/*
 * Supplies the Linux folders to search for leftovers, and lists and joins names inside them. A
 * folder that can't be opened gives an empty list, so the search simply moves on.
 */
#include "../../platform/linux/xdg_dirs.h"
#include "leftovers_platform.h"

#include <dirent.h>

#include <memory>

namespace orvane::host::services {

std::vector<std::string> leftoverRoots() {
    return {
        platform::xdgHomeDir("XDG_CONFIG_HOME", ".config"),
        platform::xdgHomeDir("XDG_DATA_HOME", ".local/share"),
        platform::xdgHomeDir("XDG_CACHE_HOME", ".cache"),
        "/var/lib",
    };
}

std::vector<std::string> folderEntryNames(const std::string& folder) {
    std::vector<std::string> names;
    // Closes the stream on every return; unique_ptr doesn't call closedir for a null stream.
    const std::unique_ptr<DIR, int (*)(DIR*)> stream(::opendir(folder.c_str()), ::closedir);
    if (!stream) return names;
    while (const dirent* entry = ::readdir(stream.get())) {
        const std::string_view name = entry->d_name;
        // The name is copied because readdir may overwrite its entry on the next call.
        if (name != "." && name != "..") names.emplace_back(name);
    }
    return names;
}

std::string childPath(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

} // namespace orvane::host::services
