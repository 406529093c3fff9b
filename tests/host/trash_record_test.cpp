/*
 * Builds recycle records byte by byte and checks what `readRecycleRecord` makes of them.
 * `putLittleEndian` and `putUnits` append raw values, `header` makes the common first 24 bytes,
 * and `versionOne` and `versionTwo` add the path in each layout. The first test expects a path and
 * a time from each input, the second expects no record.
 */
#include "host/services/trash_record.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvane::host::services;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the lowest byte first: 0x0102 with width 2 gives 02 01. The width must not exceed 8,
// since a shift by 64 or more is undefined.
void putLittleEndian(Bytes& bytes, std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Writes two bytes for each unit and adds no NUL.
void putUnits(Bytes& bytes, std::u16string_view text) {
    for (const char16_t unit : text)
        putLittleEndian(bytes, unit, 2);
}

// Three fields of eight bytes. The middle one holds 12345, which no expectation looks at.
Bytes header(std::int64_t version, std::int64_t deletedAt) {
    Bytes bytes;
    putLittleEndian(bytes, static_cast<std::uint64_t>(version), 8);
    putLittleEndian(bytes, 12345, 8);
    putLittleEndian(bytes, static_cast<std::uint64_t>(deletedAt), 8);
    return bytes;
}

// Version 1: the path in a field of 520 bytes, NUL-padded.
Bytes versionOne(std::u16string_view path, std::int64_t deletedAt) {
    Bytes bytes = header(1, deletedAt);
    putUnits(bytes, path);
    // Pads to 544 bytes, but would also cut a path longer than 260 units. The unterminated case
    // below therefore starts from `header` instead.
    bytes.resize(24 + 520, 0);
    return bytes;
}

// The length is separate from the text so that the two can disagree. A length of -4 is stored as
// FC FF FF FF.
Bytes versionTwo(std::int32_t length, std::u16string_view path, std::int64_t deletedAt) {
    Bytes bytes = header(2, deletedAt);
    putLittleEndian(bytes, static_cast<std::uint32_t>(length), 4);
    putUnits(bytes, path);
    return bytes;
}

TEST(TrashRecordTest, ReadsBothVersionsAndTheirEdges) {
    const std::u16string full(260, u'a');
    Bytes unterminated = header(1, 5);
    putUnits(unterminated, full + u"overflow");
    // 44 bytes in all: 24 of header, 4 of length and 16 of text, where the length promises 80 of
    // text.
    Bytes cutShort = versionTwo(40, u"C:\\short", 8);
    struct Case {
        const char* name;
        Bytes bytes;
        std::u16string path;
        std::int64_t deletedAt;
    } cases[] = {
        {"version 1", versionOne(u"C:\\Users\\Ana\\report.docx", 133'000'000'000'000'000),
         u"C:\\Users\\Ana\\report.docx", 133'000'000'000'000'000},
        {"version 1 without NUL stops at 260 units", unterminated, full, 5},
        {"version 2", versionTwo(13, u"D:\\دفتر\\a.txt", 7), u"D:\\دفتر\\a.txt", 7},
        {"version 2, NUL ends early", versionTwo(10, std::u16string(u"C:\\x\0yyyyy", 10), 1),
         u"C:\\x", 1},
        {"version 2, negative length", versionTwo(-4, u"C:\\y", 2), u"", 2},
        {"version 2, bytes end before the length", cutShort, u"C:\\short", 8},
        {"version 2, header only", versionTwo(0, u"", 3), u"", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = readRecycleRecord(c.bytes);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->originalPath, c.path);
        EXPECT_EQ(record->deletedAt, c.deletedAt);
    }
}

// Needs at least eight bytes to overwrite. The cast to unsigned makes -1 come out as 0xFF in each
// of them.
Bytes withVersion(Bytes bytes, std::int64_t version) {
    for (std::size_t i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(version) >> (8 * i));
    return bytes;
}

TEST(TrashRecordTest, ShortOrForeignBytesAreNoRecord) {
    Bytes shortVersionTwo = header(2, 1);
    // Makes 26 bytes, two short of a complete length field.
    putLittleEndian(shortVersionTwo, 0, 2);
    Bytes almostOne = versionOne(u"C:\\a", 1);
    // Leaves the header and a single byte of the path, half a unit.
    almostOne.resize(25);
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"25 bytes", almostOne},
        {"version 2 under 28 bytes", shortVersionTwo},
        {"version 3", withVersion(versionTwo(4, u"C:\\a", 1), 3)},
        {"version 0", withVersion(versionOne(u"C:\\a", 1), 0)},
        {"version -1", withVersion(versionOne(u"C:\\a", 1), -1)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(readRecycleRecord(bytes));
    }
}

} // namespace
