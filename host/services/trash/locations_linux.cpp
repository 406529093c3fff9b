/*
 * Finds the user's trash folders and picks the one a move should use. currentTrashEnvironment
 * gathers the data folder, the user id and the mount points, and the other functions take that
 * value as an argument, so no state is shared between calls. Listing with userTrashDirs reports
 * what already stands, while trashDirForMove may create folders first. Both ways end in the same
 * lstat checks, and recordedPath then shortens an item's path to fit the trash that was chosen.
 */
#include "../../platform/linux/mount_points.h"
#include "../../platform/platform.h"
#include "locations.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace orvane::host::services {
namespace {

// File systems of the kernel's own that never hold a user's trash.
constexpr std::array<std::string_view, 21> kPseudoFileSystems = {
    "proc",    "sysfs",   "devtmpfs",    "devpts",   "cgroup",     "cgroup2", "securityfs",
    "debugfs", "tracefs", "pstore",      "bpf",      "configfs",   "fusectl", "hugetlbfs",
    "mqueue",  "autofs",  "binfmt_misc", "efivarfs", "rpc_pipefs", "nsfs",    "selinuxfs",
};

// The root is a case of its own, so that "/" and ".Trash" give "/.Trash" and not "//.Trash".
std::string joinPath(const std::string& folder, std::string_view name) {
    return (folder == "/" ? "/" : folder + "/") + std::string(name);
}

// lstat looks at the entry itself, so a link fails S_ISDIR even when it leads to a folder the user
// owns.
bool isOwnFolder(const std::string& path, uid_t uid) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == uid;
}

bool isStickyFolder(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX);
}

// EEXIST counts as success whatever stands there, even a file or a link, so a caller still has to
// check the result with isOwnFolder.
bool makeFolder(const std::string& path) {
    return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

// The byte after the prefix must be a slash: "/mnt/usb2/a" starts with "/mnt/usb" but is not under
// it.
bool isUnder(std::string_view path, std::string_view topdir) {
    if (topdir == "/") return path.starts_with('/');
    return path.starts_with(topdir) && (path.size() == topdir.size() || path[topdir.size()] == '/');
}

// The longest match wins, since mounts nest: "/mnt/usb/a" is under both "/" and "/mnt/usb", and
// the second is taken. The result is "" when no mount point matches.
std::string topdirOf(const std::string& absolutePath, const TrashEnvironment& environment) {
    std::string best;
    for (const auto& topdir : environment.topdirs)
        if (isUnder(absolutePath, topdir) && topdir.size() > best.size()) best = topdir;
    return best;
}

std::string homeTrash(const TrashEnvironment& environment) {
    return environment.dataHome + "/Trash";
}

std::vector<TrashDir> topdirTrashDirs(const std::string& topdir, uid_t uid) {
    std::vector<TrashDir> dirs;
    const std::string shared = joinPath(topdir, ".Trash");
    const std::string ownName = std::to_string(uid);
    if (isStickyFolder(shared) && isOwnFolder(shared + "/" + ownName, uid))
        dirs.push_back({shared + "/" + ownName, topdir});
    const std::string own = joinPath(topdir, ".Trash-" + ownName);
    if (isOwnFolder(own, uid)) dirs.push_back({own, topdir});
    return dirs;
}

std::optional<TrashDir> prepared(TrashDir dir, uid_t uid) {
    // The results are ignored because the ownership checks below decide, for new and for existing
    // folders alike.
    makeFolder(dir.path + "/files");
    makeFolder(dir.path + "/info");
    if (isOwnFolder(dir.path, uid) && isOwnFolder(dir.path + "/files", uid) &&
        isOwnFolder(dir.path + "/info", uid))
        return dir;
    return std::nullopt;
}

std::optional<TrashDir> topdirTrashForMove(const std::string& topdir, uid_t uid) {
    const std::string shared = joinPath(topdir, ".Trash");
    // When the shared folder is missing, not sticky or gives no usable subfolder, control falls
    // through to the user's own .Trash-$uid.
    if (isStickyFolder(shared)) {
        const std::string mine = shared + "/" + std::to_string(uid);
        makeFolder(mine);
        if (auto dir = prepared({mine, topdir}, uid)) return dir;
    }
    const std::string own = joinPath(topdir, ".Trash-" + std::to_string(uid));
    makeFolder(own);
    return prepared({own, topdir}, uid);
}

} // namespace

TrashEnvironment currentTrashEnvironment() {
    TrashEnvironment environment;
    const std::string dataHome = platform::envVar("XDG_DATA_HOME");
    const std::string profile = platform::profileFolder();
    // A relative value is passed over. With no profile folder either, dataHome stays "", which
    // later calls take as having no home trash.
    if (dataHome.starts_with('/'))
        environment.dataHome = dataHome;
    else if (!profile.empty())
        environment.dataHome = profile + "/.local/share";
    environment.uid = ::geteuid();
    for (auto& mount : platform::readMountPoints()) {
        const bool pseudo = std::find(kPseudoFileSystems.begin(), kPseudoFileSystems.end(),
                                      mount.fsType) != kPseudoFileSystems.end();
        // A path mounted over more than once is kept once; otherwise its trash would be listed,
        // and its bytes counted, twice.
        const bool known = std::find(environment.topdirs.begin(), environment.topdirs.end(),
                                     mount.path) != environment.topdirs.end();
        if (!pseudo && !known) environment.topdirs.push_back(std::move(mount.path));
    }
    return environment;
}

std::vector<TrashDir> userTrashDirs(const TrashEnvironment& environment) {
    std::vector<TrashDir> dirs;
    if (!environment.dataHome.empty() && isOwnFolder(homeTrash(environment), environment.uid))
        dirs.push_back({homeTrash(environment), ""});
    for (const auto& topdir : environment.topdirs)
        for (auto& dir : topdirTrashDirs(topdir, environment.uid))
            dirs.push_back(std::move(dir));
    return dirs;
}

std::optional<TrashDir> trashDirForMove(const std::string& absolutePath, dev_t parentDevice,
                                        const TrashEnvironment& environment) {
    if (!environment.dataHome.empty()) {
        // The folder has to exist before stat can tell its device.
        platform::makeFolders(environment.dataHome);
        struct stat data {};
        // Items reach the trash by rename, which cannot cross file systems, so the home trash
        // serves just the items on its own device.
        if (::stat(environment.dataHome.c_str(), &data) == 0 && data.st_dev == parentDevice) {
            makeFolder(homeTrash(environment));
            // On this device the answer is final: a home trash that cannot be used gives nullopt,
            // without a try at a mount's trash.
            return prepared({homeTrash(environment), ""}, environment.uid);
        }
    }
    const std::string topdir = topdirOf(absolutePath, environment);
    if (topdir.empty()) return std::nullopt;
    return topdirTrashForMove(topdir, environment.uid);
}

std::string recordedPath(const TrashDir& dir, const std::string& absolutePath) {
    if (dir.topdir.empty()) return absolutePath;
    // Expects a path below topdir, and skips the slash after it: for "/mnt/usb" and
    // "/mnt/usb/a/b.txt" it cuts 9 characters and leaves "a/b.txt". For "/" just the leading slash
    // goes.
    return absolutePath.substr(dir.topdir == "/" ? 1 : dir.topdir.size() + 1);
}

} // namespace orvane::host::services
