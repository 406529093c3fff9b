/*
 * Tests how progress records are thinned out and delivered. Emitting a record may queue a
 * callback, which reaches the sink only when the queue is run, so a test emits at chosen times,
 * drains, and then looks at what arrived. Time moves only when a test sets it, which makes the
 * window's edges exact.
 */
#include "host/service_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace orvane::host;

namespace {

// Nanoseconds in a millisecond, the unit of the context's clock.
constexpr std::int64_t kMs = 1'000'000;

// A context whose queue is run by hand and whose clock the test moves.
struct ThrottleFixture : ::testing::Test {
    std::int64_t now = 10'000 * kMs;
    std::vector<std::function<void()>> queue;
    std::vector<Value> delivered;
    // Declared last, as its callbacks use the queue and clock above; those are then built before
    // it and destroyed after it.
    ServiceContext context{
        [this](std::function<void()> callback) { queue.push_back(std::move(callback)); },
        [this] { return now; }};

    void listen() {
        context.setEventSink(std::make_unique<EventSink>(
            [this](const Value& record) { delivered.push_back(record); }));
    }
    // Callbacks must not post while this loop runs, since growing the vector would invalidate the
    // iteration.
    void drain() {
        for (auto& callback : queue)
            callback();
        queue.clear();
    }
    void emitAt(std::int64_t atMs, const char* task, bool force) {
        now = 10'000 * kMs + atMs * kMs;
        context.emitProgress(task, "/p", 1, 2, force);
    }
    std::vector<std::string> deliveredTasks() const {
        std::vector<std::string> tasks;
        for (const auto& record : delivered)
            tasks.push_back(record["task"].as<std::string>());
        return tasks;
    }
};

TEST_F(ThrottleFixture, RecordsWithinTheWindowAreDroppedAcrossTasks) {
    listen();
    emitAt(0, "junk", false);
    emitAt(50, "junk", false);   // same task, inside the window
    emitAt(100, "dupes", false); // another task shares the window
    emitAt(119, "junk", false);  // 119.999 ms still inside
    emitAt(120, "disk", false);  // exactly 120 ms passes
    drain();
    // The window counts from the last record let through. Had the dropped one at 119 restarted it,
    // the one at 120 would be missing too.
    EXPECT_EQ(deliveredTasks(), (std::vector<std::string>{"junk", "disk"}));
}

TEST_F(ThrottleFixture, ForcedRecordPassesAndRestartsTheWindow) {
    listen();
    emitAt(0, "junk", false);
    emitAt(10, "delete", true);
    emitAt(110, "junk", false); // 100 ms after the forced one
    emitAt(131, "junk", false);
    drain();
    // The forced record passes only 10 ms after the first; 131 is 121 ms after the forced one,
    // just beyond the window.
    EXPECT_EQ(deliveredTasks(), (std::vector<std::string>{"junk", "delete", "junk"}));
}

TEST_F(ThrottleFixture, RecordHasExactlyTheFourKeys) {
    listen();
    now = 5'000 * kMs;
    // The byte count goes in unsigned and is too large for 32 bits, so it has to arrive as a
    // 64-bit signed value.
    context.emitProgress("large", "/home/u/big.iso", 7, std::uint64_t{1} << 40, true);
    drain();
    ASSERT_EQ(delivered.size(), 1u);
    const ValueMap expected{{"task", "large"},
                            {"path", "/home/u/big.iso"},
                            {"count", std::int64_t{7}},
                            {"bytes", std::int64_t{1} << 40}};
    EXPECT_EQ(delivered[0], Value(expected));
}

TEST_F(ThrottleFixture, WithoutListenerRecordsAreDiscarded) {
    // Forced, so the throttle cannot be the reason that nothing arrives.
    emitAt(0, "junk", true);
    drain(); // no sink at the moment the record is run: it is gone
    listen();
    drain();
    // A sink attached later gets no replay of earlier records.
    EXPECT_TRUE(delivered.empty());
    context.clearEventSink();
    emitAt(500, "junk", true);
    drain();
    EXPECT_TRUE(delivered.empty());
}

} // namespace
