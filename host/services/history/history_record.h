#pragma once

// One line of the deletion history: what became of one path of one request.
// The history is an append-only text file, one record a line:
//
//   1 TAB run TAB time TAB tool TAB outcome TAB bytes TAB path TAB where TAB origin TAB reason TAB
//   . LF
//
// "1" is the format's version, "." closes a whole record: a line cut short
// by a crash lacks it and is skipped, never guessed at. In the text fields a
// backslash, a tab, a line feed and a carriage return are written \\, \t, \n
// and \r; every other byte stays as it is (on Linux a path's bytes need not
// be UTF-8). Platform-neutral, so that the format is tested everywhere.
//
// The names below are part of the channel's contract: the history methods
// (host/method_table.cpp) answer with them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::host::services {

namespace history_tool {
inline constexpr std::string_view kJunk = "junk";
inline constexpr std::string_view kLarge = "large";
inline constexpr std::string_view kDupes = "dupes";
inline constexpr std::string_view kDisk = "disk";
inline constexpr std::string_view kLeftovers = "leftovers";
inline constexpr std::string_view kCli = "cli";
// A caller that named no tool, or one not listed here.
inline constexpr std::string_view kOther = "other";
inline constexpr std::array kAll{kJunk, kLarge, kDupes, kDisk, kLeftovers, kCli, kOther};
} // namespace history_tool

namespace history_outcome {
inline constexpr std::string_view kRemoved = "removed";   // gone from the disk
inline constexpr std::string_view kInTrash = "inTrash";   // in the bin, at `where`
inline constexpr std::string_view kFailed = "failed";     // still there, for `reason`
inline constexpr std::string_view kRestored = "restored"; // put back from the bin
inline constexpr std::array kAll{kRemoved, kInTrash, kFailed, kRestored};
} // namespace history_outcome

// Why a path failed (the deletion), or could not be put back (a restore).
namespace history_reason {
inline constexpr std::string_view kRefused = "refused"; // never touched: outside what may go
inline constexpr std::string_view kKept = "kept";       // never touched: the keep-list keeps it
inline constexpr std::string_view kMountInside = "mountInside";
inline constexpr std::string_view kDenied = "denied";
inline constexpr std::string_view kInUse = "inUse";
inline constexpr std::string_view kReadOnly = "readOnly";
inline constexpr std::string_view kNotEmptied = "notEmptied";   // "recycle:": the bins stayed full
inline constexpr std::string_view kLink = "link";               // restore: a link on the way back
inline constexpr std::string_view kOtherDevice = "otherDevice"; // restore: now on another disk
inline constexpr std::string_view kOther = "other";
inline constexpr std::array kAll{kRefused,  kKept,       kMountInside, kDenied,      kInUse,
                                 kReadOnly, kNotEmptied, kLink,        kOtherDevice, kOther};
} // namespace history_reason

struct HistoryRecord {
    std::string run;       // the request's id: every record of one request shares it
    std::int64_t time = 0; // seconds since 1970, UTC
    std::string tool;      // history_tool
    std::string outcome;   // history_outcome
    std::int64_t bytes = 0;
    std::string path;   // as the caller sent it
    std::string where;  // inTrash, restored: the item's place in the bin
    std::string origin; // inTrash, restored: the path the bin's own record holds
    std::string reason; // failed: history_reason
    bool operator==(const HistoryRecord&) const = default;
};

// The record's line, ending in a line feed.
std::string historyLine(const HistoryRecord& record);

// nullopt for anything but a whole record of a known version: a torn or
// garbled line, an unknown escape, a field that is not a number where one
// belongs, an empty run id.
std::optional<HistoryRecord> parseHistoryLine(std::string_view line);

// The records of a history file's text, in order; broken lines are skipped.
std::vector<HistoryRecord> parseHistory(std::string_view text);

// A fresh run id: eight lower-case hexadecimal digits.
std::string newRunId();
// 1 to 32 of the characters 0-9, a-z, A-Z, '-' and '_': what a caller may
// name its run.
bool isRunId(std::string_view text);
// The tool's name when it is one of history_tool, else "other".
std::string_view knownTool(std::string_view tool);

} // namespace orvane::host::services
