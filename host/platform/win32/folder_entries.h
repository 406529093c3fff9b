#pragma once

// A folder's entries read from its handle, whole, before any is touched:
// removals then cannot disturb the listing. Names share one buffer, so an
// entry costs its name and a few numbers, not a find record.

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::host::platform {

struct FolderEntry {
    std::uint32_t nameOffset = 0;
    std::uint16_t nameLength = 0; // UTF-16 units; a name holds at most 255
    DWORD attributes = 0;
    DWORD reparseTag = 0; // when attributes has FILE_ATTRIBUTE_REPARSE_POINT
    std::int64_t size = 0;
};

struct FolderEntries {
    std::vector<FolderEntry> entries;
    std::wstring names;

    std::wstring_view name(const FolderEntry& entry) const {
        return std::wstring_view(names).substr(entry.nameOffset, entry.nameLength);
    }
};

// Lists the folder behind a handle opened with FILE_LIST_DIRECTORY, without
// "." and "..". scratch is reused between calls. false when the listing
// stopped early; what was read stays in entries.
bool listFolder(HANDLE folder, FolderEntries& entries, std::vector<char>& scratch);

} // namespace orvane::host::platform
