/*
 * Measures and cleans what journald, logrotate and snapd leave behind. The measuring half works
 * from file names and lstat alone, and parseDisabledSnaps reads a listing its caller has already
 * fetched. The cleaning half runs journalctl or snap and then looks at the disk again, so the
 * freed bytes never come from a tool's output. Nothing is kept between calls.
 */
#include "system_junk_linux.h"

#include "../../platform/linux/child_process.h"
#include "junk_fs.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>

namespace orvane::host::services {
namespace {

constexpr std::string_view kArchivedSuffix = ".journal";
constexpr std::string_view kCorruptSuffix = ".journal~";
constexpr std::int64_t kMicroseconds = 1000000;

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// A file journalctl's vacuum may remove, as journald names them: an
// archived one (NAME@SEQNUMID-SEQNUM-REALTIME.journal) with its sequence (id
// and number) and the time of its first entry (hex microseconds), or a
// corrupt one put aside (NAME@REALTIME-RANDOM.journal~).
struct JournalFile {
    // Stays false for a corrupt file, whose name has no sequence; such a file is ordered by time.
    bool sequenced = false;
    // Views the characters of name below, so the two must travel together. An archived name has at
    // least 75 characters, too many for a string's inline buffer, so moving the struct hands over
    // the heap buffer and the view with it. A copy would still view its source's name.
    std::string_view sequenceId;
    std::uint64_t sequence = 0;
    std::int64_t time = 0; // seconds
    std::string name;
    std::int64_t bytes = 0;
};

// Callers pass digits that hasHexTail has checked, 16 at most, which just fill 64 bits, so the
// conversion's error result is not looked at.
std::uint64_t hexValue(std::string_view digits) {
    std::uint64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value;
}

// Positions count from the '@' at 0, and length includes it. With length 34 and a dash at 17, the
// tail is '@', 16 digits, '-' and 16 digits. What stands before the '@' is not checked.
bool hasHexTail(std::string_view name, size_t length, std::initializer_list<size_t> dashes) {
    if (name.size() < length) return false;
    const std::string_view tail = name.substr(name.size() - length);
    if (tail[0] != '@') return false;
    for (size_t i = 1; i < length; ++i) {
        const bool dash = std::find(dashes.begin(), dashes.end(), i) != dashes.end();
        if (dash ? tail[i] != '-' : !isHexDigit(tail[i])) return false;
    }
    return true;
}

// False for an active file or a name of another shape, which journald
// leaves alone.
bool readVacuumableName(std::string_view name, JournalFile& file) {
    // The '@' is at 0, the sequence id at 1 to 32, the number at 34 to 49 and the time at 51 to
    // 66, with dashes at 33 and 50: 67 characters.
    constexpr size_t kArchivedTail = 1 + 32 + 1 + 16 + 1 + 16;
    constexpr size_t kCorruptTail = 1 + 16 + 1 + 16;
    if (name.ends_with(kArchivedSuffix)) {
        name.remove_suffix(kArchivedSuffix.size());
        if (!hasHexTail(name, kArchivedTail, {33, 50})) return false;
        const std::string_view tail = name.substr(name.size() - kArchivedTail);
        file.sequenced = true;
        file.sequenceId = tail.substr(1, 32);
        file.sequence = hexValue(tail.substr(34, 16));
        // Dividing before the cast keeps even the largest 64-bit value within the signed range.
        // "0000000005f5e100" is 100000000 microseconds, so 100 seconds.
        file.time = static_cast<std::int64_t>(hexValue(tail.substr(51)) / kMicroseconds);
        return true;
    }
    if (!name.ends_with(kCorruptSuffix)) return false;
    name.remove_suffix(kCorruptSuffix.size());
    if (!hasHexTail(name, kCorruptTail, {17})) return false;
    const std::string_view tail = name.substr(name.size() - kCorruptTail);
    file.time = static_cast<std::int64_t>(hexValue(tail.substr(1, 16)) / kMicroseconds);
    return true;
}

// journald's own order: by sequence within one sequence id, else by time.
bool vacuumsBefore(const JournalFile& a, const JournalFile& b) {
    if (a.sequenced && b.sequenced && a.sequenceId == b.sequenceId) return a.sequence < b.sequence;
    if (a.time != b.time) return a.time < b.time;
    return a.name < b.name;
}

struct FileFacts {
    bool regular = false;
    std::int64_t bytes = 0;
};

// Anything but a regular file, a link or a missing path included, gives false and 0 bytes, so a
// caller may use bytes without testing first.
FileFacts factsOf(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    // st_blocks counts units of 512 bytes whatever the file system's block size, so this is the
    // space taken on disk and not the file's length: 8 blocks are 4096 bytes.
    return {true, static_cast<std::int64_t>(info.st_blocks) * 512};
}

// The vacuum goes through the files in journald's order and stops at the
// first one that is young enough to keep.
std::int64_t vacuumableIn(const std::string& folder, std::int64_t cutoff) {
    std::vector<JournalFile> files;
    for (const auto& name : childNames(folder)) {
        const FileFacts facts = factsOf(childPath(folder, name));
        if (!facts.regular) continue;
        JournalFile file;
        file.name = name;
        file.bytes = facts.bytes;
        // Parses file.name and not the loop's name, because sequenceId keeps a view of the string
        // it was read from.
        if (readVacuumableName(file.name, file)) files.push_back(std::move(file));
    }
    std::sort(files.begin(), files.end(), vacuumsBefore);
    std::int64_t bytes = 0;
    for (const auto& file : files) {
        // Stops instead of skipping: with a cutoff of 1000 and times of 900, 1100 and 950 in
        // sequence order, only the first file counts. A time equal to the cutoff also stops the
        // walk.
        if (file.time >= cutoff) break;
        bytes += file.bytes;
    }
    return bytes;
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isFolderOnDevice(const std::string& path, dev_t device) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_dev == device;
}

void collectRotated(const std::string& folder, dev_t device, std::vector<std::string>& found) {
    std::vector<std::string> subfolders;
    for (const auto& name : childNames(folder)) {
        const std::string path = childPath(folder, name);
        // A folder on another device falls through to the file branch, where it is dropped for not
        // being a regular file.
        if (isFolderOnDevice(path, device)) {
            if (name != "journal") subfolders.push_back(path);
        } else if (isRotatedLogName(name) && factsOf(path).regular) {
            found.push_back(path);
        }
    }
    // The listing is finished before going deeper.
    for (const auto& subfolder : subfolders)
        collectRotated(subfolder, device, found);
}

} // namespace

std::int64_t vacuumableJournalBytes(const std::vector<std::string>& journalFolders,
                                    std::int64_t now, std::int64_t keptSeconds) {
    // With now at 1000000 and 604800 seconds kept, the cutoff is 395200: a file that began at
    // 395199 counts, one that began at 395200 does not.
    const std::int64_t cutoff = now - keptSeconds;
    std::int64_t bytes = 0;
    for (const auto& folder : journalFolders) {
        bytes += vacuumableIn(folder, cutoff);
        for (const auto& machine : childNames(folder)) {
            const std::string path = childPath(folder, machine);
            if (isFolder(path)) bytes += vacuumableIn(path, cutoff);
        }
    }
    return bytes;
}

// A suffix alone is no rotated log, so ".gz" and ".1" are refused. The digit rule wants exactly
// one character after the last dot: "syslog.1" passes and "syslog.10" does not, while
// "syslog.10.gz" passes by its suffix.
bool isRotatedLogName(std::string_view name) {
    for (const std::string_view suffix : {".gz", ".xz", ".bz2", ".zst", ".old"})
        if (name.size() > suffix.size() && name.ends_with(suffix)) return true;
    const size_t dot = name.rfind('.');
    return dot != std::string_view::npos && dot > 0 && dot + 2 == name.size() &&
           name[dot + 1] >= '1' && name[dot + 1] <= '9';
}

// The device of the starting folder is the one the whole walk must stay on. A starting folder that
// is missing or is itself a link gives an empty list.
std::vector<std::string> rotatedLogFiles(const std::string& folder) {
    struct stat info {};
    std::vector<std::string> found;
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return found;
    collectRotated(folder, info.st_dev, found);
    return found;
}

std::vector<SnapRevision> parseDisabledSnaps(std::string_view listing) {
    std::vector<SnapRevision> disabled;
    std::istringstream lines{std::string(listing)};
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string word; words >> word;)
            fields.push_back(word);
        // Name Version Rev Tracking Publisher Notes: the notes are a
        // comma-separated list.
        if (fields.size() < 6 || !isSnapName(fields[0]) || !isSnapRevision(fields[2])) continue;
        // Each note is compared whole. The row "foo 1.2 34 latest/stable bar base,disabled" gives
        // the name "foo" and the revision "34".
        std::istringstream notes(fields[5]);
        for (std::string note; std::getline(notes, note, ',');)
            if (note == "disabled") disabled.push_back({fields[0], fields[2]});
    }
    return disabled;
}

