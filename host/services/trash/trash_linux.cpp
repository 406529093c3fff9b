#include "trash_linux.h"

#include "../../platform/linux/deletion_target_parts.h"
#include "../../platform/linux/folder_names.h"
#include "../../platform/linux/remove_tree.h"
#include "../../platform/linux/unique_fd.h"
#include "../../platform/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace orvane::host::services {
namespace {

using platform::UniqueFd;

constexpr std::string_view kInfoSuffix = ".trashinfo";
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
// is removed again and the item stays. The item's name in files/, or "".
std::string writeAndMove(int parentFd, const std::string& name, const std::string& recorded,
                         const TrashDir& dir) {
    const UniqueFd infoFd = openFolder(dir.path + "/info");
    const UniqueFd filesFd = openFolder(dir.path + "/files");
    if (!infoFd || !filesFd) return {};
    const std::string text = trashInfoText(recorded, std::time(nullptr));
    for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
        std::string entry = entryName(name, attempt);
        const std::string infoName = entry + std::string(kInfoSuffix);
        UniqueFd out(::openat(infoFd.get(), infoName.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!out && errno == EEXIST) continue;
        if (!out) return {};
        const bool written = writeAll(out.get(), text) && ::fsync(out.get()) == 0;
        if (!written || ::close(out.release()) != 0) {
            ::unlinkat(infoFd.get(), infoName.c_str(), 0);
            return {};
        }
        if (renameNoReplace(parentFd, name, filesFd.get(), entry)) return entry;
        const int error = errno;
        ::unlinkat(infoFd.get(), infoName.c_str(), 0);
        if (error != EEXIST) return {};
    }
    return {};
}

// The folder's absolute path as the kernel reached it, joined with name;
// "" when it cannot be read.
std::string absolutePathAt(int folderFd, const std::string& name) {
    char target[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(folderFd);
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target || target[0] != '/')
        return {};
    const std::string folder(target, static_cast<std::size_t>(length));
    return (folder == "/" ? "" : folder) + "/" + name;
}

bool emptyTrashDir(const TrashDir& dir) {
    bool ok = true;
    const UniqueFd filesFd = openFolder(dir.path + "/files");
    for (const auto& name : namesIn(dir.path + "/files"))
        ok = filesFd && platform::removeEntryAt(filesFd.get(), name).complete && ok;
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

RecycleOutcome FreedesktopTrash::recycle(const platform::DeletionTarget& target,
                                         const platform::RemovalProgress& progress) {
    const auto& parts = target.parts();
    std::string absolute = absolutePathAt(parts.folder.get(), parts.name);
    const auto item =
        moveToTrash(parts.folder.get(), parts.name, absolute.empty() ? parts.path : absolute);
    if (!item) return RecycleOutcome::NotMoved;
    return purge(*item, progress) ? RecycleOutcome::Freed : RecycleOutcome::LeftInTrash;
}

std::optional<FreedesktopTrash::TrashedItem>
FreedesktopTrash::moveToTrash(int folderFd, const std::string& name,
                              const std::string& absolutePath) {
    struct statx folderInfo {};
    struct statx info {};
    if (name.empty() || name == "." || name == ".." ||
        ::statx(folderFd, "", AT_EMPTY_PATH, STATX_TYPE, &folderInfo) != 0 ||
        !platform::statEntry(folderFd, name, info))
        return std::nullopt;
    const dev_t folderDevice = platform::deviceOf(folderInfo);
    // A mount point cannot be moved, and is never deleted through.
    if (platform::isMountRoot(info) || platform::deviceOf(info) != folderDevice)
        return std::nullopt;
    const auto dir = trashDirForMove(absolutePath, folderDevice, m_environment);
    if (!dir) return std::nullopt;
    std::string entry = writeAndMove(folderFd, name, recordedPath(*dir, absolutePath), *dir);
    if (entry.empty()) return std::nullopt;
    return TrashedItem{*dir, std::move(entry)};
}

bool FreedesktopTrash::purge(const TrashedItem& item, const platform::RemovalProgress& progress) {
    const UniqueFd filesFd = openFolder(item.dir.path + "/files");
    if (!filesFd || !platform::removeEntryAt(filesFd.get(), item.entry, progress).complete)
        return false;
    const std::string infoFile = item.dir.path + "/info/" + item.entry + std::string(kInfoSuffix);
    ::unlink(infoFile.c_str());
    return true;
}

std::unique_ptr<Trash> openUserTrash() {
    return std::make_unique<FreedesktopTrash>(currentTrashEnvironment());
}

} // namespace orvane::host::services
