#pragma once

// The junk that the system's own keepers make: the systemd journal, the
// logs logrotate has rotated, and the revisions snapd keeps disabled. The
// rules that find it are here; cleaning goes through the keepers' own tools
// (system_cleaners.h), never a file walk of ours, except for rotated logs,
// which are plain files.

#include "system_cleaners.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::host::services {

// The pseudo-path of the journal's junk item, and the prefix of a snap
// revision's ("snap:NAME:REVISION").
inline constexpr std::string_view kJournalPath = "journal:";
inline constexpr std::string_view kSnapRevisionPrefix = "snap:";

// How long the journal keeps its entries when cleaned (journalctl
// --vacuum-time), in seconds.
inline constexpr std::int64_t kJournalKeptSeconds = 7 * 24 * 60 * 60;

// The bytes that `journalctl --vacuum-time` removes from these journal
// folders (and the machine folders directly inside them): archived files
// (NAME@SEQNUMID-SEQNUM-REALTIME.journal, the time of their first entry in
// hex microseconds) and corrupt ones put aside (NAME@REALTIME-RANDOM
// .journal~), older than keptSeconds before now, taken in journald's order
// up to the first that is younger. Active files never count.
std::int64_t vacuumableJournalBytes(const std::vector<std::string>& journalFolders,
                                    std::int64_t now, std::int64_t keptSeconds);

// A name logrotate gives a log it has rotated away: *.gz, *.xz, *.bz2,
// *.zst, *.1 to *.9 (a live log never ends so), *.old.
bool isRotatedLogName(std::string_view name);

// The rotated logs below a folder, its subfolders included but never
// through a link, into another file system or into the journal's folder.
std::vector<std::string> rotatedLogFiles(const std::string& folder);

struct SnapRevision {
    std::string name;
    std::string revision;
};

// The revisions `snap list --all` marks disabled: kept by snapd for a
// rollback, taking a whole snap file each.
std::vector<SnapRevision> parseDisabledSnaps(std::string_view listing);

// Names snap can hold and revisions (digits) that can reach snap as
// arguments.
bool isSnapName(std::string_view name);
bool isSnapRevision(std::string_view revision);

struct JournalSetup {
    std::vector<std::string> folders{"/var/log/journal", "/run/log/journal"};
    // journalctl --directory (a test's journal); "" for the system's.
    std::string directory;
};

// `journalctl --vacuum-time` with the kept span; freed is what the
// measure above says went.
CleanerOutcome cleanJournal(const JournalSetup& setup, std::int64_t now);

// Where snapd keeps a revision's snap file, below its folder of snaps.
inline constexpr std::string_view kSnapsFolder = "/var/lib/snapd/snaps";
std::string snapFileOf(std::string_view snapsFolder, const SnapRevision& snap);

// `snap remove --revision`; freed is the snap file's size once it is gone.
CleanerOutcome removeSnapRevision(const SnapRevision& snap, const std::string& snapFile);

} // namespace orvane::host::services
