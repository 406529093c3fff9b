#pragma once

// The stamp (file_stamp.h) of a file already open: what fileStamp() reads
// for a path, and what the content reader checks against the walk's stamp
// when it opens the file.

#include "../file_stamp.h"

#include <windows.h>

#include <optional>

namespace orvane::host::platform {

// Nothing for a folder, a link or junction, or facts that cannot be read.
std::optional<FileStamp> stampOfHandle(HANDLE file);

} // namespace orvane::host::platform
