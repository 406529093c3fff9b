#pragma once

// What says that a file is still the one whose content was read before: its
// identity, its size and its two change times, all from the file itself.
//
// Contract: fileStamp() reads the entry at path without following a link and
// without reading its content; nothing for anything but a regular file, or
// when the facts cannot be read. Linux: statx (st_dev, st_ino, st_size,
// st_mtim, st_ctim). Windows: the file opened for its attributes only,
// GetFileInformationByHandle (volume serial, file index, size) and
// FILE_BASIC_INFO (LastWriteTime, ChangeTime). Times are nanoseconds since
// 1970; a change time of 0 means the file system keeps none.

#include <cstdint>
#include <optional>
#include <string>

namespace orvane::host::platform {

struct FileStamp {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> fileStamp(const std::string& path);

// Whether a walk's listing (folder_listing.h) carries each file's stamp as
// fileStamp() would read it. Linux: yes, every file is stat'ed as it is
// listed. Windows: no, a folder's listing holds the sizes and times NTFS last
// copied into the folder, which lag behind a file still open for writing.
bool listedStampIsLive();

// The folder where the app keeps what it can always make again:
// $XDG_CACHE_HOME/orvane (else ~/.cache/orvane) on Linux,
// %LOCALAPPDATA%\Orvane on Windows. "" when it cannot be found.
std::string userCacheFolder();

} // namespace orvane::host::platform
