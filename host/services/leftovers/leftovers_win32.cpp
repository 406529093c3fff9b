/*
 * Supplies the Windows folders to search for leftovers, and lists and joins names inside them.
 * Paths are UTF-8 outside and UTF-16 for the system calls.
 */
#include "../../platform/win32/text.h"
#include "leftovers_platform.h"

#include <windows.h>

#include <shlobj.h>

namespace orvane::host::services {

std::vector<std::string> leftoverRoots() {
    // Held in a variable because the third root is this path with "Low" appended. An empty path
    // must stay empty, or the root would become the relative folder "Low".
    const std::wstring local = platform::knownFolder(&FOLDERID_LocalAppData);
    return {
        platform::toUtf8(platform::knownFolder(&FOLDERID_RoamingAppData)),
        platform::toUtf8(local),
        local.empty() ? std::string() : platform::toUtf8(local + L"Low"),
        platform::toUtf8(platform::knownFolder(&FOLDERID_ProgramData)),
    };
}

std::vector<std::string> folderEntryNames(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry{};
    HANDLE find = FindFirstFileW((platform::toUtf16(folder) + L"\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return names;
    // FindFirstFileW has already filled in the first entry, so it is handled before the next is
    // fetched.
    do {
        const std::wstring_view name = entry.cFileName;
        if (name != L"." && name != L"..") names.push_back(platform::toUtf8(name));
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return names;
}

std::string childPath(const std::string& folder, const std::string& name) {
    return folder + "\\" + name;
}

} // namespace orvane::host::services
