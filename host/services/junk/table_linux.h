#pragma once

// The junk table on Linux: the same ids and order as on Windows, with the
// XDG folders and the system's temp, package-cache and crash folders as
// roots. The table is built from these bases, so that every root can be a
// folder of a test.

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
    std::string varTemp = "/var/tmp";
    std::string aptArchives = "/var/cache/apt/archives";
    std::vector<std::string> crashFolders = {"/var/crash", "/var/lib/systemd/coredump"};
    // The effective user is root, who alone may remove downloaded packages.
    bool runsAsRoot = false;
    // Seconds since 1970: temp entries untouched for a day before this are
    // junk.
    std::int64_t now = 0;
};

// From the environment; an unset, empty or relative XDG value takes its
// default, and trailing slashes are dropped.
XdgJunkBases currentXdgJunkBases();

JunkTable xdgJunkTable(const XdgJunkBases& bases);

// The temp rule: an entry the user owns, that is no socket, FIFO or device,
// and whose times are all a day or more before now. A folder's access time
// is left out: listing it (as every scan does) moves that time.
bool isStaleOwnTempEntry(const std::string& path, std::int64_t now);

} // namespace orvane::host::services
