#pragma once

// The paths that stand for the user's bins in a junk result and a deletion:
// "recycle:" is everything in them; "recycle:before:SECONDS" only the items
// deleted before that time (seconds since 1970), so that a clean takes
// exactly what the scan counted and nothing deleted since.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::host::services {

inline constexpr std::string_view kWholeBinPath = "recycle:";

std::string binItemPath(std::optional<std::int64_t> deletedBefore);

struct BinItem {
    std::optional<std::int64_t> deletedBefore;
};

// nullopt for any other path, a malformed time included.
std::optional<BinItem> parseBinItem(std::string_view path);

} // namespace orvane::host::services
