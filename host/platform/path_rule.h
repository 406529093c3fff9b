#pragma once

// The one rule for a path that arrives on the channel, for every method that
// takes one: a path that breaks it is never handed to the file system or the
// shell (a NUL would cut it short, a wildcard would widen it, a relative path
// would be read against a folder nobody chose).
//
// Linux: absolute (begins with "/") and free of NUL bytes. Windows: fully
// qualified (a drive letter, ":" and a separator, or a UNC path
// "\\server\share"), free of NUL and of the characters the file system reads
// as wildcards (* ? < > "), and not a device or long-path form ("\\?\",
// "\\.\").

#include <string_view>

namespace orvane::host::platform {

bool isUsablePath(std::string_view path);

} // namespace orvane::host::platform
