#pragma once

// Entries opened by handle: relative to an open folder, by their exact
// names, never through a link; and the calls made on such a handle (its
// kind, identity and stored name, and its deletion).
//
// Contract: any thread. Every handle is synchronous (it can be listed and
// queried at once). Errors are Win32 error codes, ERROR_SUCCESS on success.

#include "unique_handle.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::host::platform {

inline constexpr ULONG kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// A folder held so is neither renamed nor deleted by anyone else while the
// handle lives.
inline constexpr ULONG kShareNoDelete = FILE_SHARE_READ | FILE_SHARE_WRITE;

struct OpenedEntry {
    UniqueHandle handle;
    DWORD error = ERROR_SUCCESS; // when handle is empty
};

enum class EntryShape { Any, Folder };

// Opens name in folder as written (compared without case, as Windows
// compares names, but never rewritten: "a." is not "a", "CON" is a file),
// the entry itself when it is a link or junction. An empty name opens folder
// itself again with the given access. Folder fails with ERROR_DIRECTORY on
// anything else.
OpenedEntry openAt(HANDLE folder, std::wstring_view name, ACCESS_MASK access, ULONG share,
                   EntryShape shape);

// Opens a fully qualified path through its extended form (long_path.h).
// followLink false opens a link or junction at the last component as itself;
// links above it are passed as the system resolves them.
OpenedEntry openPath(std::wstring_view path, ACCESS_MASK access, ULONG share, bool followLink);

// A symbolic link, a junction, or any other reparse point that stands for a
// name elsewhere: never entered, never counted. Other reparse points (cloud
// placeholders, deduplicated files) hold their own data.
bool isLinkEntry(DWORD attributes, DWORD reparseTag);

std::optional<FILE_ATTRIBUTE_TAG_INFO> attributeTagOf(HANDLE entry);

// Bytes of a file's data; 0 when they cannot be read.
std::int64_t fileSizeOf(HANDLE entry);

// Which entry a handle reaches, whatever name led to it.
struct EntryIdentity {
    std::uint32_t volume = 0;
    std::uint64_t index = 0;
    bool operator==(const EntryIdentity&) const = default;
};
std::optional<EntryIdentity> identityOf(HANDLE entry);

// The entry's own name as the file system keeps it (the long name when a
// short one was used to open it); "" when it cannot be read.
std::wstring storedNameOf(HANDLE entry);

// The full path the file system gives the entry, links and short names
// resolved, without the extended-length prefix ("C:\a", "\\server\share\a");
// "" when it cannot be read.
std::wstring finalPathOf(HANDLE entry);

// Deletes the entry through a handle opened with DELETE: a file, a link (not
// what it leads to) or an empty folder. Read-only entries go too. POSIX
// semantics free the name at once where the system offers them; elsewhere
// the entry goes when its last handle is closed. posixOffered starts true
// and turns false once the system refuses the POSIX form, so a walk asks
// only once.
DWORD deleteByHandle(HANDLE entry, bool& posixOffered);

} // namespace orvane::host::platform
