/*
 * Sends method calls through a dispatcher by way of ChannelHarness and checks the replies, their
 * order and the shared cancel flag. The flag lives in the ServiceContext that the dispatcher owns:
 * "cancel" raises it, a few listed methods leave it alone, and the other worker calls tested here
 * clear it. The last test needs no dispatcher and checks the two method tables directly.
 */
#include "host/method_table.h"
#include "support/channel_harness.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

using namespace orvane::host;
using orvane::test::ChannelHarness;

namespace {

using Kind = MethodResult::Kind;

TEST(DispatcherTest, CancelRepliesTrueAndKeepCancelMethodsLeaveTheFlag) {
    ChannelHarness harness;
    ServiceContext& context = harness.dispatcher().context();

    // The flag is raised once, here, and has to survive the whole loop below. The replies in the
    // loop are ignored, since only the flag matters there.
    const MethodResult cancelled = harness.call("cancel");
    EXPECT_EQ(cancelled.kind, Kind::Success);
    EXPECT_EQ(cancelled.value, Value(true));
    EXPECT_TRUE(context.cancelRequested());

    // optimizeMemory is left out of the calls: it really pages out every
    // process. It keeps the flag by the same table entry as the others.
    for (const char* keeper :
         {"systemInfo", "memoryInfo", "listStartupItems", "setStartupItem", "removeStartupItem"}) {
        SCOPED_TRACE(keeper);
        harness.call(keeper);
        EXPECT_TRUE(context.cancelRequested());
    }
    EXPECT_TRUE(keepsCancel("optimizeMemory"));
}

TEST(DispatcherTest, EveryOtherWorkerCallClearsTheFlagBeforeItStarts) {
    ChannelHarness harness;
    ServiceContext& context = harness.dispatcher().context();
    orvane::test::TempTree tree;
    // Arguments keep every call inside the test's own folder.
    const std::pair<const char*, Value> calls[] = {
        {"sizeOf", ValueMap{{"path", tree.text()}}},
        {"deleteItems", ValueMap{{"paths", ValueList{}}}},
        {"scanLargeFiles", ValueMap{{"root", tree.text()}}},
        {"analyzeDisk", ValueMap{{"path", tree.text()}, {"depth", 0}}},
        {"noSuchMethod", Value()},
    };
    // Each call lowers the flag, so it is raised again before the next one; otherwise only the
    // first entry would prove anything. The unknown name is in the list because it has to clear
    // the flag too.
    for (const auto& [clearing, arguments] : calls) {
        SCOPED_TRACE(clearing);
        harness.call("cancel");
        harness.call(clearing, arguments);
        EXPECT_FALSE(context.cancelRequested());
    }
}

TEST(DispatcherTest, UnknownNameIsNotImplementedNeverAnError) {
    ChannelHarness harness;
    const MethodResult result = harness.call("noSuchMethod", ValueMap{{"x", 1}});
    EXPECT_EQ(result.kind, Kind::NotImplemented);
}

TEST(DispatcherTest, HomeDirAnswersAtOnceWithTheProfileFolder) {
    ChannelHarness harness;
    const MethodResult result = harness.call("homeDir");
    // These two stop the test before as<std::string>() would read a reply that is not text.
    ASSERT_EQ(result.kind, Kind::Success);
    ASSERT_TRUE(result.value.is<std::string>());
    EXPECT_FALSE(result.value.as<std::string>().empty());
}

TEST(DispatcherTest, ArgumentsThatAreAListRunWithDefaults) {
    ChannelHarness harness;
    // The "/" in the list must not be taken for a path. With no "path" argument the method reports
    // 0 bytes and a complete count instead of failing.
    const MethodResult result = harness.call("sizeOf", ValueList{"/"});
    ASSERT_EQ(result.kind, Kind::Success);
    EXPECT_EQ(result.value, Value(ValueMap{{"size", std::int64_t{0}}, {"complete", true}}));
}

TEST(DispatcherTest, EventsAndRepliesArriveInTheOrderQueued) {
    ChannelHarness harness;
    orvane::test::TempTree tree;
    tree.file("a.bin", 10);
    // Queued by this thread as a worker would: it must arrive before the
    // reply that the worker queues afterwards.
    harness.dispatcher().context().emitProgress("junk", "/x", 1, 0, true);
    harness.call("sizeOf", ValueMap{{"path", tree.text()}});
    // The exact list also requires that sizeOf sends no progress event of its own for this small
    // folder.
    EXPECT_EQ(harness.arrivals(), (std::vector<std::string>{"event:junk", "reply:sizeOf"}));
}

TEST(DispatcherTest, ParallelCallsEachGetExactlyOneReply) {
    ChannelHarness harness;
    orvane::test::TempTree tree;
    tree.file("a.bin", 1000);
    std::vector<std::pair<std::string, Value>> calls;
    // Indexes 0 to 7 are the sizeOf calls, and index 8 is the unknown method added after them.
    for (int i = 0; i < 8; ++i)
        calls.emplace_back("sizeOf", ValueMap{{"path", tree.text()}});
    calls.emplace_back("noSuchMethod", Value());
    const auto results = harness.callAll(calls);
    ASSERT_EQ(results.size(), calls.size());
    // Counting per index catches what the total cannot: one reply given twice and another lost
    // still make nine results, but leave a 2 and a 0 here.
    std::vector<int> seen(calls.size(), 0);
    for (const auto& [index, result] : results) {
        ++seen[index];
        if (index == 8) {
            EXPECT_EQ(result.kind, Kind::NotImplemented);
        } else {
            EXPECT_EQ(result.value,
                      Value(ValueMap{{"size", std::int64_t{1000}}, {"complete", true}}));
        }
    }
    EXPECT_EQ(seen, std::vector<int>(calls.size(), 1));
}

TEST(DispatcherTest, MethodTableNamesEveryMethodOnce) {
    std::vector<std::string_view> names;
    for (const auto& method : workerMethods())
        names.push_back(method.name);
    for (const auto& method : mainThreadMethods())
        names.push_back(method.name);
    // The count covers both tables together, so adding or removing a method in either of them
    // means changing it.
    EXPECT_EQ(names.size(), 30u);
    // Sorting puts equal names side by side, which adjacent_find() needs to see a name listed
    // twice, whether in one table or across the two.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

} // namespace
