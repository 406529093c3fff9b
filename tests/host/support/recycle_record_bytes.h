#pragma once

// Recycle Bin index records ("$I" files) as bytes, as Windows writes them.

#include <cstdint>
#include <string_view>
#include <vector>

namespace orvane::test {

using RecordBytes = std::vector<std::uint8_t>;

inline void putLittleEndian(RecordBytes& bytes, std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline void putUnits(RecordBytes& bytes, std::u16string_view text) {
    for (const char16_t unit : text)
        putLittleEndian(bytes, unit, 2);
}

inline RecordBytes recordHeader(std::int64_t version, std::int64_t deletedAt) {
    RecordBytes bytes;
    putLittleEndian(bytes, static_cast<std::uint64_t>(version), 8);
    putLittleEndian(bytes, 12345, 8);
    putLittleEndian(bytes, static_cast<std::uint64_t>(deletedAt), 8);
    return bytes;
}

// Version 1 (Windows Vista to 8.1): the path in a NUL-padded field of 520 bytes.
inline RecordBytes versionOneRecord(std::u16string_view path, std::int64_t deletedAt) {
    RecordBytes bytes = recordHeader(1, deletedAt);
    putUnits(bytes, path);
    bytes.resize(24 + 520, 0);
    return bytes;
}

// Version 2 (Windows 10 and later): a length in units, then the path.
inline RecordBytes versionTwoRecord(std::int32_t length, std::u16string_view path,
                                    std::int64_t deletedAt) {
    RecordBytes bytes = recordHeader(2, deletedAt);
    putLittleEndian(bytes, static_cast<std::uint32_t>(length), 4);
    putUnits(bytes, path);
    return bytes;
}

inline RecordBytes versionTwoRecord(std::u16string_view path, std::int64_t deletedAt) {
    RecordBytes bytes =
        versionTwoRecord(static_cast<std::int32_t>(path.size() + 1), path, deletedAt);
    putLittleEndian(bytes, 0, 2);
    return bytes;
}

} // namespace orvane::test
