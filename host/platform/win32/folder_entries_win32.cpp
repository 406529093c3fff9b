/*
 * Reads a folder through its open handle into one string of names laid end to end and a vector of
 * records that point into it. Each outer round fills the caller's scratch buffer with a batch of
 * variable-length entries, and the inner loop steps through them by byte offset. The handle itself
 * remembers how far the listing has come, so it must not have been listed before.
 */
#include "folder_entries.h"

namespace orvane::host::platform {
namespace {

constexpr DWORD kListingBufferBytes = 64 * 1024;

} // namespace

bool listFolder(HANDLE folder, FolderEntries& entries, std::vector<char>& scratch) {
    scratch.resize(kListingBufferBytes);
    while (GetFileInformationByHandleEx(folder, FileIdBothDirectoryInfo, scratch.data(),
                                        kListingBufferBytes)) {
        for (const char* at = scratch.data();;) {
            const auto& info = *reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(at);
            const std::wstring_view name(info.FileName, info.FileNameLength / sizeof(WCHAR));
            if (name != L"." && name != L"..") {
                FolderEntry entry;
                // An offset stays valid when a later append moves the text, which a view would
                // not.
                entry.nameOffset = static_cast<std::uint32_t>(entries.names.size());
                entry.nameLength = static_cast<std::uint16_t>(name.size());
                entry.attributes = info.FileAttributes;
                // A listing gives a reparse point's tag where extended
                // attributes would otherwise be counted.
                entry.reparseTag =
                    (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ? info.EaSize : 0;
                entry.size = info.EndOfFile.QuadPart;
                entries.names.append(name);
                entries.entries.push_back(entry);
            }
            if (info.NextEntryOffset == 0) break;
            at += info.NextEntryOffset;
        }
    }
    // A failing call ends the loop too, so the last error tells a full listing from a broken one;
    // entries read before a failure stay in place.
    return GetLastError() == ERROR_NO_MORE_FILES;
}

} // namespace orvane::host::platform
