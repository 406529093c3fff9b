#pragma once

// The folder names the filtered walk never enters, at any depth below its
// root: version-control, package, cache and system trees that are large and
// not the user's own files.

#include <string_view>

namespace orvane::host::scan {

// Whole-name match after lower-casing: "AppData" is skipped, "AppData2" and
// "Windows.old" are not.
bool isSkippedFolderName(std::string_view name);

} // namespace orvane::host::scan
