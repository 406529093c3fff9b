/*
 * Runs the memory service on Windows itself and checks the shape of its answers and the relations
 * between their figures.
 */
#include "host/services/memory/memory.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane::host;

namespace {

TEST(MemoryWin32Test, OptimizeAnswersItsSixKeysAndNeverFails) {
    // The context's queue function discards callbacks, so nothing posted to it runs.
    ServiceContext context([](std::function<void()>) {}, steadyClockNanos);
    const ValueMap result = services::optimizeMemory(context, Args());
    EXPECT_EQ(result.size(), 6u);
    EXPECT_EQ(result.at("ok"), Value(true));
    EXPECT_EQ(result.at("error"), Value(""));
    const auto before = result.at("before").as<std::int64_t>();
    const auto after = result.at("after").as<std::int64_t>();
    EXPECT_GT(before, 0);
    // Freed never goes negative: before 100 and after 130 gives 0.
    EXPECT_EQ(result.at("freed"), Value(std::max<std::int64_t>(before - after, 0)));
    ASSERT_TRUE(result.at("trimmed").is<std::int32_t>());
    EXPECT_GE(result.at("trimmed").as<std::int32_t>(), 0);
}

// Both keys stay present as 64-bit zeros, as they share the answer's shape with Linux.
TEST(MemoryWin32Test, WiredAndCompressedAreAlwaysZero) {
    const ValueMap info = services::readMemoryInfo();
    EXPECT_EQ(info.at("wired"), Value(std::int64_t{0}));
    EXPECT_EQ(info.at("compressed"), Value(std::int64_t{0}));
}

} // namespace
