/*
 * Decodes the bytes of one index record into a deletion time and a path, without touching any
 * file. readRecycleRecord checks the size before it reads the fixed fields, and readPath bounds
 * its own reads by the end of the bytes.
 */
#include "record.h"

#include <algorithm>

namespace orvane::host::services {
namespace {

// The 24 bytes before the path plus one UTF-16 unit, so the version and time fields are inside the
// bytes once this check passes.
constexpr std::size_t kMinRecordBytes = 26;
constexpr std::size_t kVersionTwoHeaderBytes = 28;
constexpr std::size_t kPathOffset = 24;
constexpr std::size_t kVersionOnePathUnits = 260;

std::uint64_t readLittleEndian(std::span<const std::uint8_t> bytes, std::size_t offset,
                               std::size_t width) {
    std::uint64_t value = 0;
    // Starts at the highest byte: 34 12 gives 0x12 first, then 0x1234. The range is not checked
    // here, so callers must do it.
    for (std::size_t i = width; i-- > 0;)
        value = (value << 8) | bytes[offset + i];
    return value;
}

// Up to maxUnits UTF-16 units from offset, stopping at a NUL or at the end
// of the bytes.
std::u16string readPath(std::span<const std::uint8_t> bytes, std::size_t offset,
                        std::size_t maxUnits) {
    std::u16string path;
    // Both bytes of a unit must be there, so an odd byte at the end is dropped.
    for (std::size_t unit = 0; unit < maxUnits && offset + 2 * unit + 1 < bytes.size(); ++unit) {
        const auto value = static_cast<char16_t>(readLittleEndian(bytes, offset + 2 * unit, 2));
        if (value == u'\0') break;
        path += value;
    }
    return path;
}

} // namespace

std::optional<RecycleRecord> readRecycleRecord(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kMinRecordBytes) return std::nullopt;
    const auto version = static_cast<std::int64_t>(readLittleEndian(bytes, 0, 8));
    RecycleRecord record;
    record.deletedAt = static_cast<std::int64_t>(readLittleEndian(bytes, 16, 8));
    if (version == 1) {
        record.originalPath = readPath(bytes, kPathOffset, kVersionOnePathUnits);
        return record;
    }
    if (version != 2 || bytes.size() < kVersionTwoHeaderBytes) return std::nullopt;
    // Narrowed to 32 bits first, so that FF FF FF FF becomes -1 and then 0 below, instead of a
    // huge count.
    const auto length =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(readLittleEndian(bytes, 24, 4)));
    record.originalPath =
        readPath(bytes, kVersionTwoHeaderBytes, static_cast<std::size_t>(std::max(length, 0)));
    return record;
}

} // namespace orvane::host::services
