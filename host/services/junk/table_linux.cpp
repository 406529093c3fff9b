/*
 * Builds the Linux junk table from one set of base folders. currentXdgJunkBases gathers the
 * environment, the clock and the user id, and xdgJunkTable turns them into categories in the order
 * the scan reports them. Browser profiles and Flatpak apps are listed while the table is built.
 * The journal, rotated logs, snap revisions and unused runtimes are looked up only when the scan
 * calls their collect function, which holds its own copy of the bases.
 */
#include "table_linux.h"

#include "../../platform/linux/child_process.h"
#include "../../platform/linux/xdg_dirs.h"
#include "../../platform/platform.h"
#include "age_rules.h"
#include "flatpak_unused_linux.h"
#include "junk_fs.h"
#include "system_junk_linux.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>

namespace orvane::host::services {
namespace {

// Sockets and lock files of the X server and its peers, and systemd's
// per-service temp folders: in use while the system runs.
bool isSessionTempName(std::string_view name) {
    constexpr std::array<std::string_view, 4> kSessionFolders = {".X11-unix", ".ICE-unix",
                                                                 ".XIM-unix", ".font-unix"};
    return std::find(kSessionFolders.begin(), kSessionFolders.end(), name) !=
               kSessionFolders.end() ||
           (name.starts_with(".X") && name.ends_with("-lock")) ||
           name.starts_with("systemd-private-");
}

// Models and portals that cost hours to fetch again, or are a FUSE mount.
bool isKeptCacheName(std::string_view name) {
    // Matches whole names directly inside the cache folder, the only level at which userCache
    // asks.
    return name == "doc" || name == "huggingface" || name == "torch";
}

// Roots are made by appending tails that begin with a slash, so a base must not end in one. "/"
// alone is left as it is, and an empty path stays empty.
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string baseOr(std::string_view variable, const std::string& fallback) {
    const std::string value = platform::envVar(variable);
    // An empty or relative value gives way to the fallback, since a root must not depend on the
    // folder the program was started in.
    return withoutTrailingSlashes(value.starts_with('/') ? value : fallback);
}

// Joins by plain concatenation, so each tail must bring its own leading slash.
std::vector<std::string> under(const std::string& base, std::initializer_list<const char*> tails) {
    std::vector<std::string> roots;
    for (const char* tail : tails)
        roots.push_back(base + tail);
    return roots;
}

void append(std::vector<std::string>& roots, std::vector<std::string> more) {
    roots.insert(roots.end(), more.begin(), more.end());
}

// Several of these lie directly inside the cache folder that userCache expands. The overlap rule
// then leaves them to this category: "pip" is listed here and not there.
std::vector<std::string> developerRoots(const XdgJunkBases& b) {
    return {b.home + "/.npm/_cacache",     b.cacheHome + "/pip",
            b.cacheHome + "/go-build",     b.cacheHome + "/yarn",
            b.dataHome + "/pnpm/store",    b.home + "/.cargo/registry/cache",
            b.home + "/.gradle/caches",    b.dataHome + "/NuGet/v3-cache",
            b.home + "/.pub-cache/hosted", b.cacheHome + "/JetBrains",
            b.cacheHome + "/composer"};
}

// Caches only: cookies, history and passwords are the user's data.
std::vector<std::string> browserRoots(const XdgJunkBases& b) {
    std::vector<std::string> roots;
    for (const char* browser : {"/google-chrome", "/chromium", "/BraveSoftware/Brave-Browser",
                                "/microsoft-edge", "/vivaldi"})
        append(roots, under(b.cacheHome + browser, {"/Default/Cache", "/Default/Code Cache"}));
    // These browsers also keep caches in the config folder, right beside the user's own data, so
    // the tails must name single cache folders and never the profile folder.
    for (const char* browser :
         {"/google-chrome", "/chromium", "/BraveSoftware/Brave-Browser", "/microsoft-edge"})
        append(roots, under(b.configHome + browser,
                            {"/Default/GPUCache", "/Default/Service Worker/CacheStorage"}));
    roots.push_back(b.cacheHome + "/opera/Cache");
    const std::string firefox = b.cacheHome + "/mozilla/firefox";
    // Profile folders have no fixed names, so each child of the folder gives a root, whether or
    // not it holds a "cache2".
    for (const auto& profile : childNames(firefox))
        roots.push_back(childPath(firefox, profile) + "/cache2");
    return roots;
}

// The apps are listed when the table is built, so an app that appears later is seen only by the
// next table.
std::vector<std::string> flatpakCacheRoots(const XdgJunkBases& b) {
    std::vector<std::string> roots;
    const std::string apps = b.home + "/.var/app";
    for (const auto& app : childNames(apps))
        roots.push_back(childPath(apps, app) + "/cache");
    return roots;
}

FileRecord systemItem(std::string path, std::string name, std::int64_t size, bool isDir) {
    return {std::move(path), std::move(name), size, isDir, 0, ""};
}

std::vector<FileRecord> journalItems(const XdgJunkBases& b) {
    // Uses the same kept span as cleanJournal, so the size offered is measured by the rule that
    // the cleaning applies.
    const std::int64_t bytes = vacuumableJournalBytes(b.journalFolders, b.now, kJournalKeptSeconds);
    // An empty folder list adds up to 0 and leaves here, so front() below has an element to
    // return.
    if (bytes <= 0) return {};
    return {systemItem(std::string(kJournalPath), b.journalFolders.front(), bytes, true)};
}

std::vector<FileRecord> rotatedLogItems(const XdgJunkBases& b) {
    std::vector<FileRecord> items;
    for (auto& path : rotatedLogFiles(b.logFolder)) {
        // The flag is never set: collect takes no arguments, so each file is measured to the end.
        const std::atomic<bool> never{false};
        const std::int64_t size = platform::pathSize(path, never);
        // The extra 1 skips the slash: below "/var/log", the path "/var/log/apt/history.log.1.gz"
        // is shown as "apt/history.log.1.gz". This relies on logFolder having no trailing slash,
        // and it must come before path is moved from.
        std::string name = path.substr(b.logFolder.size() + 1);
        if (size > 0) items.push_back(systemItem(std::move(path), std::move(name), size, false));
    }
    return items;
}

std::vector<FileRecord> snapRevisionItems(const XdgJunkBases& b) {
    const auto listing = platform::runAndCapture(b.snapListing);
    std::vector<FileRecord> items;
    // A listing that failed gives an empty category and not an error for the whole scan.
    if (listing.exitCode != 0) return items;
    for (const auto& snap : parseDisabledSnaps(listing.standardOutput)) {
        const std::atomic<bool> never{false};
        const std::int64_t size = platform::pathSize(snapFileOf(b.snapsFolder, snap), never);
        // Must keep the form that runSystemCleaner splits again, such as "snap:core20:1234".
        // Unlike a rotated log, a revision is listed even when its file measures 0 bytes.
        std::string path = std::string(kSnapRevisionPrefix) + snap.name + ":" + snap.revision;
        items.push_back(systemItem(std::move(path), snap.name + " " + snap.revision, size, false));
    }
    return items;
}

// All unused runtimes of one installation make a single item, because its path names only the
// installation. Their refs are joined with ", " as the name the user sees. The refs decide whether
// there is an item, not the bytes.
std::vector<FileRecord> flatpakUnusedItems(const FlatpakInstallation& installation) {
    const UnusedRuntimes unused = findUnusedRuntimes(installation);
    if (unused.refs.empty()) return {};
    std::string names;
    for (const auto& ref : unused.refs)
        names += (names.empty() ? "" : ", ") + ref;
    std::string path =
        std::string(kFlatpakUnusedPrefix) + (installation.system ? "system" : "user");
    return {systemItem(std::move(path), std::move(names), unused.bytes, true)};
}

// Members not set here keep their defaults: no admits rule, no collect function and needsAdmin
// false. Callers add those afterwards.
JunkCategory category(std::string id, ListingMode mode, std::vector<std::string> roots) {
    JunkCategory result;
    result.id = std::move(id);
    result.mode = mode;
    result.roots = std::move(roots);
    return result;
}

void appendSystemCategories(const XdgJunkBases& b, std::vector<JunkCategory>& categories) {
    JunkCategory journal = category("journal", ListingMode::Collected, {std::string(kJournalPath)});
    // Captures the bases by value, as the other collect functions do: systemJunkTable passes a
    // temporary that is gone by the time the scan calls them.
    journal.collect = [b] { return journalItems(b); };
    JunkCategory rotated = category("rotatedLogs", ListingMode::Collected, {b.logFolder});
    rotated.collect = [b] { return rotatedLogItems(b); };
    JunkCategory snaps = category("snapRevisions", ListingMode::Collected, {});
    snaps.collect = [b] { return snapRevisionItems(b); };
    // The user's runtimes are the user's to remove; as root `--user` would
    // mean root's own installation.
    JunkCategory userRuntimes = category("flatpakUnused", ListingMode::Collected, {});
    userRuntimes.collect = [b] {
        return flatpakUnusedItems({false, b.flatpakUserFolder, b.flatpak});
    };
    JunkCategory systemRuntimes = category("flatpakUnusedSystem", ListingMode::Collected, {});
    systemRuntimes.collect = [b] {
        return flatpakUnusedItems({true, b.flatpakSystemFolder, b.flatpak});
    };
    // Has to run before the moves below, which take the contents of these locals. Running as root
    // clears the flag.
    for (JunkCategory* adminOnly : {&journal, &rotated, &snaps, &systemRuntimes})
        adminOnly->needsAdmin = !b.runsAsRoot;
    categories.push_back(std::move(journal));
    categories.push_back(std::move(rotated));
    categories.push_back(category("flatpakCache", ListingMode::Whole, flatpakCacheRoots(b)));
    categories.push_back(std::move(snaps));
    categories.push_back(std::move(userRuntimes));
    categories.push_back(std::move(systemRuntimes));
}

} // namespace

bool isStaleOwnTempEntry(const std::string& path, std::int64_t now, std::int64_t days) {
    struct stat info {};
    // lstat judges a link itself and not its target. An entry that cannot be read, or that belongs
    // to another user, as is common in a shared temp folder, is not offered.
    if (::lstat(path.c_str(), &info) != 0 || info.st_uid != ::geteuid()) return false;
    // A socket or pipe can serve a running program for weeks without its times changing, so age
    // says nothing about whether it is in use.
    if (S_ISSOCK(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode) ||
        S_ISBLK(info.st_mode))
        return false;
    // The change time counts too, because unpacking an archive can give a new file an old
    // modification time.
    std::int64_t youngest = std::max(info.st_mtim.tv_sec, info.st_ctim.tv_sec);
    // A folder's access time is left out because merely listing the folder, as a scan does, can
    // renew it.
    if (!S_ISDIR(info.st_mode)) youngest = std::max<std::int64_t>(youngest, info.st_atim.tv_sec);
    // An entry whose latest time lies exactly the given number of days back already counts as
    // stale.
    return now - youngest >= days * kSecondsPerDay;
}

XdgJunkBases currentXdgJunkBases(const JunkAges& ages) {
    XdgJunkBases bases;
    // Comes first because the fallbacks below are built on it, as flatpakUserFolder is on
    // dataHome. Members not set here, such as varTemp and logFolder, keep the defaults of
    // XdgJunkBases.
    bases.home = withoutTrailingSlashes(platform::profileFolder());
    bases.cacheHome = baseOr("XDG_CACHE_HOME", bases.home + "/.cache");
    bases.configHome = baseOr("XDG_CONFIG_HOME", bases.home + "/.config");
    bases.dataHome = baseOr("XDG_DATA_HOME", bases.home + "/.local/share");
    bases.tempDir = baseOr("TMPDIR", "/tmp");
    bases.flatpakUserFolder = bases.dataHome + "/flatpak";
    bases.downloads = platform::xdgDownloadDir(bases.home);
    // Read once, so that every age in the table is measured from the same moment.
    bases.now = static_cast<std::int64_t>(std::time(nullptr));
    bases.runsAsRoot = ::geteuid() == 0;
    bases.ages = ages;
    return bases;
}

JunkTable xdgJunkTable(const XdgJunkBases& b) {
    JunkTable table;
    table.profile = b.home;
    auto& categories = table.categories;
    categories.push_back(category("temp", ListingMode::Expand, {b.tempDir, b.varTemp}));
    // back() is the category just added, so each admits rule must directly follow its push_back.
    // The name is tested first, which spares the lstat for session files.
    categories.back().admits = [now = b.now, days = b.ages.tempDays](const std::string& path,
                                                                     std::string_view name) {
        return !isSessionTempName(name) && isStaleOwnTempEntry(path, now, days);
    };
    categories.push_back(category("userCache", ListingMode::Expand, {b.cacheHome}));
    categories.back().admits = [](const std::string&, std::string_view name) {
        return !isKeptCacheName(name);
    };
    // The two .xsession-errors roots are files and not folders, so each can only be offered as an
    // item itself, under the same admits rule as a child.
    categories.push_back(category(
        "userLogs", ListingMode::Expand,
        {b.dataHome + "/xorg", b.home + "/.xsession-errors", b.home + "/.xsession-errors.old"}));
    categories.back().admits = unmodifiedFor(b.ages.tempDays, b.now);
    std::vector<std::string> packageCaches{b.aptArchives};
    append(packageCaches, b.otherPackageCaches);
    JunkCategory systemCache = category("systemCache", ListingMode::Expand, packageCaches);
    systemCache.needsAdmin = !b.runsAsRoot;
    categories.push_back(std::move(systemCache));
    categories.push_back(category("trash", ListingMode::Trash, {"recycle:"}));
    categories.push_back(category("developer", ListingMode::Whole, developerRoots(b)));
    categories.push_back(category("browsers", ListingMode::Whole, browserRoots(b)));
    categories.push_back(category("crashReports", ListingMode::Expand, b.crashFolders));
    std::vector<std::string> thumbnails =
        under(b.cacheHome + "/thumbnails", {"/normal", "/large", "/x-large", "/xx-large", "/fail"});
    thumbnails.push_back(b.home + "/.thumbnails");
    categories.push_back(category("thumbnails", ListingMode::Whole, std::move(thumbnails)));
    // Has no roots on Linux, but stays in its place because the first ten ids are the same on
    // every platform.
    categories.push_back(category("windowsOld", ListingMode::Whole, {}));
    appendSystemCategories(b, categories);
    categories.push_back(oldDownloadsCategory(b.downloads, b.home, b.ages, b.now));
    table.binDeletedBefore = binCutoff(b.ages, b.now);
    return table;
}

JunkTable systemJunkTable(const JunkAges& ages) {
    return xdgJunkTable(currentXdgJunkBases(ages));
}

} // namespace orvane::host::services
