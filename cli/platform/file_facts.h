#pragma once

// What the file system says of a path now, without following a link.
// POSIX: lstat. Windows: GetFileAttributesExW, a reparse point (symbolic
// link, junction) counting as a link.

#include <cstdint>
#include <string>

namespace orvane::cli {

enum class FileType { Missing, RegularFile, Link, Other };

struct FileFacts {
    FileType type = FileType::Missing;
    std::int64_t size = 0; // regular files only
};

FileFacts fileFacts(const std::string& path);

} // namespace orvane::cli
