/*
 * Tells whether a folder name is on a fixed list, ignoring case.
 */
#include "skipped_folders.h"

#include "../text_case.h"

#include <algorithm>
#include <array>
#include <string>

namespace orvane::host::scan {
namespace {

// Entries must be in lower case, as the name is lowered before the comparison; a capital letter
// here would never match.
constexpr std::array<std::string_view, 12> kSkippedNames{
    ".git",    "node_modules", "$recycle.bin", "system volume information",
    "windows", "appdata",      ".cache",       ".gradle",
    ".cargo",  ".rustup",      "programdata",  "$windows.~bt",
};

} // namespace

bool isSkippedFolderName(std::string_view name) {
    const std::string lower = toLowerText(name);
    return std::find(kSkippedNames.begin(), kSkippedNames.end(), lower) != kSkippedNames.end();
}

} // namespace orvane::host::scan
