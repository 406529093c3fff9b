/*
 * Lists a folder through its open descriptor and splits a path into its parent and last component.
 */
#include "folder_names.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>

namespace orvane::host::platform {

std::vector<std::string> folderNames(int dirFd, bool& complete) {
    std::vector<std::string> names;
    // closedir also closes the descriptor its stream was built on, so the stream gets a duplicate
    // and dirFd stays open for the caller.
    DIR* stream = ::fdopendir(::dup(dirFd));
    complete = stream != nullptr;
    if (!stream) return names;
    // readdir returns null both at the end and on an error; only errno, cleared before each call,
    // tells them apart.
    errno = 0;
    while (const dirent* entry = ::readdir(stream)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
        errno = 0;
    }
    if (errno != 0) complete = false;
    ::closedir(stream);
    return names;
}

std::pair<std::string, std::string> splitLastComponent(std::string_view path) {
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    if (path == "/") return {"/", ""};
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return {".", std::string(path)};
    const std::string_view parent = slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
    return {std::string(parent), std::string(path.substr(slash + 1))};
}

} // namespace orvane::host::platform
