/*
 * Pins down how a path's extension is derived, what a record looks like as a value map, and which
 * number stands for a file's modified time. The first two work on literals alone; the last sets
 * the time of a real file in a temporary tree and reads it back through the platform layer.
 */
#include "host/file_record.h"
#include "host/platform/platform.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace orvane::host;

namespace {

TEST(FileRecordTest, ExtensionRule) {
    // A dot counts only in the last component and before a stream name, and not when it leads:
    // noext:stream.txt and .gitignore both give nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Users\\u\\Report.PDF", "pdf"},
        {"/home/u/archive.tar.gz", "gz"},
        {"/home/u/.gitignore", ""},
        {"/home/u/README", ""},
        {"/home/u/.", ""},
        {"/home/u/..", ""},
        {"C:\\data\\movie.MKV:Zone.Identifier", "mkv"},
        {"C:\\data\\noext:stream.txt", ""},
        {"C:\\a.dir\\file", ""},
        {"/a.dir/file", ""},
        {"name.", ""},
        {"..hidden.TXT", "txt"},
#ifndef _WIN32
        // Windows lowers with the C library's towlower, which leaves letters
        // outside ASCII alone in the "C" locale.
        {"/home/u/ÉTÉ.ÉPS", "éps"},
#endif
    };
    for (const auto& [path, ext] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(extensionOf(path), ext);
    }
}

TEST(FileRecordTest, FileItemMapHasExactlyTheSixFields) {
    // 5 << 32 is 21474836480, so a size narrowed to 32 bits on its way into the map would show.
    const FileRecord record{"/x/a.iso", "a.iso", std::int64_t{5} << 32, false, 86400, "iso"};
    const ValueMap expected{{"path", "/x/a.iso"},
                            {"name", "a.iso"},
                            {"size", std::int64_t{5} << 32},
                            {"isDir", false},
                            {"modified", std::int64_t{86400}},
                            {"ext", "iso"}};
    EXPECT_EQ(Value(toFileItemMap(record)), Value(expected));
}

TEST(FileRecordTest, ModifiedTimeIsWholeSecondsSince1970) {
    orvane::test::TempTree tree;
    const auto file = tree.file("day-two.txt", 1);
    using namespace std::chrono;
    // The file clock may count from another epoch, so the time since 1970 is converted first.
    std::filesystem::last_write_time(
        file, std::filesystem::file_time_type::clock::from_sys(sys_seconds{seconds{86400}}));
    EXPECT_EQ(platform::modifiedTime(tree.text("day-two.txt")), 86400);
    EXPECT_EQ(platform::modifiedTime(tree.text("missing.txt")), 0);
}

} // namespace
