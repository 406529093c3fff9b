/*
 * Lists one folder for a walk, sorting its entries into files and folders, and holds the helpers
 * that join, split and order paths. readFolder opens the folder, reads its volume serial number,
 * then hands the entries of each batch to a Lister, which filters them and appends the rest to the
 * caller's listing. The open handle is passed on through opened after a complete listing; on other
 * returns it closes with its shared pointer.
 */
#include "../../scan/skipped_folders.h"
#include "../folder_listing.h"
#include "file_identity.h"
#include "long_path.h"
#include "text.h"

#include <windows.h>

namespace orvane::host::platform {

// Owns the handle and closes it once. A copy would close it a second time, so it is built in place
// and passed by pointer or reference.
struct OpenFolder {
    HANDLE handle = INVALID_HANDLE_VALUE;
    ~OpenFolder() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};

namespace {

constexpr DWORD kListingBufferBytes = 64 * 1024;
constexpr DWORD kHiddenOrSystem =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_REPARSE_POINT;
// Reading such a file would fetch its data from the cloud or from offline
// storage. The first two are missing from older SDK headers.
constexpr DWORD kRecallOnOpen = 0x00040000;
constexpr DWORD kRecallOnDataAccess = 0x00400000;
constexpr DWORD kDataElsewhere = kRecallOnOpen | kRecallOnDataAccess | FILE_ATTRIBUTE_OFFLINE;

// A listing's times count 100 ns from 1601; 0 when the file system keeps none.
std::int64_t unixSeconds(LARGE_INTEGER time) {
    constexpr std::int64_t kUnixEpochIn100Ns = 116444736000000000;
    // For 116444736010000000 the difference is 10,000,000 units of 100 ns, which gives 1 second.
    // Times before 1970 come out negative.
    return time.QuadPart == 0 ? 0 : (time.QuadPart - kUnixEpochIn100Ns) / 10'000'000;
}

// The same times in nanoseconds from 1970.
std::int64_t unixNanoseconds(LARGE_INTEGER time) {
    constexpr std::int64_t kUnixEpochIn100Ns = 116444736000000000;
    // 64 signed bits of nanoseconds reach to the year 2262, which bounds the times this can
    // express.
    return time.QuadPart == 0 ? 0 : (time.QuadPart - kUnixEpochIn100Ns) * 100;
}

bool endsWithSeparator(std::wstring_view path) {
    return !path.empty() && (path.back() == L'\\' || path.back() == L'/');
}

FolderRead openFolder(const std::wstring& path, OpenFolder& folder) {
    // Opening follows a link only for the root: a listed link never reaches
    // here, since every reparse point is left out of the listing.
    folder.handle = CreateFileW(extendedPath(path).c_str(), FILE_LIST_DIRECTORY,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder.handle != INVALID_HANDLE_VALUE) return FolderRead::Listed;
    // A folder that is denied, gone or not a folder at all is passed over, so that the caller can
    // tell it from a real failure.
    switch (GetLastError()) {
    case ERROR_ACCESS_DENIED:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
        return FolderRead::PassedOver;
    default:
        return FolderRead::Failed;
    }
}

// The state of one folder's listing. It refers to the caller's listing and must not outlive it.
struct Lister {
    std::wstring folderPath;
    std::uint64_t volume;
    WalkRules rules;
    FolderListing& listing;
    std::uint32_t position = 0;

