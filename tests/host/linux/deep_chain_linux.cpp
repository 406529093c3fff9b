/*
 * Builds and removes the chain one level at a time, naming each folder relative to an open
 * descriptor, so no path ever grows with the depth. Both directions hold only a few descriptors at
 * once, whatever the number of levels.
 */
#include "deep_chain.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane::test {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool writeOneByte(int dirFd, const char* name) {
    const int fd = ::openat(dirFd, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = ::write(fd, "x", 1) == 1;
    return ::close(fd) == 0 && written;
}

} // namespace

std::int64_t deepChainBytes(const DeepChain& chain) {
    // One byte per "f": 3,000 levels with siblings give 6,000 bytes, 18,000 without give 18,000.
    return static_cast<std::int64_t>(chain.levels * (chain.siblings ? 2 : 1));
}

bool makeDeepChain(const std::string& parent, const DeepChain& chain) {
    int at = ::open(parent.c_str(), kFolderFlags);
    bool ok = at >= 0;
    for (std::size_t level = 0; ok && level < chain.levels; ++level) {
        ok = ::mkdirat(at, "d", 0755) == 0;
        const int next = ok ? ::openat(at, "d", kFolderFlags) : -1;
        ::close(at);
        // After a failure this is -1, which ends the loop and keeps the close below from running
        // on a descriptor already closed.
        at = next;
        ok = at >= 0 && writeOneByte(at, "f");
        if (ok && chain.siblings) {
            ok = ::mkdirat(at, "s", 0755) == 0;
            const int sibling = ok ? ::openat(at, "s", kFolderFlags) : -1;
            ok = sibling >= 0 && writeOneByte(sibling, "f");
            if (sibling >= 0) ::close(sibling);
        }
    }
    if (at >= 0) ::close(at);
    return ok;
}

// The top folder's "d" is moved up beside it, the top emptied and removed,
// and the moved folder takes its name: two descriptors at most.
bool removeDeepChain(const std::string& parent) {
    const int parentFd = ::open(parent.c_str(), kFolderFlags);
    if (parentFd < 0) return false;
    bool ok = true;
    for (;;) {
        const int top = ::openat(parentFd, "d", kFolderFlags);
        // No "d" left to open ends the loop, so a parent that never held a chain counts as
        // success.
        if (top < 0) break;
        // The rename fails when this folder has no "d" inside, which marks the last level.
        const bool deeper = ::renameat(top, "d", parentFd, "d.next") == 0;
        ::unlinkat(top, "f", 0);
        if (const int sibling = ::openat(top, "s", kFolderFlags); sibling >= 0) {
            ::unlinkat(sibling, "f", 0);
            ::close(sibling);
            ::unlinkat(top, "s", AT_REMOVEDIR);
        }
        ::close(top);
        // Removal works only on an empty folder, so anything besides "d", "f" and "s" makes the
        // result false.
        ok = ::unlinkat(parentFd, "d", AT_REMOVEDIR) == 0 && ok;
        if (!deeper || ::renameat(parentFd, "d.next", parentFd, "d") != 0) break;
    }
    ::close(parentFd);
    return ok;
}

} // namespace orvane::test
