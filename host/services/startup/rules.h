#pragma once

// The rules of the startup items that hold on every platform: the item and
// change maps, the 12-byte approval record, the registry item ids, the
// display name of a file and the check that keeps a removal inside its
// folder.

#include "../../value.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvane::host::services::startup {

inline constexpr std::string_view kBadId = "bad id";
inline constexpr std::string_view kAccessDenied = "Access denied (run as administrator)";
inline constexpr std::string_view kWriteFailed = "Registry write failed";

inline constexpr std::string_view kUserFolderKind = "loginItem";
inline constexpr std::string_view kCommonFolderKind = "daemon";

struct StartupItem {
    std::string id;
    std::string name;
    std::string path;
    std::string_view kind;
    bool enabled = true;
    bool editable = true;
};

// Exactly "id", "name", "path", "kind", "enabled", "runAtLoad" (always
// true) and "editable".
ValueMap startupItemMap(const StartupItem& item);

struct ChangeResult {
    bool ok = true;
    std::string error;
};

// Exactly "ok" and "error".
ValueMap changeResultMap(const ChangeResult& result);
ChangeResult changeFailed(std::string_view error);

bool isFolderKind(std::string_view kind);

// 0x02 (enabled) or 0x03 (disabled), three zero bytes, then for a disabled
// item the file time (100 ns since 1601, little-endian), else zeros.
using ApprovalRecord = std::array<std::uint8_t, 12>;
ApprovalRecord approvalRecord(bool enabled, std::uint64_t fileTime);

// Disabled only when the record holds a byte and the first is odd.
bool approvalSaysDisabled(std::span<const std::uint8_t> record);

// "HKCU\SOFTWARE\...\Run|Updater": the hive and key before the first "|",
// the value name after it. Nothing when there is no "|".
struct RunValueId {
    bool machine = false;   // the part before "|" begins with "HKLM"
    bool run32 = false;     // ... contains "WOW6432Node"
    std::string hiveAndKey; // the part before "|"
    std::string keyPath;    // that part without the hive prefix and its backslash
    std::string valueName;
};
std::optional<RunValueId> parseRunValueId(std::string_view id);

// True when the id names one of the four run keys that items are listed
// from (the key path compared without regard to ASCII case).
bool namesListedRunKey(const RunValueId& id);

// The name shown for a file: the part before its last dot; a name whose
// only dot is its first character stays whole. Notes.lnk -> Notes.
std::string startupItemName(std::string_view fileName);

// True when path is folder, one separator, then a single name (not "." or
// "..", no separator, no NUL). Trailing separators of folder are ignored.
// Both texts must already be in the form to compare (lower-cased where the
// file system ignores case).
bool isDirectChild(std::string_view path, std::string_view folder, std::string_view separators);

// False for a name Windows would not take as written: it drops trailing dots
// and spaces, so "..." or "x. " would reach another entry, even the folder
// itself.
bool windowsKeepsName(std::string_view name);

} // namespace orvane::host::services::startup
