#include "../platform.h"
#include "unique_fd.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace orvane::host::platform {
namespace {

constexpr unsigned kStatxMask = STATX_TYPE | STATX_SIZE | STATX_INO;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr size_t kDirentBufferBytes = 32 * 1024;
// Folders held open at once, whatever the depth: the rest are reached
// again by climbing back through "..", so a deep tree never meets the
// descriptor limit.
constexpr size_t kHeldFolders = 32;

bool statEntry(int dirFd, const char* name, struct statx& info) {
    return ::statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kStatxMask, &info) == 0;
}

bool isMountRoot(const struct statx& info) {
    return (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) &&
           (info.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

dev_t deviceOf(const struct statx& info) {
    return makedev(info.stx_dev_major, info.stx_dev_minor);
}

// One folder on the way down: its own identity, to check it when it is
// reached again through "..", and the subfolders still to measure.
struct Level {
    UniqueFd fd;
    std::uint64_t inode = 0;
    std::vector<std::string> subfolders;
    size_t next = 0;
};

class Walk {
  public:
    Walk(const std::atomic<bool>& cancel, dev_t device) : m_cancel(cancel), m_device(device) {}

    MeasuredSize run(UniqueFd rootFd, std::uint64_t rootInode);

  private:
    bool read(Level& level);
    void descend(int parentFd, const std::string& name);
    bool climb();
    void holdFewer();

    const std::atomic<bool>& m_cancel;
    dev_t m_device;
    std::vector<Level> m_levels;
    // Levels below this index have given up their descriptors.
    size_t m_firstHeld = 0;
    std::vector<char> m_buffer = std::vector<char>(kDirentBufferBytes);
    MeasuredSize m_size;
};

MeasuredSize Walk::run(UniqueFd rootFd, std::uint64_t rootInode) {
    m_levels.push_back(Level{std::move(rootFd), rootInode, {}, 0});
    if (!read(m_levels.back())) return m_size;
    while (!m_levels.empty()) {
        if (m_cancel.load()) {
            m_size.complete = false;
            break;
        }
        Level& level = m_levels.back();
        if (level.next < level.subfolders.size()) {
            const std::string name = std::move(level.subfolders[level.next++]);
            descend(level.fd.get(), name);
        } else if (!climb()) {
            break;
        }
    }
    return m_size;
}

// Sums the regular files and lists the subfolders that stay on this file
// system, before any of them is opened.
bool Walk::read(Level& level) {
    for (;;) {
        const ssize_t bytes = ::getdents64(level.fd.get(), m_buffer.data(), m_buffer.size());
        if (bytes == 0) return true;
        if (bytes < 0) {
            m_size.complete = false;
            return false;
        }
        for (ssize_t offset = 0; offset < bytes;) {
            const auto* entry = reinterpret_cast<const dirent64*>(m_buffer.data() + offset);
            offset += entry->d_reclen;
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            if (m_cancel.load()) {
                m_size.complete = false;
                return false;
            }
            if (entry->d_type != DT_REG && entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN)
                continue;
            struct statx info {};
            if (!statEntry(level.fd.get(), entry->d_name, info)) continue;
            if (S_ISREG(info.stx_mode))
                m_size.bytes += static_cast<std::int64_t>(info.stx_size);
            else if (S_ISDIR(info.stx_mode) && !isMountRoot(info) && deviceOf(info) == m_device)
                level.subfolders.emplace_back(name);
        }
    }
}

void Walk::descend(int parentFd, const std::string& name) {
    UniqueFd fd(::openat(parentFd, name.c_str(), kFolderFlags));
    if (!fd && (errno == EMFILE || errno == ENFILE) && m_firstHeld + 1 < m_levels.size()) {
        // The rest of the process holds many descriptors: give up one of
        // ours and try again.
        m_levels[m_firstHeld++].fd.reset();
        fd.reset(::openat(parentFd, name.c_str(), kFolderFlags));
    }
    if (!fd) {
        // Denied, gone or replaced by a link since it was listed: passed
        // over, as an unreadable folder is. Anything else leaves a hole.
        if (errno != EACCES && errno != EPERM && errno != ENOENT && errno != ENOTDIR &&
            errno != ELOOP)
            m_size.complete = false;
        return;
    }
    struct statx info {};
    // Swapped for a mount point since it was listed: not entered.
    if (::statx(fd.get(), "", AT_EMPTY_PATH, kStatxMask, &info) != 0 || isMountRoot(info) ||
        deviceOf(info) != m_device)
        return;
    m_levels.push_back(Level{std::move(fd), info.stx_ino, {}, 0});
    holdFewer();
    read(m_levels.back());
}

void Walk::holdFewer() {
    if (m_levels.size() - m_firstHeld > kHeldFolders) m_levels[m_firstHeld++].fd.reset();
}

// Back to the parent; a parent whose descriptor was given up is opened
// again through "..", and must be the very folder that was left.
bool Walk::climb() {
    if (m_levels.size() == 1) {
        m_levels.pop_back();
        return true;
    }
    Level& parent = m_levels[m_levels.size() - 2];
    if (!parent.fd) {
        UniqueFd fd(::openat(m_levels.back().fd.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct statx info {};
        if (!fd || ::statx(fd.get(), "", AT_EMPTY_PATH, kStatxMask, &info) != 0 ||
            info.stx_ino != parent.inode || deviceOf(info) != m_device) {
            // The tree moved under the walk: what is left of it cannot be
            // told apart from another tree.
            m_size.complete = false;
            return false;
        }
        parent.fd = std::move(fd);
        m_firstHeld = m_levels.size() - 2;
    }
    m_levels.pop_back();
    return true;
}

} // namespace

MeasuredSize measurePath(const std::string& path, const std::atomic<bool>& cancel) {
    if (path.empty()) return {};
    // "link/" would make the status follow the link: the path names the link
    // itself, as the deletion reads it.
    std::string own = path;
    while (own.size() > 1 && own.back() == '/')
        own.pop_back();
    struct statx info {};
    if (!statEntry(AT_FDCWD, own.c_str(), info)) return {};
    if (S_ISREG(info.stx_mode)) return {static_cast<std::int64_t>(info.stx_size), true};
    if (!S_ISDIR(info.stx_mode)) return {};
    UniqueFd rootFd(::open(own.c_str(), kFolderFlags));
    if (!rootFd) return {};
    return Walk(cancel, deviceOf(info)).run(std::move(rootFd), info.stx_ino);
}

} // namespace orvane::host::platform
