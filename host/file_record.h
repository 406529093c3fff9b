#pragma once

// One file or folder that a service reports, and the map it crosses the
// channel as.

#include "value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane::host {

struct FileRecord {
    std::string path;
    std::string name;
    std::int64_t size = 0;
    bool isDir = false;
    std::int64_t modified = 0;
    std::string ext;
};

// Exactly "path", "name", "size", "isDir", "modified", "ext".
ValueMap toFileItemMap(const FileRecord& record);

// The lower-case extension without its dot: the name after the last '\' or
// '/', cut at its first ':'; "" for ".", "..", a name whose only dot leads,
// or a name without a dot. Report.PDF -> pdf, archive.tar.gz -> gz.
std::string extensionOf(std::string_view path);

// The last component of a path, after the last '\' or '/'.
std::string_view fileNameOf(std::string_view path);

} // namespace orvane::host
