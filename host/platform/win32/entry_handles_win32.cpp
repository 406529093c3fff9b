/*
 * Opens entries relative to a folder handle through the native NtCreateFile call, or by full path
 * through CreateFileW, then answers questions about the open handle and deletes through it.
 * Working on the handle ties each answer and the deletion to the entry that was opened, even if
 * its name passes to something else meanwhile. Deletion tries the POSIX form first and falls back
 * to the classic one, which may reopen the entry to clear its read-only attribute.
 */
#include "entry_handles.h"
#include "long_path.h"

#include <winternl.h>

#include <vector>

namespace orvane::host::platform {
namespace {

// FileDispositionInfoEx (Windows 10 1607); MinGW declares it only for a
// _WIN32_WINNT of its own numbering.
constexpr auto kFileDispositionInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);
// Set in a reparse tag that stands for another name, so link kinds not listed by tag in
// isLinkEntry are recognised too.
constexpr DWORD kNameSurrogateBit = 0x20000000;

// Errors that say the form of the call is not known here, as opposed to a refusal to delete this
// entry.
bool isUnsupported(DWORD error) {
    return error == ERROR_INVALID_PARAMETER || error == ERROR_NOT_SUPPORTED ||
           error == ERROR_INVALID_FUNCTION;
}

DWORD classicDelete(HANDLE entry) {
    FILE_DISPOSITION_INFO disposition{TRUE};
    if (SetFileInformationByHandle(entry, FileDispositionInfo, &disposition, sizeof disposition))
        return ERROR_SUCCESS;
    return GetLastError();
}

// The classic deletion refuses a read-only entry; its attribute is cleared
// through a second handle on the same entry, never by its path.
DWORD clearReadOnly(HANDLE entry) {
    FILE_BASIC_INFO basic{};
    if (!GetFileInformationByHandleEx(entry, FileBasicInfo, &basic, sizeof basic))
        return GetLastError();
    // The entry is not read-only, so the denial had another cause; returning an error makes
    // deleteByHandle report that denial without a second try.
    if (!(basic.FileAttributes & FILE_ATTRIBUTE_READONLY)) return ERROR_ACCESS_DENIED;
    const OpenedEntry writable =
        openAt(entry, L"", FILE_WRITE_ATTRIBUTES, kShareAll, EntryShape::Any);
    if (!writable.handle) return writable.error;
    basic.FileAttributes &= ~DWORD{FILE_ATTRIBUTE_READONLY};
    // Zero would mean "leave the attributes as they are", so an entry with read-only as its sole
    // attribute would keep it.
    if (basic.FileAttributes == 0) basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    basic.CreationTime.QuadPart = basic.LastAccessTime.QuadPart = 0;
    basic.LastWriteTime.QuadPart = basic.ChangeTime.QuadPart = 0; // 0 leaves each time as it is
    if (!SetFileInformationByHandle(writable.handle.get(), FileBasicInfo, &basic, sizeof basic))
        return GetLastError();
    return ERROR_SUCCESS;
}

} // namespace

OpenedEntry openAt(HANDLE folder, std::wstring_view name, ACCESS_MASK access, ULONG share,
                   EntryShape shape) {
    UNICODE_STRING text;
    text.Buffer = const_cast<wchar_t*>(name.data());
    // The length is in bytes and 16 bits wide: 0x7fff units make 0xfffe bytes, which still fits. A
    // longer name would wrap here, but returns below before the length is used.
    text.Length = static_cast<USHORT>(name.size() * sizeof(wchar_t));
    text.MaximumLength = text.Length;
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &text, OBJ_CASE_INSENSITIVE, folder, nullptr);
    IO_STATUS_BLOCK status{};
    HANDLE handle = nullptr;
    ULONG options =
        FILE_OPEN_REPARSE_POINT | FILE_SYNCHRONOUS_IO_NONALERT | FILE_OPEN_FOR_BACKUP_INTENT;
    if (shape == EntryShape::Folder) options |= FILE_DIRECTORY_FILE;
    // A name longer than a UNICODE_STRING holds is no name on disk.
    if (name.size() > 0x7fff) return {UniqueHandle(), ERROR_FILENAME_EXCED_RANGE};
    // The synchronous option needs SYNCHRONIZE in the access, so callers need not pass it.
    // FILE_OPEN fails on a missing name rather than creating it.
    const NTSTATUS result = NtCreateFile(&handle, access | SYNCHRONIZE, &attributes, &status,
                                         nullptr, 0, share, FILE_OPEN, options, nullptr, 0);
    if (!NT_SUCCESS(result)) return {UniqueHandle(), RtlNtStatusToDosError(result)};
    return {UniqueHandle(handle), ERROR_SUCCESS};
}

