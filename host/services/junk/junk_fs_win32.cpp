/*
 * Answers the junk scan's questions about paths with Win32 calls, on paths turned into extended
 * UTF-16 ones first; a path that cannot be opened gives Missing or an empty list.
 */
#include "../../platform/win32/long_path.h"
#include "../../platform/win32/text.h"
#include "junk_fs.h"

#include <windows.h>

namespace orvane::host::services {

using platform::toUtf16;
using platform::toUtf8;

EntryKind entryKind(const std::string& path) {
    if (path.empty()) return EntryKind::Missing;
    // The open follows links, so a link reads as what it points to.
    HANDLE handle = CreateFileW(platform::extendedPath(toUtf16(path)).c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder could not be opened and would end up here as
    // Missing.
    if (handle == INVALID_HANDLE_VALUE) return EntryKind::Missing;
    BY_HANDLE_FILE_INFORMATION info{};
    const BOOL ok = GetFileInformationByHandle(handle, &info);
    // Closing before ok is tested means a failed query does not leak the handle.
    CloseHandle(handle);
    if (!ok) return EntryKind::Missing;
    return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? EntryKind::Folder
                                                              : EntryKind::Other;
}

std::vector<std::string> childNames(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry{};
    const std::wstring extended = platform::extendedPath(toUtf16(folder));
    // back() below must not be called on an empty string.
    if (extended.empty()) return names;
    HANDLE find = FindFirstFileExW((extended + (extended.back() == L'\\' ? L"*" : L"\\*")).c_str(),
                                   FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE) return names;
    // FindFirstFileExW has already filled entry with the first name, so the body runs before
    // FindNextFileW.
    do {
        const std::wstring_view name = entry.cFileName;
        // These two are the folder itself and its parent; taken as children, they would be
        // measured and offered as junk.
        if (name != L"." && name != L"..") names.push_back(toUtf8(name));
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return names;
}

std::string childPath(const std::string& folder, std::string_view name) {
    // Either separator is accepted at the end: "C:/Temp/" gives "C:/Temp/a", and "C:\Temp" gives
    // "C:\Temp\a".
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
        return folder + std::string(name);
    return folder + "\\" + std::string(name);
}

} // namespace orvane::host::services