    void entry(const FILE_ID_BOTH_DIR_INFO& info) {
        // Counted before the filters, so positions follow the order of the folder and have gaps:
        // if the second of three entries is left out, the others keep 1 and 3.
        ++position;
        const std::wstring_view wideName(info.FileName, info.FileNameLength / sizeof(WCHAR));
        // The extended form of a drive root, "\\?\C:\", ends in a backslash already; a second one
        // would not be merged away, as extended paths are not normalised.
        const std::wstring fullPath =
            folderPath + (endsWithSeparator(folderPath) ? L"" : L"\\") + std::wstring(wideName);
        const DWORD fresh = GetFileAttributesW(fullPath.c_str());
        // Hidden and system bits are judged by this second read alone. When it fails, the listed
        // reparse bit is the one attribute that can still leave the entry out.
        const bool freshRead = fresh != INVALID_FILE_ATTRIBUTES;
        const DWORD listed = info.FileAttributes;
        const bool filtered = rules == WalkRules::Filtered;
        const DWORD leftOut = filtered ? kHiddenOrSystem : FILE_ATTRIBUTE_REPARSE_POINT;
        // Links and junctions are never followed, whatever the fresh read
        // says; other reparse points are hidden-or-system to the filtered
        // walk and are left out of the disk analysis.
        if ((listed & FILE_ATTRIBUTE_REPARSE_POINT) || (freshRead && (fresh & leftOut))) return;
        const std::string name = toUtf8(wideName);
        const bool isFolder = listed & FILE_ATTRIBUTE_DIRECTORY;
        // This must come before the name is appended, or the shared text would keep names that no
        // entry points to.
        if (isFolder && filtered && scan::isSkippedFolderName(name)) return;
        ListedEntry entry;
        entry.position = position;
        // Files and folders share one text, and the lengths count UTF-8 bytes, not the UTF-16
        // units of the listing.
        entry.nameOffset = static_cast<std::uint32_t>(listing.names.size());
        entry.nameLength = static_cast<std::uint32_t>(name.size());
        listing.names.append(name);
        // A folder carries its position and name; the fields set below are for files.
        if (isFolder) {
            listing.folders.push_back(entry);
            return;
        }
        entry.size = static_cast<std::int64_t>(info.EndOfFile.QuadPart);
        entry.modified = unixSeconds(info.LastWriteTime);
        entry.modifiedNs = unixNanoseconds(info.LastWriteTime);
        entry.changedNs = unixNanoseconds(info.ChangeTime);
        // A file ID is unique within its volume, so the serial number has to be part of the
        // identity.
        entry.identity =
            windowsFileIdentity(volume, static_cast<std::uint64_t>(info.FileId.QuadPart));
        entry.dataOffline = ((freshRead ? fresh : listed) & kDataElsewhere) != 0;
        listing.files.push_back(entry);
    }
};

} // namespace

// Starts from a cleared listing. A failure or cancellation midway can leave part of the entries in
// it, so they count as the folder's contents when Listed is returned; opened is set in that case
// alone.
FolderRead readFolder(const OpenFolder*, std::string_view, const std::string& path, WalkRules rules,
                      const std::atomic<bool>& cancel, FolderListing& listing,
                      FolderHandle& opened) {
    listing.clear();
    auto folder = std::make_shared<OpenFolder>();
    const std::wstring widePath = toUtf16(path);
    if (const FolderRead status = openFolder(widePath, *folder); status != FolderRead::Listed)
        return status;
    BY_HANDLE_FILE_INFORMATION own{};
    if (!GetFileInformationByHandle(folder->handle, &own)) return FolderRead::Failed;
    listing.scratch.resize(kListingBufferBytes);
    // Entries are read by their extended paths: names past MAX_PATH, or
    // ending in a dot or a space, reach the entry listed.
    Lister lister{extendedPath(widePath), own.dwVolumeSerialNumber, rules, listing};
    while (GetFileInformationByHandleEx(folder->handle, FileIdBothDirectoryInfo,
                                        listing.scratch.data(), kListingBufferBytes)) {
        for (const char* at = listing.scratch.data();;) {
            const auto& info = *reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(at);
            const std::wstring_view name(info.FileName, info.FileNameLength / sizeof(WCHAR));
            if (name != L"." && name != L"..") {
                // Read for each entry rather than each batch, since every entry costs a further
                // file system call.
                if (cancel.load()) return FolderRead::Cancelled;
                lister.entry(info);
            }
            if (info.NextEntryOffset == 0) break;
            at += info.NextEntryOffset;
        }
    }
    // This is the error of the call that ended the loop, so no other Windows call may come
    // between.
    if (GetLastError() != ERROR_NO_MORE_FILES) return FolderRead::Failed;
    opened = std::move(folder);
    return FolderRead::Listed;
}

// "C:\" and "a" give "C:\a", "C:\b" and "a" give "C:\b\a", and an empty path gives "\a".
std::string joinPath(std::string_view path, std::string_view name) {
    std::string joined;
    joined.reserve(path.size() + 1 + name.size());
    joined.append(path);
    if (joined.empty() || (joined.back() != '\\' && joined.back() != '/')) joined += '\\';
    joined.append(name);
    return joined;
}

// "C:\a\b" gives "b"; a path that ends in a separator gives an empty view.
std::string_view lastComponent(std::string_view path) {
    const size_t separator = path.find_last_of("\\/");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

// Compares UTF-16 units, case included, and treats a run of separators as one. A separator sorts
// before any other unit, so what lies in a folder comes ahead of siblings whose names merely begin
// alike: "a\b" precedes "a b", although a space has a lower code than a backslash.
bool pathLess(std::string_view leftText, std::string_view rightText) {
    const std::wstring left = toUtf16(leftText), right = toUtf16(rightText);
    const auto separator = [](wchar_t unit) { return unit == L'\\' || unit == L'/'; };
    size_t i = 0, j = 0;
    while (i < left.size() && j < right.size()) {
        const bool leftSeparator = separator(left[i]), rightSeparator = separator(right[j]);
        if (leftSeparator && rightSeparator) {
            while (i < left.size() && separator(left[i]))
                ++i;
            while (j < right.size() && separator(right[j]))
                ++j;
            continue;
        }
        if (leftSeparator != rightSeparator) return leftSeparator;
        if (left[i] != right[j]) return left[i] < right[j];
        ++i, ++j;
    }
    // A path that is the beginning of the other sorts first. Equal paths give false, as a strict
    // ordering for sorting must.
    return i == left.size() && j < right.size();
}

} // namespace orvane::host::platform