OpenedEntry openPath(std::wstring_view path, ACCESS_MASK access, ULONG share, bool followLink) {
    const std::wstring extended = extendedPath(path);
    if (extended.empty()) return {UniqueHandle(), ERROR_INVALID_NAME};
    // CreateFileW opens a folder only with backup semantics.
    const DWORD flags =
        FILE_FLAG_BACKUP_SEMANTICS | (followLink ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    UniqueHandle handle(
        CreateFileW(extended.c_str(), access, share, nullptr, OPEN_EXISTING, flags, nullptr));
    if (!handle) return {UniqueHandle(), GetLastError()};
    return {std::move(handle), ERROR_SUCCESS};
}

bool isLinkEntry(DWORD attributes, DWORD reparseTag) {
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
           (reparseTag == IO_REPARSE_TAG_SYMLINK || reparseTag == IO_REPARSE_TAG_MOUNT_POINT ||
            (reparseTag & kNameSurrogateBit));
}

std::optional<FILE_ATTRIBUTE_TAG_INFO> attributeTagOf(HANDLE entry) {
    FILE_ATTRIBUTE_TAG_INFO info{};
    if (!GetFileInformationByHandleEx(entry, FileAttributeTagInfo, &info, sizeof info))
        return std::nullopt;
    return info;
}

std::int64_t fileSizeOf(HANDLE entry) {
    FILE_STANDARD_INFO info{};
    if (!GetFileInformationByHandleEx(entry, FileStandardInfo, &info, sizeof info)) return 0;
    return info.EndOfFile.QuadPart;
}

std::optional<EntryIdentity> identityOf(HANDLE entry) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(entry, &info)) return std::nullopt;
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // High 1 and low 5 give 0x100000005.
    return EntryIdentity{info.dwVolumeSerialNumber,
                         (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

std::wstring storedNameOf(HANDLE entry) {
    // The full path from the volume's root, as the file system stores each name.
    std::vector<char> buffer(sizeof(FILE_NAME_INFO) + 32768 * sizeof(wchar_t));
    if (!GetFileInformationByHandleEx(entry, FileNameInfo, buffer.data(),
                                      static_cast<DWORD>(buffer.size())))
        return {};
    const auto& info = *reinterpret_cast<const FILE_NAME_INFO*>(buffer.data());
    // FileNameLength counts bytes and the name has no terminator: "\Users\a.txt" comes as 24
    // bytes, so 12 units, and the cut leaves "a.txt". The volume's root, "\", leaves "", the same
    // as a failure.
    const std::wstring_view path(info.FileName, info.FileNameLength / sizeof(wchar_t));
    const std::size_t cut = path.find_last_of(L'\\');
    return std::wstring(cut == std::wstring_view::npos ? path : path.substr(cut + 1));
}

std::wstring finalPathOf(HANDLE entry) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD units =
            GetFinalPathNameByHandleW(entry, path.data(), static_cast<DWORD>(path.size()),
                                      FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (units == 0) return {};
        // On success the count leaves out the terminator, so it is below the buffer size; when the
        // buffer is too small it is the size needed, terminator included. The loop asks again with
        // that size, and once more if the path grew in between.
        if (units < path.size()) {
            path.resize(units);
            break;
        }
        path.resize(units);
    }
    constexpr std::wstring_view kUnc = L"\\\\?\\UNC\\", kLocal = L"\\\\?\\";
    // The longer prefix is tested first because the local one also begins it:
    // "\\?\UNC\server\share\a" must become "\\server\share\a", not "UNC\server\share\a".
    if (path.starts_with(kUnc)) return L"\\\\" + path.substr(kUnc.size());
    if (path.starts_with(kLocal)) return path.substr(kLocal.size());
    return path;
}

DWORD deleteByHandle(HANDLE entry, bool& posixOffered) {
    if (posixOffered) {
        FILE_DISPOSITION_INFO_EX disposition{FILE_DISPOSITION_FLAG_DELETE |
                                             FILE_DISPOSITION_FLAG_POSIX_SEMANTICS |
                                             FILE_DISPOSITION_FLAG_IGNORE_READONLY_ATTRIBUTE};
        if (SetFileInformationByHandle(entry, kFileDispositionInfoEx, &disposition,
                                       sizeof disposition))
            return ERROR_SUCCESS;
        const DWORD error = GetLastError();
        // Any other error is a real answer about this entry, such as a sharing violation, and
        // leaves the POSIX form on for the next one.
        if (!isUnsupported(error)) return error;
        posixOffered = false;
    }
    const DWORD error = classicDelete(entry);
    // If the attribute cannot be cleared, the caller gets the deletion's own error, not the one
    // from clearing.
    if (error != ERROR_ACCESS_DENIED || clearReadOnly(entry) != ERROR_SUCCESS) return error;
    return classicDelete(entry);
}

} // namespace orvane::host::platform
