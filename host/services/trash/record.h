#pragma once

// The Recycle Bin's index record: a "$I" file beside each deleted item's
// data ("$R" under the same name), little-endian:
//   0  int64  version, 1 or 2
//   8  int64  size of the item (not used)
//   16 int64  deletion time as a file time; larger is newer
//   24 version 1: the original path, UTF-16, up to 260 units, NUL-ended
//      version 2: int32 length in units (negative counts as 0), then at 28
//      that many UTF-16 units; a NUL ends the path early
// Platform-neutral, so that the format is tested everywhere.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace orvane::host::services {

// How much of an index file is read.
constexpr std::size_t kRecycleRecordMaxBytes = 65'564;

struct RecycleRecord {
    std::int64_t deletedAt = 0;
    std::u16string originalPath;
};

// nullopt for no record: fewer than 26 bytes, a version other than 1 or 2,
// or a version 2 record under 28 bytes. A path cut short by the end of the
// bytes keeps the units that are there.
std::optional<RecycleRecord> readRecycleRecord(std::span<const std::uint8_t> bytes);

} // namespace orvane::host::services