// A leading '-' is refused because removeSnapRevision passes the name as a bare argument, which
// snap would then read as an option.
bool isSnapName(std::string_view name) {
    return !name.empty() && name.front() != '-' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
           });
}

// Digits only, so a revision such as "x1" is passed over.
bool isSnapRevision(std::string_view revision) {
    return !revision.empty() && std::all_of(revision.begin(), revision.end(),
                                            [](char c) { return c >= '0' && c <= '9'; });
}

CleanerOutcome cleanJournal(const JournalSetup& setup, std::int64_t now) {
    // Both measurements use the same now, so the difference shows what went and not a cutoff that
    // moved while the tool ran.
    const std::int64_t before = vacuumableJournalBytes(setup.folders, now, kJournalKeptSeconds);
    std::vector<std::string> argv{"journalctl"};
    // This steers only the tool; the measuring reads setup.folders, so both must name the same
    // journal.
    if (!setup.directory.empty()) argv.push_back("--directory=" + setup.directory);
    argv.push_back("--vacuum-time=" + std::to_string(kJournalKeptSeconds) + "s");
    const bool ran = platform::runAndCapture(argv).exitCode == 0;
    const std::int64_t after = vacuumableJournalBytes(setup.folders, now, kJournalKeptSeconds);
    // Files archived in the meantime can make the second figure larger, hence the floor of 0. What
    // went is reported even when the tool failed.
    return {ran, std::max<std::int64_t>(before - after, 0)};
}

std::string snapFileOf(std::string_view snapsFolder, const SnapRevision& snap) {
    return std::string(snapsFolder) + "/" + snap.name + "_" + snap.revision + ".snap";
}

CleanerOutcome removeSnapRevision(const SnapRevision& snap, const std::string& snapFile) {
    // Checked again here because the name and revision may come from a split path and not from
    // parseDisabledSnaps.
    if (!isSnapName(snap.name) || !isSnapRevision(snap.revision)) return {};
    // The size has to be read before the removal, since afterwards there is no file to measure.
    const std::int64_t bytes = factsOf(snapFile).bytes;
    const bool ran =
        platform::runAndCapture({"snap", "remove", "--revision=" + snap.revision, snap.name})
            .exitCode == 0;
    return {ran, ran && !factsOf(snapFile).regular ? bytes : 0};
}

} // namespace orvane::host::services
