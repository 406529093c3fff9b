#pragma once

// Whole-file reads of the small text files the kernel and the desktop keep:
// /proc, /sys, os-release, desktop entries.

#include <optional>
#include <string>

namespace orvane::host::platform {

// The file's bytes, or nothing when it cannot be opened or read, or is not a
// regular file (a FIFO or device named like a data file is never read).
// Follows links, as readers of these files do.
std::optional<std::string> readSmallFile(const std::string& path);

} // namespace orvane::host::platform
