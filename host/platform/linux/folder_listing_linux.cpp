#include "../../scan/skipped_folders.h"
#include "../folder_listing.h"
#include "unique_fd.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace orvane::host::platform {

struct OpenFolder {
    UniqueFd fd;
};

namespace {

constexpr size_t kDirentBufferBytes = 64 * 1024;
constexpr unsigned kFileFacts =
    STATX_TYPE | STATX_SIZE | STATX_INO | STATX_NLINK | STATX_MTIME | STATX_CTIME;
// What a file's stamp needs (file_stamp.h).
constexpr unsigned kStampFacts = STATX_INO | STATX_SIZE | STATX_MTIME | STATX_CTIME;

std::int64_t nanoseconds(const statx_timestamp& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}
constexpr int kStatFlags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | AT_STATX_DONT_SYNC;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::atomic<bool> g_noOpenat2{false};

bool isMountRoot(const struct statx& info) {
    return (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) &&
           (info.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

// Kernels before 5.6 (or sandboxes that hide openat2): the folder is opened
// without following a link, then refused when it is the root of a mount.
int openChildWithoutOpenat2(int parentFd, const char* name) {
    if (std::strchr(name, '/')) {
        // openat would follow a link anywhere but in the last name.
        errno = ENOSYS;
        return -1;
    }
    UniqueFd fd(::openat(parentFd, name, kFolderFlags));
    if (!fd) return -1;
    struct statx own {
    }, parent{};
    if (::statx(fd.get(), "", AT_EMPTY_PATH, STATX_TYPE, &own) != 0 ||
        ::statx(parentFd, "", AT_EMPTY_PATH, STATX_TYPE, &parent) != 0)
        return -1;
    if (isMountRoot(own) || own.stx_dev_major != parent.stx_dev_major ||
        own.stx_dev_minor != parent.stx_dev_minor) {
        errno = EXDEV;
        return -1;
    }
    return fd.release();
}

// openat2 refuses a link (ELOOP) and a mount crossing, bind mounts included
// (EXDEV), in the same call that opens the folder: folders cost no stat.
int openChild(int parentFd, const char* name) {
    if (!g_noOpenat2.load(std::memory_order_relaxed)) {
        open_how how{};
        how.flags = static_cast<std::uint64_t>(kFolderFlags);
        how.resolve = RESOLVE_NO_XDEV | RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH;
        const long fd = ::syscall(SYS_openat2, parentFd, name, &how, sizeof how);
        if (fd >= 0 || errno != ENOSYS) return static_cast<int>(fd);
        g_noOpenat2.store(true, std::memory_order_relaxed);
    }
    return openChildWithoutOpenat2(parentFd, name);
}

// The kernel resolves at most PATH_MAX bytes in one call.
constexpr size_t kPieceBytes = 2048;

// A folder several names below parentFd ("a/b/c"), as a walk reaches again a
// folder whose parent it no longer holds: openat2 takes the path in pieces
// the kernel accepts whole; without it, every name is opened on its own, so
// that each one is checked.
int openBelow(int parentFd, std::string_view relative) {
    UniqueFd current;
    int at = parentFd;
    while (!relative.empty()) {
        const size_t most = g_noOpenat2.load(std::memory_order_relaxed) ? 0 : kPieceBytes;
        size_t cut = relative.size();
        if (cut > most) {
            cut = most == 0 ? relative.find('/') : relative.rfind('/', most);
            if (cut == std::string_view::npos) cut = relative.size();
        }
        const std::string piece(relative.substr(0, cut));
        relative.remove_prefix(std::min(cut + 1, relative.size()));
        UniqueFd next(openChild(at, piece.c_str()));
        if (!next) return -1;
        current = std::move(next);
        at = current.get();
    }
    return current.release();
}

FolderRead openFolder(const OpenFolder* parent, std::string_view name, const std::string& path,
                      UniqueFd& fd) {
    fd.reset(parent ? openBelow(parent->fd.get(), name)
                    : ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) return FolderRead::Listed;
    switch (errno) {
    case EACCES:
    case EPERM: // denied
    case EXDEV: // a mount point
    case ELOOP: // replaced by a link since it was listed
    case ENOENT:
    case ENOTDIR: // gone or replaced since it was listed
        return FolderRead::PassedOver;
    default:
        return FolderRead::Failed;
    }
}

enum class Kind { File, Folder, Ignored };

// The entry's kind and, for a regular file, its facts; an entry whose
// status cannot be read is ignored.
Kind inspect(int dirFd, const char* name, unsigned char type, ListedEntry& entry) {
    if (type == DT_DIR) return Kind::Folder;
    if (type != DT_REG && type != DT_UNKNOWN) return Kind::Ignored;
    struct statx info {};
    if (::statx(dirFd, name, kStatFlags, kFileFacts, &info) != 0) return Kind::Ignored;
    if (S_ISDIR(info.stx_mode)) return Kind::Folder;
    // A file bind-mounted over another is a mount point like any other.
    if (!S_ISREG(info.stx_mode) || isMountRoot(info)) return Kind::Ignored;
    entry.size = static_cast<std::int64_t>(info.stx_size);
    entry.modified = info.stx_mtime.tv_sec;
    if ((info.stx_mask & kStampFacts) == kStampFacts) {
        entry.modifiedNs = nanoseconds(info.stx_mtime);
        entry.changedNs = nanoseconds(info.stx_ctime);
    }
    entry.identity.volume = makedev(info.stx_dev_major, info.stx_dev_minor);
    entry.identity.index = info.stx_ino;
    entry.identity.mayHaveOtherNames = info.stx_nlink > 1;
    return Kind::File;
}

struct Lister {
    int dirFd;
    WalkRules rules;
    FolderListing& listing;
    std::uint32_t position = 0;

    // Dot-names are hidden and links are never followed: both are left
    // out from the listing alone, before any stat.
    void entry(std::string_view name, unsigned char type) {
        ++position;
        const bool filtered = rules == WalkRules::Filtered;
        if (type == DT_LNK || (filtered && name.front() == '.')) return;
        if (filtered && type == DT_DIR && scan::isSkippedFolderName(name)) return;
        ListedEntry entry;
        entry.position = position;
        const Kind kind = inspect(dirFd, name.data(), type, entry);
        if (kind == Kind::Ignored) return;
        if (kind == Kind::Folder && filtered && type == DT_UNKNOWN &&
            scan::isSkippedFolderName(name))
            return;
        entry.nameOffset = static_cast<std::uint32_t>(listing.names.size());
        entry.nameLength = static_cast<std::uint32_t>(name.size());
        listing.names.append(name);
        (kind == Kind::File ? listing.files : listing.folders).push_back(entry);
    }
};

} // namespace

FolderRead readFolder(const OpenFolder* parent, std::string_view name, const std::string& path,
                      WalkRules rules, const std::atomic<bool>& cancel, FolderListing& listing,
                      FolderHandle& opened) {
    listing.clear();
    auto folder = std::make_shared<OpenFolder>();
    if (const FolderRead status = openFolder(parent, name, path, folder->fd);
        status != FolderRead::Listed)
        return status;
    listing.scratch.resize(kDirentBufferBytes);
    Lister lister{folder->fd.get(), rules, listing};
    for (;;) {
        const ssize_t bytes =
            ::getdents64(folder->fd.get(), listing.scratch.data(), listing.scratch.size());
        if (bytes < 0) return FolderRead::Failed;
        if (bytes == 0) break;
        for (ssize_t offset = 0; offset < bytes;) {
            const auto* entry = reinterpret_cast<const dirent64*>(listing.scratch.data() + offset);
            offset += entry->d_reclen;
            const std::string_view entryName = entry->d_name;
            if (entryName == "." || entryName == "..") continue;
            if (cancel.load()) return FolderRead::Cancelled;
            lister.entry(entryName, entry->d_type);
        }
    }
    opened = std::move(folder);
    return FolderRead::Listed;
}

std::string joinPath(std::string_view path, std::string_view name) {
    std::string joined;
    joined.reserve(path.size() + 1 + name.size());
    joined.append(path);
    if (joined.empty() || joined.back() != '/') joined += '/';
    joined.append(name);
    return joined;
}

std::string_view lastComponent(std::string_view path) {
    const size_t separator = path.rfind('/');
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

bool pathLess(std::string_view left, std::string_view right) {
    size_t i = 0, j = 0;
    while (i < left.size() && j < right.size()) {
        const bool leftSeparator = left[i] == '/', rightSeparator = right[j] == '/';
        if (leftSeparator && rightSeparator) {
            while (i < left.size() && left[i] == '/')
                ++i;
            while (j < right.size() && right[j] == '/')
                ++j;
            continue;
        }
        if (leftSeparator != rightSeparator) return leftSeparator;
        const auto a = static_cast<unsigned char>(left[i++]);
        const auto b = static_cast<unsigned char>(right[j++]);
        if (a != b) return a < b;
    }
    return i == left.size() && j < right.size();
}

} // namespace orvane::host::platform
