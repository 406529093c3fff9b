/*
 * Checks the name-building helpers with fixed inputs, then the live `systemInfo` answer of the
 * machine running the tests. The live tests send the call through a `ChannelHarness` and look at
 * the returned `Value` map. Since the real numbers differ by machine, they check key sets, stored
 * types and relations between fields, not exact figures. `keysOf` serves both the outer map and
 * each disk's map.
 */
#include "../support/channel_harness.h"
#include "host/platform/platform.h"
#include "host/services/system_info/names.h"
#include "host/services/system_info/system_info.h"

#include <gtest/gtest.h>

#include <set>

using namespace orvane::host;
using namespace orvane::host::services::system_info;

namespace {

// A set makes the comparison independent of map order. The argument must hold a `ValueMap`.
std::set<std::string> keysOf(const Value& map) {
    std::set<std::string> keys;
    for (const auto& [key, value] : map.as<ValueMap>())
        keys.insert(key);
    return keys;
}

// 21999 and 22000 are the two sides of the boundary, and build 0 falls on the Windows 10 side. The
// last version uses the largest 32-bit unsigned number, which would print as -1 if it passed
// through a signed type.
TEST(SystemInfoNamesTest, WindowsElevenStartsAtBuild22000) {
    EXPECT_EQ(windowsProductName(0), "Windows 10");
    EXPECT_EQ(windowsProductName(21999), "Windows 10");
    EXPECT_EQ(windowsProductName(22000), "Windows 11");
    EXPECT_EQ(windowsProductName(22631), "Windows 11");
    EXPECT_EQ(dottedVersion(10, 0, 22631), "10.0.22631");
    EXPECT_EQ(dottedVersion(0, 0, 0), "0.0.0");
    EXPECT_EQ(dottedVersion(4294967295u, 1, 2), "4294967295.1.2");
}

// A label wins over the removable flag: "Backup" is shown although its disk is removable. The
// generic names appear only for an empty label, and the path follows in brackets either way.
TEST(SystemInfoNamesTest, DiskNamesFallBackByKind) {
    EXPECT_EQ(diskDisplayName("", false, "C:"), "Local Disk (C:)");
    EXPECT_EQ(diskDisplayName("", true, "E:"), "Removable Disk (E:)");
    EXPECT_EQ(diskDisplayName("Backup", true, "/mnt/backup"), "Backup (/mnt/backup)");
    EXPECT_EQ(diskDisplayName("دیسک", false, "D:"), "دیسک (D:)");
}

TEST(SystemInfoTest, AnswersExactlyTwelveKeysOfTheirKinds) {
    orvane::test::ChannelHarness harness;
    const MethodResult result = harness.call("systemInfo");
    ASSERT_EQ(result.kind, MethodResult::Kind::Success);
    const Value& info = result.value;
    // Comparing whole sets fails on an extra key as well as on a missing one.
    EXPECT_EQ(keysOf(info),
              (std::set<std::string>{"os", "osVersion", "host", "user", "cpu", "arch", "cores",
                                     "memTotal", "memUsed", "uptime", "disks", "home"}));
    for (const char* text : {"os", "osVersion", "host", "user", "cpu", "arch", "home"})
        EXPECT_TRUE(info[text].is<std::string>()) << text;
    // These must be stored as 64-bit even when the number would fit in 32 bits, while `cores`
    // below must be 32-bit.
    for (const char* wide : {"memTotal", "memUsed", "uptime"})
        EXPECT_TRUE(info[wide].is<std::int64_t>()) << wide;
    ASSERT_TRUE(info["cores"].is<std::int32_t>());
    EXPECT_GE(info["cores"].as<std::int32_t>(), 1);
    EXPECT_TRUE(info["arch"] == Value("x86_64") || info["arch"] == Value("arm64"));
    EXPECT_FALSE(info["os"].as<std::string>().empty());
    EXPECT_FALSE(info["host"].as<std::string>().empty());
    EXPECT_FALSE(info["user"].as<std::string>().empty());
    EXPECT_GT(info["memTotal"].as<std::int64_t>(), 0);
    EXPECT_GT(info["memUsed"].as<std::int64_t>(), 0);
    EXPECT_LE(info["memUsed"].as<std::int64_t>(), info["memTotal"].as<std::int64_t>());
    EXPECT_GT(info["uptime"].as<std::int64_t>(), 0);
    EXPECT_EQ(info["home"], Value(platform::profileFolder()));
}

TEST(SystemInfoTest, DisksAreSevenKeyMapsWithAtMostOneSystemDisk) {
    orvane::test::ChannelHarness harness;
    const Value info = harness.call("systemInfo").value;
    ASSERT_TRUE(info["disks"].is<ValueList>());
    const auto& disks = info["disks"].as<ValueList>();
    int systemDisks = 0;
    std::string previousPath;
    // An empty list passes, as the checks run once for each disk found.
    for (const auto& disk : disks) {
        SCOPED_TRACE(disk["path"].as<std::string>());
        EXPECT_EQ(keysOf(disk), (std::set<std::string>{"name", "path", "total", "free", "used",
                                                       "isSystem", "isRemovable"}));
        const auto total = disk["total"].as<std::int64_t>();
        const auto free = disk["free"].as<std::int64_t>();
        EXPECT_GT(total, 0);
        EXPECT_GE(free, 0);
        EXPECT_LE(free, total);
        // With a total of 100 and 30 free, `used` has to be 70.
        EXPECT_EQ(disk["used"].as<std::int64_t>(), total - free);
        const std::string name = disk["name"].as<std::string>();
        EXPECT_TRUE(name.ends_with(")")) << name;
        // Strictly greater means sorted by path with no path twice. `previousPath` starts empty,
        // so the first path must not be empty.
        EXPECT_GT(disk["path"].as<std::string>(), previousPath);
        previousPath = disk["path"].as<std::string>();
        if (disk["isSystem"].as<bool>()) ++systemDisks;
    }
    // Zero is accepted, so a machine where no listed disk is marked as the system disk still
    // passes.
    EXPECT_LE(systemDisks, 1);
}

} // namespace
