#pragma once

// Whole-file reads of the small text files the kernel and the desktop keep
// (/proc, /sys, os-release, desktop entries) and the host's own (the Trash's
// records, the deletion history), and whole writes.

#include <optional>
#include <string>
#include <string_view>

namespace orvane::host::platform {

// The file's bytes, or nothing when it cannot be opened or read, or is not a
// regular file (a FIFO or device named like a data file is never read).
// Follows links, as readers of these files do.
std::optional<std::string> readSmallFile(const std::string& path);

// Writes all of text to fd, going on after a short or interrupted write;
// false when a write fails.
bool writeWhole(int fd, std::string_view text);

} // namespace orvane::host::platform
