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

struct Walk {
    const std::atomic<bool>& cancel;
    std::int64_t total = 0;
    bool stopped = false;

    void folder(const std::wstring& path) {
        WIN32_FIND_DATAW entry{};
        HANDLE find = FindFirstFileExW((path + L"\\*").c_str(), FindExInfoBasic, &entry,
                                       FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
        if (find == INVALID_HANDLE_VALUE) return;
        std::vector<std::wstring> children;
        do {
            if (cancel.load()) {
                stopped = true;
                break;
            }
            const std::wstring_view name = entry.cFileName;
            if (name == L"." || name == L"..") continue;
            if (isLink(entry.dwFileAttributes, entry.dwReserved0)) continue;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                children.emplace_back(path + L"\\" + entry.cFileName);
            else
                total += entrySize(entry);
        } while (FindNextFileW(find, &entry));
        FindClose(find);
        for (const auto& child : children) {
            if (stopped) return;
            folder(child);
        }
    }
};

} // namespace

std::int64_t pathSize(const std::string& path, const std::atomic<bool>& cancel) {
    if (path.empty()) return 0;
    std::wstring wide = toUtf16(path);
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &info)) return 0;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        WIN32_FIND_DATAW entry{};
        HANDLE find = FindFirstFileW(wide.c_str(), &entry);
        if (find == INVALID_HANDLE_VALUE) return 0;
        FindClose(find);
        if (isLink(entry.dwFileAttributes, entry.dwReserved0)) return 0;
    }
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) |
                                         info.nFileSizeLow);
    while (wide.size() > 3 && (wide.back() == L'\\' || wide.back() == L'/'))
        wide.pop_back();
    if (wide.size() == 3 && wide.back() == L'\\') wide.pop_back();
    Walk walk{cancel};
    walk.folder(wide);
    return walk.total;
}

} // namespace orvane::host::platform
