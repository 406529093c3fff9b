#pragma once

// What the keep-list's syntax leaves to the platform: its separators, what
// makes a rule start at the top of the file system, and whether names are
// compared without regard to case.

#include <string>
#include <string_view>

namespace orvane::host::services::keep_syntax {

bool isSeparator(char c);

// "/..." on Linux; "C:\..." or "\\server\..." on Windows.
bool isAnchored(std::string_view rule);

// The name as it is compared: itself on Linux, lower-cased on Windows.
std::string comparable(std::string_view name);

} // namespace orvane::host::services::keep_syntax
