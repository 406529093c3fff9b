/*
 * Makes typed paths absolute and compares paths purely as text; isInside() relies on the form
 * fullPath() returns, without a trailing slash.
 */
#include "cli/platform/full_path.h"

#include <filesystem>

namespace orvane::cli {

std::string fullPath(const std::string& typed) {
    std::error_code error;
    std::string path = std::filesystem::absolute(typed, error).lexically_normal().string();
    if (error) return typed;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

bool isInside(const std::string& path, const std::string& folder) {
    // The root already ends in the slash that the test below expects after the folder.
    if (folder == "/") return !path.empty() && path.front() == '/';
    // The slash check keeps "/a/bc" from counting as inside "/a/b".
    return path.compare(0, folder.size(), folder) == 0 &&
           (path.size() == folder.size() || path[folder.size()] == '/');
}

} // namespace orvane::cli
