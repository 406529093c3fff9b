#include "trash_linux.h"

#include "../../platform/linux/folder_names.h"
#include "../../platform/linux/unique_fd.h"
#include "../../platform/platform.h"
#include "../../platform/remove_tree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <tuple>

namespace orvane::host::services {
namespace {

using platform::UniqueFd;

constexpr std::string_view kInfoSuffix = ".trashinfo";
constexpr std::size_t kMaxInfoBytes = 64 * 1024;
constexpr int kMaxNameAttempts = 1000;
// Leaves room in a 255-byte name for ".NNNN" and ".trashinfo".
constexpr std::size_t kMaxEntryStem = 255 - 16;

const std::atomic<bool> kNeverCancelled{false};

// Inside the trash, names are ours: a vanished entry is gone, whatever its
// bytes look like.
bool isGone(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

UniqueFd openFolder(const std::string& path) {
    return UniqueFd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

std::vector<std::string> namesIn(const std::string& folder) {
    const UniqueFd dirFd = openFolder(folder);
    if (!dirFd) return {};
    bool complete = true;
    return platform::folderNames(dirFd.get(), complete);
}

std::optional<std::string> readInfoFile(int infoFd, const std::string& name) {
    UniqueFd file(::openat(infoFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::string text(kMaxInfoBytes, '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t got = ::read(file.get(), text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    text.resize(filled);
    return text;
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The item's name in files/, cut (on a UTF-8 boundary) to leave room for a
// counter and the info suffix; from the second attempt on, ".N" is added.
std::string entryName(std::string_view name, int attempt) {
    std::size_t length = std::min(name.size(), kMaxEntryStem);
    while (length > 1 && length < name.size() && (name[length] & 0xC0) == 0x80)
        --length;
    std::string entry(name.substr(0, length));
    if (attempt > 1) entry += "." + std::to_string(attempt);
    return entry;
}

bool renameNoReplace(int fromFd, const std::string& from, int toFd, const std::string& to) {
    if (::renameat2(fromFd, from.c_str(), toFd, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL) return false;
    // File systems without RENAME_NOREPLACE: check, then rename.
    struct stat existing {};
    if (::fstatat(toFd, to.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(fromFd, from.c_str(), toFd, to.c_str()) == 0;
}

// Writes the info file, then moves the item; on any failure the info file
// is removed again and the item stays.
bool writeAndMove(int parentFd, const std::string& name, const std::string& recorded,
                  const TrashDir& dir) {
    const UniqueFd infoFd = openFolder(dir.path + "/info");
    const UniqueFd filesFd = openFolder(dir.path + "/files");
    if (!infoFd || !filesFd) return false;
    const std::string text = trashInfoText(recorded, std::time(nullptr));
    for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
        const std::string entry = entryName(name, attempt);
        const std::string infoName = entry + std::string(kInfoSuffix);
        UniqueFd out(::openat(infoFd.get(), infoName.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!out && errno == EEXIST) continue;
        if (!out) return false;
        const bool written = writeAll(out.get(), text) && ::fsync(out.get()) == 0;
        if (!written || ::close(out.release()) != 0) {
            ::unlinkat(infoFd.get(), infoName.c_str(), 0);
            return false;
        }
        if (renameNoReplace(parentFd, name, filesFd.get(), entry)) return true;
        const int error = errno;
        ::unlinkat(infoFd.get(), infoName.c_str(), 0);
        if (error != EEXIST) return false;
    }
    return false;
}

std::string joined(const std::string& folder, const std::string& name) {
    return (folder == "/" ? "/" : folder + "/") + name;
}

// The absolute path with the parent resolved; "" when the parent cannot be.
std::string resolvedPath(const std::string& parent, const std::string& name) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(parent.c_str(), nullptr),
                                                           &std::free);
    return real ? joined(real.get(), name) : std::string();
}

struct Match {
    TrashDir dir;
    std::string entry;
    std::string deletionDate;
    std::int64_t infoSeconds = 0;
    std::int64_t infoNanoseconds = 0;

    auto order() const { return std::tie(deletionDate, infoSeconds, infoNanoseconds, entry); }
};

bool emptyTrashDir(const TrashDir& dir) {
    bool ok = true;
    for (const auto& name : namesIn(dir.path + "/files"))
        ok = platform::removeTree(dir.path + "/files/" + name) && ok;
    const UniqueFd infoFd = openFolder(dir.path + "/info");
    bool complete = true;
    const auto infoNames =
        infoFd ? platform::folderNames(infoFd.get(), complete) : std::vector<std::string>();
    for (const auto& name : infoNames) {
        if (!name.ends_with(kInfoSuffix)) continue;
        // A folder (or anything but a file) under a record's name is no
        // record: not ours to remove, and no reason to call the bin failed.
        struct stat info {};
        if (::fstatat(infoFd.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        const std::string entry = name.substr(0, name.size() - kInfoSuffix.size());
        if (!isGone(dir.path + "/files/" + entry)) continue;
        if (::unlinkat(infoFd.get(), name.c_str(), 0) != 0 && errno != ENOENT) ok = false;
    }
    const std::string sizes = dir.path + "/directorysizes";
    if (::unlink(sizes.c_str()) != 0 && errno != ENOENT) ok = false;
    return ok;
}

} // namespace

FreedesktopTrash::FreedesktopTrash(TrashEnvironment environment)
    : m_environment(std::move(environment)) {}

std::optional<std::int64_t> FreedesktopTrash::totalBytes() {
    std::int64_t total = 0;
    for (const auto& dir : userTrashDirs(m_environment))
        total += platform::pathSize(dir.path + "/files", kNeverCancelled);
    return total;
}

bool FreedesktopTrash::emptyAll() {
    bool ok = true;
    for (const auto& dir : userTrashDirs(m_environment))
        ok = emptyTrashDir(dir) && ok;
    return ok;
}

RecycleOutcome FreedesktopTrash::recycle(const std::string& path) {
    if (!moveToTrash(path) || !isGone(path)) return RecycleOutcome::NotMoved;
    return purgeNewest(path) ? RecycleOutcome::Freed : RecycleOutcome::LeftInTrash;
}

bool FreedesktopTrash::moveToTrash(const std::string& path) {
    const auto [parent, name] = platform::splitLastComponent(path);
    if (name.empty() || name == "." || name == "..") return false;
    const UniqueFd parentFd(::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct statx parentInfo {};
    struct statx info {};
    if (!parentFd || ::statx(parentFd.get(), "", AT_EMPTY_PATH, STATX_TYPE, &parentInfo) != 0 ||
        ::statx(parentFd.get(), name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE,
                &info) != 0)
        return false;
    const dev_t parentDevice = makedev(parentInfo.stx_dev_major, parentInfo.stx_dev_minor);
    // A mount point cannot be moved, and is never deleted through.
    const bool mountRoot = (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) &&
                           (info.stx_attributes & STATX_ATTR_MOUNT_ROOT);
    if (mountRoot || makedev(info.stx_dev_major, info.stx_dev_minor) != parentDevice) return false;
    const std::string absolute = resolvedPath(parent, name);
    if (absolute.empty()) return false;
    const auto dir = trashDirForMove(absolute, parentDevice, m_environment);
    return dir && writeAndMove(parentFd.get(), name, recordedPath(*dir, absolute), *dir);
}

bool FreedesktopTrash::purgeNewest(const std::string& path) {
    const auto [parent, name] = platform::splitLastComponent(path);
    const std::string absolute = resolvedPath(parent, name);
    const std::string asGiven = path.starts_with('/') ? joined(parent, name) : std::string();
    std::optional<Match> newest;
    for (const auto& dir : trashDirsFor(absolute.empty() ? asGiven : absolute, m_environment)) {
        const UniqueFd infoFd = openFolder(dir.path + "/info");
        if (!infoFd) continue;
        bool complete = true;
        for (const auto& infoName : platform::folderNames(infoFd.get(), complete)) {
            if (!infoName.ends_with(kInfoSuffix)) continue;
            const auto text = readInfoFile(infoFd.get(), infoName);
            const auto info = text ? parseTrashInfo(*text) : std::nullopt;
            if (!info) continue;
            const std::string original = originalPath(dir, *info);
            if (original.empty() || (original != absolute && original != asGiven)) continue;
            struct stat infoStat {};
            if (::fstatat(infoFd.get(), infoName.c_str(), &infoStat, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            Match match{dir, infoName.substr(0, infoName.size() - kInfoSuffix.size()),
                        info->deletionDate, infoStat.st_mtim.tv_sec, infoStat.st_mtim.tv_nsec};
            if (!newest || match.order() > newest->order()) newest = std::move(match);
        }
    }
    if (!newest) return false;
    const std::string item = newest->dir.path + "/files/" + newest->entry;
    platform::removeTree(item);
    if (!isGone(item)) return false;
    const std::string infoFile = newest->dir.path + "/info/" + newest->entry + ".trashinfo";
    ::unlink(infoFile.c_str());
    return true;
}

std::unique_ptr<Trash> openUserTrash() {
    return std::make_unique<FreedesktopTrash>(currentTrashEnvironment());
}

} // namespace orvane::host::services
