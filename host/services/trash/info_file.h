#pragma once

// The ".trashinfo" record of the freedesktop Trash: which path an item had
// and when it was trashed.
//
//   [Trash Info]
//   Path=/home/user/My%20File.txt
//   DeletionDate=2024-03-01T14:05:09
//
// Path holds the original bytes percent-encoded (absolute in the home
// trash, relative to the mount point in a mount's trash); the date is local
// time without a zone, to the second.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::host::services {

struct TrashInfo {
    std::string path;
    // "YYYYMMDDhhmmss", so that later dates compare greater; "" when the
    // record has no readable date.
    std::string deletionDate;
};

// Every byte but the unreserved characters and '/' becomes %XX.
std::string encodeTrashPath(std::string_view path);
// The original bytes; nullopt for a broken escape.
std::optional<std::string> decodeTrashPath(std::string_view text);

std::string trashInfoText(std::string_view originalPath, std::time_t deletedAt);

// nullopt for a broken record: no "[Trash Info]" group, or no Path (or an
// empty, undecodable or ".."-holding one) in it. A broken record is never
// guessed at. When a key repeats, the first one counts. Both date forms are
// read: 2024-03-01T14:05:09 and 20240301T14:05:09.
std::optional<TrashInfo> parseTrashInfo(std::string_view text);

// The record's deletion date (local time) in seconds since 1970; nullopt
// when it has none or names no real moment (month 13, hour 25 and such).
std::optional<std::int64_t> deletionTime(const TrashInfo& info);

} // namespace orvane::host::services
