#include "../remove_tree.h"
#include "text.h"

#include <windows.h>

#include <vector>

namespace orvane::host::platform {
namespace {

constexpr int kFolderRemovalAttempts = 10;
// FileDispositionInfoEx (Windows 10 1607); MinGW declares it only for a
// _WIN32_WINNT of its own numbering.
constexpr auto kFileDispositionInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);

bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Symbolic links and junctions are removed as themselves, never entered.
bool isLink(DWORD attributes, DWORD reparseTag) {
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
           (reparseTag == IO_REPARSE_TAG_SYMLINK || reparseTag == IO_REPARSE_TAG_MOUNT_POINT);
}

// POSIX semantics free the name at once even while another program holds the
// file open, and the read-only attribute does not stop it. Where Windows or
// the file system does not offer that, the attribute is cleared instead.
bool deleteWithPosixSemantics(const std::wstring& path) {
    HANDLE handle = CreateFileW(
        path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    FILE_DISPOSITION_INFO_EX disposition{FILE_DISPOSITION_FLAG_DELETE |
                                         FILE_DISPOSITION_FLAG_POSIX_SEMANTICS |
                                         FILE_DISPOSITION_FLAG_IGNORE_READONLY_ATTRIBUTE};
    const BOOL done = SetFileInformationByHandle(handle, kFileDispositionInfoEx, &disposition,
                                                 sizeof disposition);
    CloseHandle(handle);
    return done;
}

bool removeOne(const std::wstring& path, DWORD attributes) {
    if (deleteWithPosixSemantics(path)) return true;
    if (attributes & FILE_ATTRIBUTE_READONLY)
        SetFileAttributesW(path.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
    const bool folder = attributes & FILE_ATTRIBUTE_DIRECTORY;
    if (folder ? RemoveDirectoryW(path.c_str()) : DeleteFileW(path.c_str())) return true;
    return isMissing(GetLastError());
}

bool removeFolder(const std::wstring& path, DWORD attributes);

bool removeEntry(const std::wstring& path, DWORD attributes, DWORD reparseTag) {
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !isLink(attributes, reparseTag))
        return removeFolder(path, attributes);
    return removeOne(path, attributes);
}

// Reads the whole listing before removing anything, so removals do not
// disturb it.
bool removeFolder(const std::wstring& path, DWORD attributes) {
    WIN32_FIND_DATAW entry{};
    HANDLE find = FindFirstFileExW((path + L"\\*").c_str(), FindExInfoBasic, &entry,
                                   FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE) return isMissing(GetLastError());
    std::vector<WIN32_FIND_DATAW> children;
    do {
        const std::wstring_view name = entry.cFileName;
        if (name != L"." && name != L"..") children.push_back(entry);
    } while (FindNextFileW(find, &entry));
    FindClose(find);

    bool ok = true;
    for (const auto& child : children)
        ok = removeEntry(path + L"\\" + child.cFileName, child.dwFileAttributes,
                         child.dwReserved0) &&
             ok;
    for (int attempt = 1; attempt <= kFolderRemovalAttempts; ++attempt) {
        if (removeOne(path, attributes)) return ok;
        const DWORD error = GetLastError();
        if (error != ERROR_DIR_NOT_EMPTY && error != ERROR_ACCESS_DENIED) break;
        Sleep(1);
    }
    return false;
}

} // namespace

bool removeTree(const std::string& path) {
    if (path.empty()) return true;
    std::wstring wide = toUtf16(path);
    while (wide.size() > 3 && (wide.back() == L'\\' || wide.back() == L'/'))
        wide.pop_back();
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    WIN32_FIND_DATAW entry{};
    HANDLE find = FindFirstFileW(wide.c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return isMissing(GetLastError());
    FindClose(find);
    return removeEntry(wide, entry.dwFileAttributes, entry.dwReserved0);
}

bool isAbsent(const std::string& path) {
    if (path.empty()) return true;
    if (GetFileAttributesW(toUtf16(path).c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    return isMissing(GetLastError());
}

} // namespace orvane::host::platform
