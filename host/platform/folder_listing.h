#pragma once

// Reading one folder for the scans' walks: the entries that pass the walk's
// rules, each folder read whole before any of its subfolders is opened.
//
// Contract: the walk opens the root with readFolder(nullptr, ...), then each
// listed subfolder with readFolder(its parent's handle, its name, ...). A
// handle stays valid while anyone holds it; readFolder never follows a link,
// never enters a junction or a mount point, and reads the cancel flag before
// each entry. Several threads may read different folders at once.
//
// Linux: folders are read through directory descriptors (openat2 refuses
// links and mount crossings), every other entry is stat'ed once without
// following links; a name beginning with "." is hidden. Windows: the listing
// of a folder handle carries sizes and file ids; attributes are read fresh by
// full path (GetFileAttributesW) and any reparse point is left out.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::host::platform {

// The walk's rules for what it leaves out, beyond links and mount points.
enum class WalkRules {
    // Large files and duplicates: hidden and system entries and the twelve
    // skipped folder names are pruned.
    Filtered,
    // Disk analysis: everything is counted, nothing is skipped by name.
    Everything,
};

// Which file a name belongs to: two names with equal volume and index are
// hard links of one file.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    // False only when the file is known to have this one name.
    bool mayHaveOtherNames = true;

    bool operator==(const FileIdentity& other) const {
        return volume == other.volume && index == other.index;
    }
};

struct ListedEntry {
    std::uint32_t nameOffset = 0;
    std::uint32_t nameLength = 0;
    // Place among the folder's entries in the order the file system lists
    // them.
    std::uint32_t position = 0;
    // Regular files only; the modification time in seconds since 1970.
    std::int64_t size = 0;
    std::int64_t modified = 0;
    // Regular files only: the modification and change times in nanoseconds
    // since 1970 (0 when unknown). With the identity and size they make the
    // file's stamp (file_stamp.h), which listedStampIsLive() says whether to
    // believe.
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    FileIdentity identity;
    // Windows: the data is not on the disk (a cloud placeholder or an offline
    // file) and reading it would fetch it.
    bool dataOffline = false;
};

struct FolderListing {
    std::vector<ListedEntry> files;
    std::vector<ListedEntry> folders;
    std::string names;
    // Reused between reads by the platform code.
    std::vector<char> scratch;

    std::string_view name(const ListedEntry& entry) const {
        return std::string_view(names).substr(entry.nameOffset, entry.nameLength);
    }
    void clear() {
        files.clear();
        folders.clear();
        names.clear();
    }
};

// An open folder; the platform defines it.
struct OpenFolder;
using FolderHandle = std::shared_ptr<const OpenFolder>;

enum class FolderRead {
    Listed,
    // Denied, a link or a mount point: treated as an empty folder.
    PassedOver,
    // Any other error: the walk ends.
    Failed,
    // The cancel flag rose; the listing holds the entries read before it.
    Cancelled,
};

// Reads the folder `name` of parent, or the root at `path` when parent is
// null (the root is opened as given and never tested against a rule). path
// is the folder's full path as the walk formed it. On Listed and Cancelled,
// listing holds the entries that passed the rules and opened the folder.
FolderRead readFolder(const OpenFolder* parent, std::string_view name, const std::string& path,
                      WalkRules rules, const std::atomic<bool>& cancel, FolderListing& listing,
                      FolderHandle& opened);

// path followed by name, with the platform's separator unless path already
// ends with a separator.
std::string joinPath(std::string_view path, std::string_view name);

// The last component of a path, after its last separator.
std::string_view lastComponent(std::string_view path);

// Path order: component by component, so any run of separators counts as
// one and sorts before every other character; components compare as the
// platform's code units (bytes on Linux, UTF-16 units on Windows).
bool pathLess(std::string_view left, std::string_view right);

} // namespace orvane::host::platform
