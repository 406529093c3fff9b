#include "../platform.h"
#include "unique_fd.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <string>
#include <vector>

namespace orvane::host::platform {
namespace {

constexpr unsigned kStatxMask = STATX_TYPE | STATX_SIZE;

bool statEntry(int dirFd, const char* name, struct statx& info) {
    return ::statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kStatxMask, &info) == 0;
}

// A folder on another device, or the root of any mount (a bind mount keeps
// the device), is treated like a junction: never entered.
bool isForeignMount(const struct statx& info, dev_t rootDevice) {
    if (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT &&
        info.stx_attributes & STATX_ATTR_MOUNT_ROOT)
        return true;
    return makedev(info.stx_dev_major, info.stx_dev_minor) != rootDevice;
}

struct Walk {
    const std::atomic<bool>& cancel;
    dev_t device;
    std::int64_t total = 0;
    bool stopped = false;

    // Reads the whole folder before descending, so one descriptor per level
    // stays open, not a directory stream per level.
    void folder(UniqueFd dirFd) {
        DIR* stream = ::fdopendir(::dup(dirFd.get()));
        if (!stream) return;
        std::vector<std::string> children;
        while (const dirent* entry = ::readdir(stream)) {
            if (cancel.load()) {
                stopped = true;
                break;
            }
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            struct statx info {};
            if (!statEntry(dirFd.get(), entry->d_name, info)) continue;
            if (S_ISREG(info.stx_mode)) {
                total += static_cast<std::int64_t>(info.stx_size);
            } else if (S_ISDIR(info.stx_mode) && !isForeignMount(info, device)) {
                children.emplace_back(name);
            }
        }
        ::closedir(stream);
        for (const auto& child : children) {
            if (stopped) return;
            UniqueFd childFd(::openat(dirFd.get(), child.c_str(),
                                      O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (childFd) folder(std::move(childFd));
        }
    }
};

} // namespace

std::int64_t pathSize(const std::string& path, const std::atomic<bool>& cancel) {
    if (path.empty()) return 0;
    struct statx info {};
    if (!statEntry(AT_FDCWD, path.c_str(), info)) return 0;
    if (S_ISREG(info.stx_mode)) return static_cast<std::int64_t>(info.stx_size);
    if (!S_ISDIR(info.stx_mode)) return 0;
    UniqueFd rootFd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!rootFd) return 0;
    Walk walk{cancel, makedev(info.stx_dev_major, info.stx_dev_minor)};
    walk.folder(std::move(rootFd));
    return walk.total;
}

} // namespace orvane::host::platform
