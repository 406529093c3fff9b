/*
 * Feeds `readRecycleRecord` byte sequences built by the shared helpers and checks the path and
 * deletion time it returns. One test covers both record versions, including odd but readable ones.
 * The other covers input that must give no record at all.
 */
#include "../support/recycle_record_bytes.h"
#include "host/services/trash/record.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvane::host::services;
using namespace orvane::test;

namespace {

using Bytes = RecordBytes;

TEST(TrashRecordTest, ReadsBothVersionsAndTheirEdges) {
    const std::u16string full(260, u'a');
    // No NUL ends this path: 268 units follow the header, and the reader has to stop after 260 and
    // drop "overflow".
    Bytes unterminated = recordHeader(1, 5);
    putUnits(unterminated, full + u"overflow");
    // The length claims 40 units but only 8 follow, so the reader must stop where the bytes end.
    Bytes cutShort = versionTwoRecord(40, u"C:\\short", 8);
    // `deletedAt` is expected back exactly as stored, with no conversion.
    struct Case {
        const char* name;
        Bytes bytes;
        std::u16string path;
        std::int64_t deletedAt;
    } cases[] = {
        {"version 1", versionOneRecord(u"C:\\Users\\Ana\\report.docx", 133'000'000'000'000'000),
         u"C:\\Users\\Ana\\report.docx", 133'000'000'000'000'000},
        {"version 1 without NUL stops at 260 units", unterminated, full, 5},
        {"version 2", versionTwoRecord(13, u"D:\\دفتر\\a.txt", 7), u"D:\\دفتر\\a.txt", 7},
        {"version 2, NUL ends early", versionTwoRecord(10, std::u16string(u"C:\\x\0yyyyy", 10), 1),
         u"C:\\x", 1},
        {"version 2, negative length", versionTwoRecord(-4, u"C:\\y", 2), u"", 2},
        {"version 2, bytes end before the length", cutShort, u"C:\\short", 8},
        {"version 2, header only", versionTwoRecord(0, u"", 3), u"", 3},
    };
    // A negative length gives an empty path and not a refusal, so each case here must yield a
    // record.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = readRecycleRecord(c.bytes);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->originalPath, c.path);
        EXPECT_EQ(record->deletedAt, c.deletedAt);
    }
}

// Overwrites the first eight bytes, lowest byte first, in its own copy. Version 3 becomes 03
// followed by seven zeros, and -1 becomes eight bytes of 0xFF. The input must hold at least eight
// bytes.
Bytes withVersion(Bytes bytes, std::int64_t version) {
    for (std::size_t i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(version) >> (8 * i));
    return bytes;
}

TEST(TrashRecordTest, ShortOrForeignBytesAreNoRecord) {
    Bytes shortVersionTwo = recordHeader(2, 1);
    // Two bytes cannot hold the four-byte length that a version 2 record needs.
    putLittleEndian(shortVersionTwo, 0, 2);
    Bytes almostOne = versionOneRecord(u"C:\\a", 1);
    // The version still reads as 1, so the refusal has to come from the size.
    almostOne.resize(25);
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"25 bytes", almostOne},
        {"version 2 under 28 bytes", shortVersionTwo},
        {"version 3", withVersion(versionTwoRecord(4, u"C:\\a", 1), 3)},
        {"version 0", withVersion(versionOneRecord(u"C:\\a", 1), 0)},
        {"version -1", withVersion(versionOneRecord(u"C:\\a", 1), -1)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(readRecycleRecord(bytes));
    }
}

} // namespace
