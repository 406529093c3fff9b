#include "../remove_tree.h"
#include "folder_names.h"
#include "unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace orvane::host::platform {
namespace {

constexpr unsigned kStatxMask = STATX_TYPE | STATX_MODE | STATX_UID | STATX_INO;

bool statEntry(int dirFd, const char* name, struct statx& info) {
    return ::statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kStatxMask, &info) == 0;
}

dev_t deviceOf(const struct statx& info) {
    return makedev(info.stx_dev_major, info.stx_dev_minor);
}

bool isMountRoot(const struct statx& info) {
    return (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) &&
           (info.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

bool sameEntry(const struct statx& a, const struct statx& b) {
    return a.stx_ino == b.stx_ino && deviceOf(a) == deviceOf(b) &&
           (a.stx_mode & S_IFMT) == (b.stx_mode & S_IFMT);
}

bool holdsReplacementCharacter(std::string_view path) {
    return path.find("\xEF\xBF\xBD") != std::string_view::npos;
}

bool unlinkEntry(int dirFd, const std::string& name, int flags) {
    return ::unlinkat(dirFd, name.c_str(), flags) == 0 || errno == ENOENT;
}

// The caller's own folders may be read-only (Go's module cache is so by
// design); their entries can only go once the owner may write there.
void makeOwnFolderWritable(int parentFd, const std::string& name, const struct statx& info) {
    if (info.stx_uid != ::geteuid() || (info.stx_mode & S_IRWXU) == S_IRWXU) return;
    // glibc refuses a link here instead of following it.
    ::fchmodat(parentFd, name.c_str(), (info.stx_mode & 07777) | S_IRWXU, AT_SYMLINK_NOFOLLOW);
}

bool removeEntry(int dirFd, const std::string& name, dev_t device);

bool removeContents(int parentFd, const std::string& name, const struct statx& info) {
    const dev_t device = deviceOf(info);
    makeOwnFolderWritable(parentFd, name, info);
    UniqueFd dirFd(
        ::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!dirFd) return errno == ENOENT;
    // The folder may have been swapped for another between the status and
    // the open; then it is not the one that was chosen.
    struct statx opened {};
    if (::statx(dirFd.get(), "", AT_EMPTY_PATH, kStatxMask, &opened) != 0 ||
        !sameEntry(opened, info))
        return false;
    bool ok = true;
    for (const auto& child : folderNames(dirFd.get(), ok))
        ok = removeEntry(dirFd.get(), child, device) && ok;
    return ok;
}

// A folder on another device or at the root of a mount (a bind mount keeps
// the device) is never entered or removed: it stays, and that is an error.
bool removeStatted(int dirFd, const std::string& name, const struct statx& info, dev_t device) {
    if (!S_ISDIR(info.stx_mode)) return unlinkEntry(dirFd, name, 0);
    if (isMountRoot(info) || deviceOf(info) != device) return false;
    if (!removeContents(dirFd, name, info)) return false;
    return unlinkEntry(dirFd, name, AT_REMOVEDIR);
}

bool removeEntry(int dirFd, const std::string& name, dev_t device) {
    struct statx info {};
    if (!statEntry(dirFd, name.c_str(), info)) return errno == ENOENT;
    return removeStatted(dirFd, name, info, device);
}

} // namespace

bool removeTree(const std::string& path) {
    if (path.empty()) return true;
    const auto [parent, name] = splitLastComponent(path);
    // "/", "." and ".." name a folder above or at the parent: never removed.
    if (name.empty() || name == "." || name == "..") return false;
    UniqueFd parentFd(::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!parentFd) return isAbsent(path);
    struct statx parentInfo {};
    if (::statx(parentFd.get(), "", AT_EMPTY_PATH, kStatxMask, &parentInfo) != 0) return false;
    struct statx info {};
    if (!statEntry(parentFd.get(), name.c_str(), info)) return isAbsent(path);
    return removeStatted(parentFd.get(), name, info, deviceOf(parentInfo));
}

bool isAbsent(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) return false;
    return (errno == ENOENT || errno == ENOTDIR) && !holdsReplacementCharacter(path);
}

} // namespace orvane::host::platform
