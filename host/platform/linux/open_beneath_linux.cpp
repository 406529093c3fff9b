/*
 * Opens one subfolder of an open folder without following a link or, unless allowed, crossing a
 * mount. availableResolution picks the way once per process; openFolderBeneath checks the name,
 * then leaves the refusals to openat2 or to checks on the opened descriptor.
 */
#include "open_beneath.h"
#include "remove_tree.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace orvane::host::platform {
namespace {

constexpr int kPathFlags = O_PATH | O_NOFOLLOW | O_CLOEXEC;

// A failed statx counts as a different device, so the step is refused when in doubt.
bool sameDevice(int aFd, int bFd) {
    struct statx a {
    }, b{};
    return ::statx(aFd, "", AT_EMPTY_PATH, STATX_TYPE, &a) == 0 &&
           ::statx(bFd, "", AT_EMPTY_PATH, STATX_TYPE, &b) == 0 && deviceOf(a) == deviceOf(b);
}

UniqueFd openWithKernel(int folderFd, const std::string& name, bool allowMount) {
    open_how how{};
    how.flags = static_cast<std::uint64_t>(O_PATH | O_DIRECTORY | O_CLOEXEC);
    // allowMount lifts only the mount rule; links are refused either way.
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH | (allowMount ? 0 : RESOLVE_NO_XDEV);
    return UniqueFd(
        static_cast<int>(::syscall(SYS_openat2, folderFd, name.c_str(), &how, sizeof how)));
}

// O_PATH with O_NOFOLLOW opens a link as itself: the opened entry, not a
// second look at the name, is what is checked.
UniqueFd openComponentWise(int folderFd, const std::string& name, bool allowMount) {
    UniqueFd fd(::openat(folderFd, name.c_str(), kPathFlags));
    if (!fd) return fd;
    struct statx info {};
    if (::statx(fd.get(), "", AT_EMPTY_PATH, STATX_TYPE, &info) != 0) return UniqueFd();
    int error = 0;
    if (S_ISLNK(info.stx_mode))
        error = ELOOP;
    else if (!S_ISDIR(info.stx_mode))
        error = ENOTDIR;
    else if (!allowMount && (isMountRoot(info) || !sameDevice(fd.get(), folderFd)))
        error = EXDEV;
    if (error == 0) return fd;
    errno = error;
    return UniqueFd();
}

} // namespace

Resolution availableResolution() {
    static const Resolution resolution = [] {
        const UniqueFd probe = openWithKernel(AT_FDCWD, ".", true);
        // Any other error still shows that the call exists. EPERM counts as absent because a
        // system call filter, as containers use, may answer with it.
        return probe || (errno != ENOSYS && errno != EPERM) ? Resolution::Kernel
                                                            : Resolution::ComponentWise;
    }();
    return resolution;
}

UniqueFd openFolderBeneath(int folderFd, const std::string& name, Resolution resolution,
                           bool allowMount) {
    // Both ways rely on a single component: in "a/b" the component-wise check would look only at b
    // and miss a link at a.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        errno = EINVAL;
        return UniqueFd();
    }
    return resolution == Resolution::Kernel ? openWithKernel(folderFd, name, allowMount)
                                            : openComponentWise(folderFd, name, allowMount);
}

} // namespace orvane::host::platform
