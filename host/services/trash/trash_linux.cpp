/*
 * Moves items into the freedesktop Trash, and sizes, purges and restores them there. An item is a
 * pair: an entry in files/ and a record of the same name plus a suffix in info/. The order of
 * steps protects that pair: a move writes the record before the item arrives, while a purge or a
 * restore drops the record after the item has left. Listing by age starts from the records, and
 * holds and restore both resolve a place through recordedItem. The trash folders are looked up
 * anew on each operation, from the environment given at construction.
 */
#include "trash_linux.h"

#include "../../platform/linux/deletion_target_parts.h"
#include "../../platform/linux/folder_names.h"
#include "../../platform/linux/open_beneath.h"
#include "../../platform/linux/remove_tree.h"
#include "../../platform/linux/small_file.h"
#include "../../platform/linux/unique_fd.h"
#include "../../platform/platform.h"
#include "../history/history_record.h"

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

// The size walks below take a cancel flag, but the Trash interface offers no way to cancel them,
// so this one stays false.
const std::atomic<bool> kNeverCancelled{false};

// Inside the trash, names are ours: a vanished entry is gone, whatever its
// bytes look like.
bool isGone(const std::string& path) {
    struct stat info {};
    // Just ENOENT counts as gone. After another error, such as a denied lookup, the entry is taken
    // to be there still, so its record is kept. A dangling link is there too, as lstat does not
    // follow it.
    return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

// O_NOFOLLOW refuses a link as the last name of the path; links in earlier names are still
// followed.
UniqueFd openFolder(const std::string& path) {
    return UniqueFd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

std::vector<std::string> namesIn(const std::string& folder) {
    const UniqueFd dirFd = openFolder(folder);
    // A folder that cannot be opened gives the same empty list as an empty one.
    if (!dirFd) return {};
    bool complete = true;
    return platform::folderNames(dirFd.get(), complete);
}

// The item's name in files/, cut (on a UTF-8 boundary) to leave room for a
// counter and the info suffix; from the second attempt on, ".N" is added.
std::string entryName(std::string_view name, int attempt) {
    std::size_t length = std::min(name.size(), kMaxEntryStem);
    // Bytes of the form 10xxxxxx continue a character, so a cut in front of one would split it.
    // With a two-byte character at 238 and 239, the cut moves from 239 back to 238 and the whole
    // character is left out.
    while (length > 1 && length < name.size() && (name[length] & 0xC0) == 0x80)
        --length;
    std::string entry(name.substr(0, length));
    if (attempt > 1) entry += "." + std::to_string(attempt);
    return entry;
}

// Callers read errno after false, so nothing that may change it can be added before the returns.
// EEXIST means the target name is taken, whichever way was used.
bool renameNoReplace(int fromFd, const std::string& from, int toFd, const std::string& to) {
    // The flag makes the check and the rename one step in the kernel, so nothing can appear at the
    // target in between.
    if (::renameat2(fromFd, from.c_str(), toFd, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL) return false;
    // File systems without RENAME_NOREPLACE: check, then rename.
    struct stat existing {};
    if (::fstatat(toFd, to.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        // fstatat succeeded and set no error, so the one that the flag would have given is set by
        // hand.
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
        // O_EXCL claims the name: of two processes that trash "a.txt" at once, one creates
        // "a.txt.trashinfo" and the other goes on to "a.txt.2".
        UniqueFd out(::openat(infoFd.get(), infoName.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!out && errno == EEXIST) continue;
        if (!out) return {};
        // The record has to reach the disk before the item moves, or a crash could leave an item
        // in files/ with no note of where it came from.
        const bool written = platform::writeWhole(out.get(), text) && ::fsync(out.get()) == 0;
        // close can still report a failed write, so its result counts as well. release gives up
        // the descriptor first, so that it is not closed a second time.
        if (!written || ::close(out.release()) != 0) {
            ::unlinkat(infoFd.get(), infoName.c_str(), 0);
            return {};
        }
        if (renameNoReplace(parentFd, name, filesFd.get(), entry)) return entry;
        // Saved at once, because unlinkat may overwrite errno.
        const int error = errno;
        ::unlinkat(infoFd.get(), infoName.c_str(), 0);
        // EEXIST here means files/ holds an entry that had no record under this name, so the next
        // number is tried. Another error would come back for every name.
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
    // readlink adds no NUL and cuts silently, so a result that fills the buffer may be incomplete
    // and is refused.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target || target[0] != '/')
        return {};
    const std::string folder(target, static_cast<std::size_t>(length));
    // For the root the folder part is dropped, giving "/a.txt" and not "//a.txt".
    return (folder == "/" ? "" : folder) + "/" + name;
}

std::string_view restoreReason(int error) {
    switch (error) {
    case EXDEV:
        return history_reason::kOtherDevice;
    case EACCES:
    case EPERM:
        return history_reason::kDenied;
    case EBUSY:
        return history_reason::kInUse;
    case EROFS:
        return history_reason::kReadOnly;
    case ELOOP:
        return history_reason::kLink;
    default:
        return history_reason::kOther;
    }
}

// The folder `path` (absolute), walked from "/" one name at a time without
// following a link and made where it is missing; with errno set when it
// cannot be reached (ELOOP: a link on the way, ENOTDIR: a file in the way).
UniqueFd openParents(const std::string& path) {
    UniqueFd folder(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    const auto resolution = platform::availableResolution();
    // Starts after the leading slash: "/home/me" yields "home" from 1 to 5, then "me" from 6. An
    // empty path, the parent of "/a.txt", skips the loop and returns the root itself.
    std::size_t start = 1;
    while (folder && start < path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        start = end + 1;
        if (name.empty()) continue;
        UniqueFd next = platform::openFolderBeneath(folder.get(), name, resolution, true);
        // A folder just made is opened through the same link-refusing call, not assumed to be the
        // one that mkdirat created. The process umask narrows the 0777.
        if (!next && errno == ENOENT && ::mkdirat(folder.get(), name.c_str(), 0777) == 0)
            next = platform::openFolderBeneath(folder.get(), name, resolution, true);
        folder = std::move(next);
    }
    return folder;
}

bool emptyTrashDir(const TrashDir& dir) {
    bool ok = true;
    const UniqueFd filesFd = openFolder(dir.path + "/files");
    // The items go before the records, since the loop below keeps a record whose item is still
    // there. ok comes last in the condition, so that one failure does not stop the removal of
    // later items.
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
        // An item that could not be removed keeps its record and with it the way back to its old
        // path.
        if (!isGone(dir.path + "/files/" + entry)) continue;
        if (::unlinkat(infoFd.get(), name.c_str(), 0) != 0 && errno != ENOENT) ok = false;
    }
    // The Trash specification's cache of folder sizes, which would describe items that are gone.
    // It is optional, so its absence is no failure.
    const std::string sizes = dir.path + "/directorysizes";
    if (::unlink(sizes.c_str()) != 0 && errno != ENOENT) ok = false;
    return ok;
}

} // namespace

// The user id and mount points are taken once, so a file system mounted later is not seen by this
// object.
FreedesktopTrash::FreedesktopTrash(TrashEnvironment environment)
    : m_environment(std::move(environment)) {}

std::optional<std::int64_t> FreedesktopTrash::totalBytes() {
    std::int64_t total = 0;
    // Just files/ is measured, not the records. With no trash folder at all the result is 0, not
    // nullopt.
    for (const auto& dir : userTrashDirs(m_environment))
        total += platform::pathSize(dir.path + "/files", kNeverCancelled);
    return total;
}

bool FreedesktopTrash::emptyAll() {
    bool ok = true;
    // emptyTrashDir stands before ok, so every trash folder is emptied even after one has failed.
    for (const auto& dir : userTrashDirs(m_environment))
        ok = emptyTrashDir(dir) && ok;
    return ok;
}

std::vector<FreedesktopTrash::TrashedItem>
FreedesktopTrash::itemsDeletedBefore(std::int64_t cutoff) {
    // Goes by the records in info/, so an item in files/ without one is not selected, whatever its
    // age.
    std::vector<TrashedItem> items;
    for (const auto& dir : userTrashDirs(m_environment)) {
        for (const auto& name : namesIn(dir.path + "/info")) {
            if (!name.ends_with(kInfoSuffix)) continue;
            const auto text = platform::readSmallFile(dir.path + "/info/" + name);
            const auto info = text ? parseTrashInfo(*text) : std::nullopt;
            const auto deleted = info ? deletionTime(*info) : std::nullopt;
            std::string entry = name.substr(0, name.size() - kInfoSuffix.size());
            // An item deleted exactly at the cutoff is not old. A record whose item is gone is
            // skipped, as there is nothing to count or remove.
            if (!deleted || *deleted >= cutoff || isGone(dir.path + "/files/" + entry)) continue;
            items.push_back(TrashedItem{dir, std::move(entry)});
        }
    }
    return items;
}

std::int64_t FreedesktopTrash::bytesDeletedBefore(std::int64_t cutoff) {
    std::int64_t total = 0;
    for (const auto& item : itemsDeletedBefore(cutoff))
        total += platform::pathSize(item.dir.path + "/files/" + item.entry, kNeverCancelled);
    return total;
}

bool FreedesktopTrash::emptyDeletedBefore(std::int64_t cutoff) {
    bool ok = true;
    // Uses the same selection as bytesDeletedBefore, made anew, so items that came or went between
    // the two calls can make the results differ.
    for (const auto& item : itemsDeletedBefore(cutoff))
        ok = purge(item) && ok;
    return ok;
}

Recycled FreedesktopTrash::recycle(const platform::DeletionTarget& target, bool keep,
                                   const platform::RemovalProgress& progress) {
    const auto& parts = target.parts();
    // Asked of the open folder, so the record names the place where that folder is now, even if it
    // was renamed since the target was resolved. The path in the target is the fallback.
    std::string absolute = absolutePathAt(parts.folder.get(), parts.name);
    if (absolute.empty()) absolute = parts.path;
    const auto item = moveToTrash(parts.folder.get(), parts.name, absolute);
    if (!item) return {};
    // A failed purge falls through to LeftInTrash: the item has left its old place, so the caller
    // has to learn where it is now.
    if (!keep && purge(*item, progress)) return {RecycleOutcome::Freed, {}, {}};
    return {RecycleOutcome::LeftInTrash, item->dir.path + "/files/" + item->entry,
            std::move(absolute)};
}

std::optional<FreedesktopTrash::RecordedItem>
FreedesktopTrash::recordedItem(const std::string& where) {
    // The last "/files/" is the one that counts, as the path of the trash may hold another.
    // "/mnt/usb/.Trash-1000/files/a.txt" splits into the folder "/mnt/usb/.Trash-1000" and, 7
    // characters on, the entry "a.txt".
    const auto filesAt = where.rfind("/files/");
    if (filesAt == std::string::npos) return std::nullopt;
    const std::string folder = where.substr(0, filesAt);
    std::string entry = where.substr(filesAt + 7);
    // The entry must be a single name directly in files/, so that it cannot lead to another folder
    // when joined to a path.
    if (entry.empty() || entry == "." || entry == ".." || entry.find('/') != std::string::npos)
        return std::nullopt;
    for (auto& dir : userTrashDirs(m_environment)) {
        // The folder must match one of the user's present trash folders as text; a path elsewhere
        // gives nullopt even if it has the same layout.
        if (dir.path != folder) continue;
        const auto text =
            platform::readSmallFile(dir.path + "/info/" + entry + std::string(kInfoSuffix));
        const auto info = text ? parseTrashInfo(*text) : std::nullopt;
        // Stays "" for an unreadable record, or for a relative path in the home trash; holds and
        // restore both take that as no match. For a mount this undoes recordedPath: "/mnt/usb" and
        // "a/b.txt" give "/mnt/usb/a/b.txt".
        std::string origin;
        if (info && dir.topdir.empty() && info->path.starts_with('/'))
            origin = info->path;
        else if (info && !dir.topdir.empty())
            origin = (dir.topdir == "/" ? "" : dir.topdir) + "/" + info->path;
        return RecordedItem{TrashedItem{std::move(dir), std::move(entry)}, std::move(origin)};
    }
    return std::nullopt;
}

bool FreedesktopTrash::holds(const std::string& where, const std::string& origin) {
    const auto recorded = recordedItem(where);
    // The test for "" keeps an empty origin argument from matching a record that could not be
    // read.
    return recorded && !recorded->origin.empty() && recorded->origin == origin && !isGone(where);
}

Restoral FreedesktopTrash::restore(const std::string& where, const std::string& origin,
                                   bool dryRun) {
    const auto recorded = recordedItem(where);
    if (!recorded || recorded->origin.empty() || recorded->origin != origin || isGone(where))
        return {RestoreOutcome::Gone, {}};
    // A slash is certain to be found: recordedItem builds an origin that starts with "/" or joins
    // one in.
    const auto slash = origin.rfind('/');
    const std::string name = origin.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") return {RestoreOutcome::Gone, {}};
    // Returns before openParents, which would create folders. Missing parents also make isGone
    // true, which fits, as a real run would make them.
    if (dryRun) return {isGone(origin) ? RestoreOutcome::Restored : RestoreOutcome::Conflict, {}};
    const UniqueFd parent = openParents(origin.substr(0, slash));
    // A file stands where a parent folder is needed, which is a conflict at the path and not a
    // failure. errno is still the one openParents left.
    if (!parent && errno == ENOTDIR) return {RestoreOutcome::Conflict, {}};
    if (!parent) return {RestoreOutcome::Failed, std::string(restoreReason(errno))};
    const UniqueFd filesFd = openFolder(recorded->item.dir.path + "/files");
    if (!filesFd) return {RestoreOutcome::Gone, {}};
    // The descriptors of both folders are used, so the rename acts on the folders checked above
    // even if their paths change meanwhile.
    if (!renameNoReplace(filesFd.get(), recorded->item.entry, parent.get(), name)) {
        if (errno == EEXIST) return {RestoreOutcome::Conflict, {}};
        if (errno == ENOENT) return {RestoreOutcome::Gone, {}};
        return {RestoreOutcome::Failed, std::string(restoreReason(errno))};
    }
    // Removed last, so a failed rename leaves a restorable pair. The result of unlink does not
    // matter to the outcome: the item is back, and emptyAll clears a record left without its item.
    const std::string infoFile =
        recorded->item.dir.path + "/info/" + recorded->item.entry + std::string(kInfoSuffix);
    ::unlink(infoFile.c_str());
    return {RestoreOutcome::Restored, {}};
}

std::optional<FreedesktopTrash::TrashedItem>
FreedesktopTrash::moveToTrash(int folderFd, const std::string& name,
                              const std::string& absolutePath) {
    // folderInfo describes the open folder itself, through the empty name and AT_EMPTY_PATH. Its
    // device decides which trash can take the item by rename.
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
    // An empty name means that the item did not move, so the nullopt below lets recycle answer
    // NotMoved.
    std::string entry = writeAndMove(folderFd, name, recordedPath(*dir, absolutePath), *dir);
    if (entry.empty()) return std::nullopt;
    return TrashedItem{*dir, std::move(entry)};
}

// A removal that stops halfway returns before the record is touched, so the remains keep their
// date and origin and can be selected again. Once the item is gone the purge counts as done, even
// if the record cannot be unlinked.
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
