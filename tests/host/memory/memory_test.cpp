/*
 * Checks the memory service through its platform-neutral side. One test hands made-up processes to
 * the selection function; the other calls "memoryInfo" through the channel harness and inspects
 * the answer from the running machine. As live figures are unknown in advance, that test checks
 * key sets, value kinds, ranges and relations between figures rather than amounts.
 */
#include "../support/channel_harness.h"
#include "host/services/memory/memory_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace orvane::host;
using namespace orvane::host::services::memory;

namespace {

// Comparing sets makes a surplus key fail as surely as a missing one, whatever the map's order.
std::set<std::string> keysOf(const Value& map) {
    std::set<std::string> keys;
    for (const auto& [key, value] : map.as<ValueMap>())
        keys.insert(key);
    return keys;
}

TEST(MemoryTest, LargestProcessesAreSortedAndCapped) {
    std::vector<ProcessMemory> processes;
    // The remainders scatter the sizes without repeating: 23 is prime and the pids stay below it.
    // Pid 1 gets 7000, pid 2 gets 14000 and pid 4 gets 5000, so the input is not already sorted.
    for (std::int32_t pid = 1; pid <= 20; ++pid)
        processes.push_back({pid, "p" + std::to_string(pid), (pid * 7919) % 23 * 1000});
    const auto top = largestProcesses(processes, 12);
    ASSERT_EQ(top.size(), 12u);
    for (size_t i = 1; i < top.size(); ++i)
        EXPECT_GE(top[i - 1].resident, top[i].resident);
    std::vector<std::int64_t> all;
    for (const auto& process : processes)
        all.push_back(process.resident);
    std::sort(all.rbegin(), all.rend());
    // Index 11 of the descending list is the 12th largest size. A cap applied before sorting would
    // leave something else at the end.
    EXPECT_EQ(top.back().resident, all[11]);

    // Fewer processes than the limit all come back, still largest first.
    const auto few = largestProcesses({{1, "a", 5}, {2, "b", 9}}, 12);
    ASSERT_EQ(few.size(), 2u);
    EXPECT_EQ(few[0].pid, 2);
    EXPECT_TRUE(largestProcesses({}, 12).empty());
}

TEST(MemoryTest, MemoryInfoAnswersExactlyItsKeys) {
    orvane::test::ChannelHarness harness;
    const MethodResult result = harness.call("memoryInfo");
    ASSERT_EQ(result.kind, MethodResult::Kind::Success);
    const Value& info = result.value;
    EXPECT_EQ(keysOf(info), (std::set<std::string>{"total", "used", "free", "cached", "wired",
                                                   "compressed", "pressure", "topProcesses"}));
    for (const char* wide : {"total", "used", "free", "cached", "wired", "compressed"})
        EXPECT_TRUE(info[wide].is<std::int64_t>()) << wide;
    // The kind is asserted before the value is read as that kind. Pressure is 32-bit, unlike the
    // byte figures above.
    ASSERT_TRUE(info["pressure"].is<std::int32_t>());
    EXPECT_GE(info["pressure"].as<std::int32_t>(), 0);
    EXPECT_LE(info["pressure"].as<std::int32_t>(), 100);
    // Free is the complement of used, so the two must add up to the total exactly.
    EXPECT_EQ(info["used"].as<std::int64_t>() + info["free"].as<std::int64_t>(),
              info["total"].as<std::int64_t>());

    const auto& top = info["topProcesses"].as<ValueList>();
    ASSERT_FALSE(top.empty());
    EXPECT_LE(top.size(), 12u);
    for (size_t i = 0; i < top.size(); ++i) {
        EXPECT_EQ(keysOf(top[i]), (std::set<std::string>{"pid", "name", "mem"}));
        EXPECT_TRUE(top[i]["pid"].is<std::int32_t>());
        EXPECT_TRUE(top[i]["name"].is<std::string>());
        if (i > 0) {
            EXPECT_GE(top[i - 1]["mem"].as<std::int64_t>(), top[i]["mem"].as<std::int64_t>());
        }
    }
}

} // namespace
