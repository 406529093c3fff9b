/*
 * Covers the text side of the Linux trash: percent-encoding of paths, parsing and writing of info
 * records, turning a record's date into a time, and reading the mount table. The functions are
 * given strings and their results compared, apart from one last look at the machine's real mounts.
 * A record without a usable path is refused as a whole, while an unreadable date only leaves the
 * date empty.
 */
#include "host/platform/linux/mount_points.h"
#include "host/services/trash/info_file.h"

#include <gtest/gtest.h>

using namespace orvane::host;
using namespace orvane::host::services;

namespace {

TEST(TrashInfoTest, PathsTravelAsPercentEncodedBytes) {
    // Encoding works on bytes, not characters, so names that are not valid UTF-8 survive: 0xFF
    // becomes %FF. Slashes stay as they are because they separate the parts of the path.
    const std::pair<std::string, std::string> cases[] = {
        {"/home/u/My File.txt", "/home/u/My%20File.txt"},
        {"/tmp/bad\xff\xfe", "/tmp/bad%FF%FE"},
        {"/a+b#c?d;e%f", "/a%2Bb%23c%3Fd%3Be%25f"},
        {"/new\nline\ttab", "/new%0Aline%09tab"},
        {"/plain/-._~AZaz09", "/plain/-._~AZaz09"},
        {"/گزارش", "/%DA%AF%D8%B2%D8%A7%D8%B1%D8%B4"},
    };
    for (const auto& [path, encoded] : cases) {
        SCOPED_TRACE(encoded);
        EXPECT_EQ(encodeTrashPath(path), encoded);
        EXPECT_EQ(decodeTrashPath(encoded), path);
    }
    // Lowercase hex digits are accepted on reading, though `encodeTrashPath` writes uppercase.
    EXPECT_EQ(decodeTrashPath("/a%2b"), "/a+");
    // A percent sign needs two hex digits after it. In "/a%%20" the first one is followed by "%2",
    // so the whole path is refused and not partly decoded.
    for (const char* broken : {"/a%", "/a%4", "/a%G1", "/a%%20"}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(decodeTrashPath(broken));
    }
}

TEST(TrashInfoTest, ReadsRecordsAndNeverGuessesAtBrokenOnes) {
    // `path` without a value means that the record must be refused. An empty `date` means that the
    // record is good but has no readable date.
    struct Case {
        const char* name;
        const char* text;
        std::optional<std::string> path;
        std::string date;
    } cases[] = {
        {"dashed date", "[Trash Info]\nPath=/h/My%20File\nDeletionDate=2024-03-01T14:05:09\n",
         "/h/My File", "20240301140509"},
        {"compact date", "[Trash Info]\nPath=/x\nDeletionDate=20040831T22:32:08\n", "/x",
         "20040831223208"},
        {"CRLF lines", "[Trash Info]\r\nPath=/x\r\nDeletionDate=2024-03-01T14:05:09\r\n", "/x",
         "20240301140509"},
        {"first key wins", "[Trash Info]\nPath=/first\nPath=/second\n", "/first", ""},
        {"other groups ignored", "[Other]\nPath=/no\n[Trash Info]\nPath=/yes\n", "/yes", ""},
        {"relative path", "[Trash Info]\nPath=sub/x.bin\n", "sub/x.bin", ""},
        {"unreadable date", "[Trash Info]\nPath=/x\nDeletionDate=yesterday\n", "/x", ""},
        {"no group", "Path=/x\n", std::nullopt, ""},
        {"no path", "[Trash Info]\nDeletionDate=2024-03-01T14:05:09\n", std::nullopt, ""},
        {"empty path", "[Trash Info]\nPath=\n", std::nullopt, ""},
        {"broken escape", "[Trash Info]\nPath=/x%ZZ\n", std::nullopt, ""},
        {"parent step", "[Trash Info]\nPath=a/../../etc/passwd\n", std::nullopt, ""},
        {"empty file", "", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto info = parseTrashInfo(c.text);
        ASSERT_EQ(info.has_value(), c.path.has_value());
        // Both sides are known to agree here, so `c.path` has a value whenever the loop body goes
        // on.
        if (!info) continue;
        EXPECT_EQ(info->path, *c.path);
        EXPECT_EQ(info->deletionDate, c.date);
    }
}

TEST(TrashInfoTest, WrittenRecordsReadBack) {
    const auto info = parseTrashInfo(trashInfoText("/tmp/a b\xff", 86400 * 365));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->path, "/tmp/a b\xff");
    // Fourteen digits: four for the year and two each for month, day, hour, minute and second.
    EXPECT_EQ(info->deletionDate.size(), 14u);
}

// The age rule trusts a date only when it names a real moment: a garbled
// one never makes an item old.
TEST(TrashInfoTest, DeletionTimeIsReadOnlyFromARealDate) {
    // Five hours into day 400 after the epoch, 34,578,000 seconds. The time must come back to the
    // exact second after being written as text.
    const std::time_t written = 86400 * 400 + 3600 * 5;
    EXPECT_EQ(deletionTime(*parseTrashInfo(trashInfoText("/a", written))), written);
    struct Case {
        const char* date;
    };
    // Shape alone is not enough: these include month 13, 30 February, hour 25 and minute 61. A
    // conversion that normalises, as `mktime` does, would turn 30 February 2024 into 1 March. The
    // last second of 1969 is refused too.
    for (const Case c :
         {Case{""}, Case{"20241340120000"}, Case{"20240230120000"}, Case{"20240301250000"},
          Case{"20240301126100"}, Case{"19691231235959"}, Case{"00000000000000"}}) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(deletionTime(TrashInfo{"/a", c.date}), std::nullopt);
    }
}

// The number of optional fields before the lone dash varies, none in the first line and two in the
// second, so the type has to be found from the dash. `\040` is the octal escape for a space.
TEST(MountPointsTest, ReadsMountPointsAndTypesFromMountInfo) {
    const auto mounts = platform::parseMountInfo(
        "27 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
        "36 35 98:0 /mnt1 /mnt/my\\040disk rw,noatime master:1 shared:2 - vfat /dev/sdb1 rw\n"
        "garbage line\n"
        "40 27 0:50 / /run/user/1000/doc rw - fuse.portal portal rw\n");
    // The garbage line is skipped without losing the line after it. The assertion also guards the
    // indexing below.
    ASSERT_EQ(mounts.size(), 3u);
    EXPECT_EQ(mounts[0].path, "/");
    EXPECT_EQ(mounts[0].fsType, "ext4");
    EXPECT_EQ(mounts[1].path, "/mnt/my disk");
    EXPECT_EQ(mounts[1].fsType, "vfat");
    EXPECT_EQ(mounts[2].fsType, "fuse.portal");
    EXPECT_FALSE(platform::readMountPoints().empty());
}

} // namespace
