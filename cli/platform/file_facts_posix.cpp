/*
 * Classifies a path with a single lstat call, so a link whose target is gone is still reported as
 * a link.
 */
#include "cli/platform/file_facts.h"

#include <sys/stat.h>

namespace orvane::cli {

FileFacts fileFacts(const std::string& path) {
    struct stat info {};
    // Any failure counts as Missing, a denied search of a parent folder included.
    if (::lstat(path.c_str(), &info) != 0) return {};
    if (S_ISLNK(info.st_mode)) return {FileType::Link, 0};
    if (!S_ISREG(info.st_mode)) return {FileType::Other, 0};
    return {FileType::RegularFile, static_cast<std::int64_t>(info.st_size)};
}

} // namespace orvane::cli
