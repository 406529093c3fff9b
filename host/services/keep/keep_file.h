#pragma once

// Where the keep-list lives and how it is read and rewritten: the file
// "keep" in the user's configuration folder, $XDG_CONFIG_HOME/orvane (else
// ~/.config/orvane) on Linux and %APPDATA%\Orvane on Windows. The user may
// edit it by hand; Orvane rewrites it whole (a temporary file, then a
// rename), so a reader never sees half of it.
//
// Contract: any worker thread; nothing throws.

#include <optional>
#include <string>
#include <string_view>

namespace orvane::host::services {

// The keep-list's path; "" when the configuration folder cannot be found.
std::string userKeepListPath();

// The file's text; "" when there is none; nothing when it exists and cannot
// be read.
std::optional<std::string> readKeepList(const std::string& path);

// Replaces the file's text, making its folder as needed.
bool writeKeepList(const std::string& path, std::string_view text);

} // namespace orvane::host::services
