#include "remove_tree.h"
#include "text.h"

#include <vector>

namespace orvane::host::platform {
namespace {

constexpr int kFolderRemovalAttempts = 10;
constexpr std::int64_t kFilesPerReport = 256;
// FileDispositionInfoEx (Windows 10 1607); MinGW declares it only for a
// _WIN32_WINNT of its own numbering.
constexpr auto kFileDispositionInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);

bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

std::int64_t sizeOf(const WIN32_FIND_DATAW& entry) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(entry.nFileSizeHigh) << 32) |
                                     entry.nFileSizeLow);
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

// The whole listing is read before anything is removed, so removals do not
// disturb it. false when the folder could not be listed.
bool listFolder(const std::wstring& path, std::vector<WIN32_FIND_DATAW>& children) {
    WIN32_FIND_DATAW entry{};
    HANDLE find = FindFirstFileExW((path + L"\\*").c_str(), FindExInfoBasic, &entry,
                                   FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE) return isMissing(GetLastError());
    do {
        const std::wstring_view name = entry.cFileName;
        if (name != L"." && name != L"..") children.push_back(entry);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return true;
}

// Folders are walked with a stack of their own, not by recursion: no depth
// of tree can overflow the thread's stack.
struct TreeRemoval {
    struct OpenFolder {
        std::wstring path;
        DWORD attributes;
        std::vector<WIN32_FIND_DATAW> children;
        std::size_t next = 0;
    };

    const RemovalProgress& progress;
    Removal removal;
    std::int64_t removedFiles = 0;
    std::vector<OpenFolder> open;

    void entry(const std::wstring& path, DWORD attributes, DWORD reparseTag, std::int64_t size) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !isLinkEntry(attributes, reparseTag))
            return tree(path, attributes);
        file(path, attributes, size);
    }

    void file(const std::wstring& path, DWORD attributes, std::int64_t size) {
        if (!removeOne(path, attributes)) {
            removal.complete = false;
            return;
        }
        removal.bytes += size;
        if (++removedFiles % kFilesPerReport == 0 && progress) progress(removal.bytes);
    }

    void enter(std::wstring path, DWORD attributes) {
        OpenFolder folder{std::move(path), attributes, {}};
        if (!listFolder(folder.path, folder.children)) removal.complete = false;
        open.push_back(std::move(folder));
    }

    void tree(const std::wstring& path, DWORD attributes) {
        enter(path, attributes);
        while (!open.empty()) {
            OpenFolder& top = open.back();
            if (top.next == top.children.size()) {
                removeEmptied(top.path, top.attributes);
                open.pop_back();
                continue;
            }
            const WIN32_FIND_DATAW& child = top.children[top.next++];
            std::wstring childPath = top.path + L"\\" + child.cFileName;
            const bool link = isLinkEntry(child.dwFileAttributes, child.dwReserved0);
            if ((child.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !link)
                enter(std::move(childPath), child.dwFileAttributes); // `top` is stale after this
            else
                file(childPath, child.dwFileAttributes, link ? 0 : sizeOf(child));
        }
    }

    void removeEmptied(const std::wstring& path, DWORD attributes) {
        for (int attempt = 1; attempt <= kFolderRemovalAttempts; ++attempt) {
            if (removeOne(path, attributes)) return;
            const DWORD error = GetLastError();
            if (error != ERROR_DIR_NOT_EMPTY && error != ERROR_ACCESS_DENIED) break;
            Sleep(1);
        }
        removal.complete = false;
    }
};

std::int64_t measureFolder(const std::wstring& root) {
    std::int64_t total = 0;
    std::vector<std::wstring> pending{root};
    while (!pending.empty()) {
        const std::wstring path = std::move(pending.back());
        pending.pop_back();
        std::vector<WIN32_FIND_DATAW> children;
        listFolder(path, children);
        for (const auto& child : children) {
            if (isLinkEntry(child.dwFileAttributes, child.dwReserved0)) continue;
            if (child.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                pending.push_back(path + L"\\" + child.cFileName);
            else
                total += sizeOf(child);
        }
    }
    return total;
}

bool findEntry(const std::wstring& path, WIN32_FIND_DATAW& entry) {
    HANDLE find = FindFirstFileW(path.c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return false;
    FindClose(find);
    return true;
}

} // namespace

bool isLinkEntry(DWORD attributes, DWORD reparseTag) {
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
           (reparseTag == IO_REPARSE_TAG_SYMLINK || reparseTag == IO_REPARSE_TAG_MOUNT_POINT);
}

Removal removeTreeAt(const std::wstring& path, DWORD attributes, DWORD reparseTag,
                     const RemovalProgress& progress) {
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    TreeRemoval removal{progress, {}, 0, {}};
    WIN32_FIND_DATAW entry{};
    const std::int64_t size = !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
                                      !isLinkEntry(attributes, reparseTag) && findEntry(path, entry)
                                  ? sizeOf(entry)
                                  : 0;
    removal.entry(path, attributes, reparseTag, size);
    return removal.removal;
}

std::int64_t measureTreeAt(const std::wstring& path, DWORD attributes, DWORD reparseTag) {
    if (isLinkEntry(attributes, reparseTag)) return 0;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return measureFolder(path);
    WIN32_FIND_DATAW entry{};
    return findEntry(path, entry) ? sizeOf(entry) : 0;
}

bool removeTree(const std::string& path) {
    if (path.empty()) return true;
    std::wstring wide = toUtf16(path);
    while (wide.size() > 3 && (wide.back() == L'\\' || wide.back() == L'/'))
        wide.pop_back();
    WIN32_FIND_DATAW entry{};
    if (!findEntry(wide, entry)) return isMissing(GetLastError());
    return removeTreeAt(wide, entry.dwFileAttributes, entry.dwReserved0, {}).complete;
}

bool isAbsent(const std::string& path) {
    if (path.empty()) return true;
    if (GetFileAttributesW(toUtf16(path).c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    return isMissing(GetLastError());
}

} // namespace orvane::host::platform
