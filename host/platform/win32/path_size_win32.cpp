#include "../platform.h"
#include "text.h"

#include <windows.h>

#include <vector>

namespace orvane::host::platform {
namespace {

// Symbolic links and junctions (mount points) are links: never entered or
// counted. Other reparse points (dedup, cloud files) are ordinary entries.
bool isLink(DWORD attributes, DWORD reparseTag) {
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
           (reparseTag == IO_REPARSE_TAG_SYMLINK || reparseTag == IO_REPARSE_TAG_MOUNT_POINT);
}

std::int64_t entrySize(const WIN32_FIND_DATAW& entry) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(entry.nFileSizeHigh) << 32) |
                                     entry.nFileSizeLow);
}

// Folders wait on a list instead of the stack, so a tree as deep as
// Windows paths allow never overflows it.
MeasuredSize measureFolder(const std::wstring& root, const std::atomic<bool>& cancel) {
    MeasuredSize size;
    std::vector<std::wstring> pending{root};
    while (!pending.empty()) {
        const std::wstring path = std::move(pending.back());
        pending.pop_back();
        WIN32_FIND_DATAW entry{};
        HANDLE find = FindFirstFileExW((path + L"\\*").c_str(), FindExInfoBasic, &entry,
                                       FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
        if (find == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error != ERROR_ACCESS_DENIED && error != ERROR_FILE_NOT_FOUND &&
                error != ERROR_PATH_NOT_FOUND)
                size.complete = false;
            continue;
        }
        do {
            if (cancel.load()) {
                FindClose(find);
                size.complete = false;
                return size;
            }
            const std::wstring_view name = entry.cFileName;
            if (name == L"." || name == L"..") continue;
            if (isLink(entry.dwFileAttributes, entry.dwReserved0)) continue;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                pending.push_back(path + L"\\" + entry.cFileName);
            else
                size.bytes += entrySize(entry);
        } while (FindNextFileW(find, &entry));
        FindClose(find);
    }
    return size;
}

} // namespace

MeasuredSize measurePath(const std::string& path, const std::atomic<bool>& cancel) {
    if (path.empty()) return {};
    std::wstring wide = toUtf16(path);
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &info)) return {};
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        WIN32_FIND_DATAW entry{};
        HANDLE find = FindFirstFileW(wide.c_str(), &entry);
        if (find == INVALID_HANDLE_VALUE) return {};
        FindClose(find);
        if (isLink(entry.dwFileAttributes, entry.dwReserved0)) return {};
    }
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return {static_cast<std::int64_t>((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) |
                                          info.nFileSizeLow),
                true};
    while (wide.size() > 3 && (wide.back() == L'\\' || wide.back() == L'/'))
        wide.pop_back();
    if (wide.size() == 3 && wide.back() == L'\\') wide.pop_back();
    return measureFolder(wide, cancel);
}

} // namespace orvane::host::platform
