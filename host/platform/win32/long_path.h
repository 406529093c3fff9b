#pragma once

// Every path the host hands to a Windows call by text goes in its
// extended-length form: no MAX_PATH limit, and no rewriting of the names
// (Win32 would drop a trailing dot or space, read "CON" as the console and
// resolve "." and ".."), so the call reaches the entry the text names.

#include <string>
#include <string_view>

namespace orvane::host::platform {

// "C:\a/b\\" gives "\\?\C:\a\b"; "\\server\share\a" gives
// "\\?\UNC\server\share\a"; a drive root keeps its separator ("\\?\C:\").
// Separators become backslashes and runs of them one. "" for a path that is
// not fully qualified, already in a device form, or has a "." or ".."
// component or a ":" past the drive (an alternate data stream of a file):
// such text would name another entry than it seems to.
std::wstring extendedPath(std::wstring_view path);

} // namespace orvane::host::platform
