#include "xdg_dirs.h"

#include "../platform.h"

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
    return (home == "/" ? "" : home) + "/" + defaultUnderHome;
}

std::vector<std::string> xdgDataDirs() {
    std::vector<std::string> dirs;
    std::istringstream list(envVar("XDG_DATA_DIRS"));
    for (std::string entry; std::getline(list, entry, ':');)
        if (isAbsolute(entry)) dirs.push_back(withoutTrailingSlashes(entry));
    if (dirs.empty()) dirs = {"/usr/local/share", "/usr/share"};
    return dirs;
}

} // namespace orvane::host::platform
