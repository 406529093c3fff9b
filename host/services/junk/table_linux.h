#pragma once

// The junk table on Linux: the same ids and order as on Windows, with the
// XDG folders and the system's temp, package-cache and crash folders as
// roots. The table is built from these bases, so that every root can be a
// folder of a test.

#include "system_junk_linux.h"
#include "table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::host::services {

struct XdgJunkBases {
    std::string home;       // $HOME
    std::string cacheHome;  // $XDG_CACHE_HOME, else ~/.cache
    std::string configHome; // $XDG_CONFIG_HOME, else ~/.config
    std::string dataHome;   // $XDG_DATA_HOME, else ~/.local/share
    std::string tempDir;    // $TMPDIR, else /tmp
    std::string downloads;  // XDG_DOWNLOAD_DIR of user-dirs.dirs, else ~/Downloads
    std::string varTemp = "/var/tmp";
    std::string aptArchives = "/var/cache/apt/archives";
    // The other package managers' download caches; those that exist count.
    std::vector<std::string> otherPackageCaches = {"/var/cache/dnf", "/var/cache/zypp/packages",
                                                   "/var/cache/pacman/pkg"};
    std::vector<std::string> journalFolders = {"/var/log/journal", "/run/log/journal"};
    std::string logFolder = "/var/log";
    // What lists snapd's revisions (its output as `snap list --all` prints
    // it), and where the snap files lie.
    std::vector<std::string> snapListing = {"snap", "list", "--all"};
    std::string snapsFolder{kSnapsFolder};
    // What runs flatpak, and where its two installations keep runtimes.
    std::vector<std::string> flatpak = {"flatpak"};
    std::string flatpakUserFolder; // $XDG_DATA_HOME/flatpak
    std::string flatpakSystemFolder = "/var/lib/flatpak";
    std::vector<std::string> crashFolders = {"/var/crash", "/var/lib/systemd/coredump"};
    // The effective user is root, who alone may remove downloaded packages.
    bool runsAsRoot = false;
    // Seconds since 1970, and how old temp entries, logs, bin items and
    // downloads must be before it to be offered.
    std::int64_t now = 0;
    JunkAges ages;
};

// After the ten shared categories, Linux adds the system's own: "journal"
// (the systemd journal beyond a week, one item "journal:"), "rotatedLogs"
// (what logrotate rotated away under /var/log), "flatpakCache" (each Flatpak
// app's cache, ~/.var/app/ID/cache) and "snapRevisions" (the disabled snap
// revisions, "snap:NAME:REVISION"), then "flatpakUnused" and
// "flatpakUnusedSystem" (the runtimes no app uses, in the user's and the
// system's installation: flatpak_unused_linux.h). All but the Flatpak caches
// and the user's runtimes need root.
// Then "oldDownloads" (age_rules.h).

// From the environment; an unset, empty or relative XDG value takes its
// default, and trailing slashes are dropped.
XdgJunkBases currentXdgJunkBases(const JunkAges& ages = JunkAges());

JunkTable xdgJunkTable(const XdgJunkBases& bases);

// The temp rule: an entry the user owns, that is no socket, FIFO or device,
// and whose times are all `days` days or more before now. A folder's access
// time is left out: listing it (as every scan does) moves that time.
bool isStaleOwnTempEntry(const std::string& path, std::int64_t now, std::int64_t days);

} // namespace orvane::host::services
