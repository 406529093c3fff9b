#include "folder_names.h"
#include "remove_tree.h"
#include "unique_fd.h"

#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace orvane::host::platform {
namespace {

constexpr unsigned kStatxMask = STATX_TYPE | STATX_MODE | STATX_UID | STATX_INO | STATX_SIZE;
constexpr std::int64_t kFilesPerReport = 256;

bool sameEntry(const struct statx& a, const struct statx& b) {
    return a.stx_ino == b.stx_ino && deviceOf(a) == deviceOf(b) &&
           (a.stx_mode & S_IFMT) == (b.stx_mode & S_IFMT);
}

// The caller's own folders may be read-only (Go's module cache is so by
// design); their entries can only go once the owner may write there.
void makeOwnFolderWritable(int parentFd, const std::string& name, const struct statx& info) {
    if (info.stx_uid != ::geteuid() || (info.stx_mode & S_IRWXU) == S_IRWXU) return;
    // glibc refuses a link here instead of following it.
    ::fchmodat(parentFd, name.c_str(), (info.stx_mode & 07777) | S_IRWXU, AT_SYMLINK_NOFOLLOW);
}

struct Level {
    std::string name;     // in the folder above
    struct statx info {}; // as seen from above, before it was opened
    UniqueFd fd;          // let go once kHeldFolders levels lie below it
    std::vector<std::string> pending;
};

class TreeWalk {
  public:
    TreeWalk(int topFd, TreeAction action, const RemovalProgress& progress, dev_t device)
        : m_topFd(topFd), m_action(action), m_progress(progress), m_device(device) {}

    TreeTally run(const std::string& name, const struct statx& info) {
        visit(m_topFd, name, info);
        while (!m_levels.empty())
            step();
        return m_tally;
    }

  private:
    void step() {
        Level& top = m_levels.back();
        if (top.pending.empty()) return leave();
        const std::string name = std::move(top.pending.back());
        top.pending.pop_back();
        struct statx info {};
        if (!statEntry(top.fd.get(), name, info)) {
            if (errno != ENOENT) fail(errno);
            return;
        }
        visit(top.fd.get(), name, info);
    }

    void visit(int folderFd, const std::string& name, const struct statx& info) {
        if (!S_ISDIR(info.stx_mode)) return leaf(folderFd, name, info);
        // A folder on another device or at the root of a mount (a bind
        // mount keeps the device) is never entered or removed.
        if (isMountRoot(info) || deviceOf(info) != m_device) {
            m_tally.holdsMount = true;
            fail(EXDEV);
            return;
        }
        enter(folderFd, name, info);
    }

    void leaf(int folderFd, const std::string& name, const struct statx& info) {
        const std::int64_t size =
            S_ISREG(info.stx_mode) ? static_cast<std::int64_t>(info.stx_size) : 0;
        if (m_action == TreeAction::Measure) {
            m_tally.bytes += size;
            return;
        }
        if (::unlinkat(folderFd, name.c_str(), 0) != 0) {
            if (errno != ENOENT) fail(errno);
            return;
        }
        m_tally.bytes += size;
        if (++m_removedFiles % kFilesPerReport == 0 && m_progress) m_progress(m_tally.bytes);
    }

    void enter(int parentFd, const std::string& name, const struct statx& info) {
        if (m_action == TreeAction::Remove) makeOwnFolderWritable(parentFd, name, info);
        UniqueFd fd(
            ::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd) {
            if (errno != ENOENT) fail(errno);
            return;
        }
        // The folder may have been swapped for another between the status
        // and the open; then it is not the one that was chosen.
        struct statx opened {};
        if (::statx(fd.get(), "", AT_EMPTY_PATH, kStatxMask, &opened) != 0 ||
            !sameEntry(opened, info)) {
            fail(ESTALE);
            return;
        }
        bool listed = true;
        std::vector<std::string> names = folderNames(fd.get(), listed);
        if (!listed) fail(errno);
        m_levels.push_back(Level{name, info, std::move(fd), std::move(names)});
        if (m_levels.size() > kHeldFolders) m_levels[m_levels.size() - kHeldFolders - 1].fd.reset();
    }

    void leave() {
        Level done = std::move(m_levels.back());
        m_levels.pop_back();
        const int parentFd = m_levels.empty() ? m_topFd : reopenedParent(done);
        if (parentFd < 0) {
            // The tree moved under the walk: nothing above can be trusted.
            m_levels.clear();
            fail(ESTALE);
            return;
        }
        if (m_action == TreeAction::Remove &&
            ::unlinkat(parentFd, done.name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
            fail(errno);
    }

    void fail(int error) {
        m_tally.complete = false;
        if (m_tally.error == 0) m_tally.error = error;
    }

    // The folder above, reopened by ".." when its descriptor was let go, and
    // only when it is still the folder the walk came down through.
    int reopenedParent(const Level& done) {
        Level& parent = m_levels.back();
        if (parent.fd) return parent.fd.get();
        UniqueFd up(::openat(done.fd.get(), "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct statx seen {};
        if (!up || ::statx(up.get(), "", AT_EMPTY_PATH, kStatxMask, &seen) != 0 ||
            !sameEntry(seen, parent.info))
            return -1;
        parent.fd = std::move(up);
        return parent.fd.get();
    }

    int m_topFd;
    TreeAction m_action;
    const RemovalProgress& m_progress;
    dev_t m_device;
    std::vector<Level> m_levels;
    TreeTally m_tally;
    std::int64_t m_removedFiles = 0;
};

} // namespace

bool statEntry(int folderFd, const std::string& name, struct statx& info) {
    return ::statx(folderFd, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kStatxMask,
                   &info) == 0;
}

bool isMountRoot(const struct statx& info) {
    return (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) &&
           (info.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

dev_t deviceOf(const struct statx& info) {
    return makedev(info.stx_dev_major, info.stx_dev_minor);
}

TreeTally walkTree(int folderFd, const std::string& name, const struct statx& info,
                   TreeAction action, const RemovalProgress& progress) {
    TreeWalk walk(folderFd, action, progress, deviceOf(info));
    return walk.run(name, info);
}

TreeTally removeEntryAt(int folderFd, const std::string& name, const RemovalProgress& progress) {
    struct statx info {};
    if (!statEntry(folderFd, name, info))
        return errno == ENOENT ? TreeTally{} : TreeTally{0, false, false, errno};
    return walkTree(folderFd, name, info, TreeAction::Remove, progress);
}

} // namespace orvane::host::platform
