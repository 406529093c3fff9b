/*
 * Builds the list of folders to be kept: the root, the home with the folders above it, the XDG
 * base folders and the user's own folders such as Documents. keptFolders gathers the candidates,
 * drops those that are not absolute and passes the others to addWithFoldersUpTo, which adds their
 * parents inside the home. The list may hold duplicates: .local/share and .local/state each add
 * .local.
 */
#include "../kept_folders.h"
#include "../platform.h"
#include "xdg_dirs.h"

namespace orvane::host::platform {
namespace {

constexpr const char* kDefaultUserFolders[] = {"Desktop",  "Documents", "Downloads", "Music",
                                               "Pictures", "Public",    "Templates", "Videos"};

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The user folders; the defaults when user-dirs.dirs cannot be read.
std::vector<std::string> userFolders(const std::string& home) {
    std::vector<std::string> folders;
    const auto dirs = xdgUserDirs(home);
    if (!dirs) {
        for (const char* name : kDefaultUserFolders)
            folders.push_back(home + "/" + name);
        return folders;
    }
    for (const auto& dir : *dirs)
        folders.push_back(dir.folder);
    return folders;
}

// A folder inside the home comes with the folders between it and the home
// (~/.local for ~/.local/share): removing one of those removes it too.
void addWithFoldersUpTo(std::vector<std::string>& kept, std::string folder,
                        const std::string& home) {
    // The slash at the end keeps a sibling out: /home/user2 does not start with /home/user/.
    const std::string inHome = home + "/";
    if (!folder.starts_with(inHome)) {
        if (folder != home) kept.push_back(folder);
        return;
    }
    // With home /home/u, /home/u/.local/share is added, then /home/u/.local; the next cut leaves
    // /home/u, which no longer matches and ends the loop.
    while (folder.starts_with(inHome)) {
        kept.push_back(folder);
        folder.resize(folder.rfind('/'));
    }
}

} // namespace

std::vector<std::string> keptFolders() {
    std::vector<std::string> kept = {"/"};
    const std::string home = withoutTrailingSlashes(profileFolder());
    if (home.starts_with('/')) {
        // For /home/u this adds /home/u and /home, then cuts to an empty string and stops. An
        // absolute path has a slash to find at each cut.
        for (std::string above = home; above.size() > 1; above.resize(above.rfind('/')))
            kept.push_back(above);
    }
    std::vector<std::string> standard = {xdgHomeDir("XDG_CONFIG_HOME", ".config"),
                                         xdgHomeDir("XDG_DATA_HOME", ".local/share"),
                                         xdgHomeDir("XDG_STATE_HOME", ".local/state"),
                                         xdgHomeDir("XDG_CACHE_HOME", ".cache"),
                                         home + "/.local/bin",
                                         envVar("XDG_RUNTIME_DIR")};
    if (home.starts_with('/'))
        for (auto& folder : userFolders(home))
            standard.push_back(std::move(folder));
    for (const auto& folder : standard)
        if (folder.starts_with('/')) addWithFoldersUpTo(kept, withoutTrailingSlashes(folder), home);
    return kept;
}

} // namespace orvane::host::platform
