/*
 * Reads the stamp of a regular file by its path, without opening it, and names the cache folder of
 * the program below the XDG cache home.
 */
#include "../file_stamp.h"
#include "../folder_listing.h"
#include "xdg_dirs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace orvane::host::platform {
namespace {

std::int64_t nanoseconds(const statx_timestamp& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

std::optional<FileStamp> fileStamp(const std::string& path) {
    struct statx info {};
    constexpr unsigned kFacts = STATX_TYPE | STATX_INO | STATX_SIZE | STATX_MTIME | STATX_CTIME;
    // A link is not followed and so fails the S_ISREG test. stx_mask tells which facts were
    // supplied; a missing one gives no stamp, rather than a zero that passes for a real value.
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kFacts, &info) !=
            0 ||
        !S_ISREG(info.stx_mode) || (info.stx_mask & kFacts) != kFacts)
        return std::nullopt;
    FileStamp stamp;
    stamp.volume = makedev(info.stx_dev_major, info.stx_dev_minor);
    stamp.index = info.stx_ino;
    stamp.size = static_cast<std::int64_t>(info.stx_size);
    stamp.modifiedNs = nanoseconds(info.stx_mtime);
    stamp.changedNs = nanoseconds(info.stx_ctime);
    return stamp;
}

bool listedStampIsLive() {
    return true;
}

std::string userCacheFolder() {
    const std::string cacheHome = xdgHomeDir("XDG_CACHE_HOME", ".cache");
    // An empty base must stay empty, as joinPath would turn it into "/orvane".
    return cacheHome.empty() ? std::string() : joinPath(cacheHome, "orvane");
}

} // namespace orvane::host::platform
