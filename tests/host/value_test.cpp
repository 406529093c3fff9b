// Values nested deeper than any stack allows are taken apart without
// recursion.

#include "host/value.h"
#include "support/small_stack.h"

#include <gtest/gtest.h>

using namespace orvane::host;
using orvane::test::runOnSmallStack;

namespace {

constexpr int kLevels = 200'000;

// Built from the inside out: each round moves the value so far into a new list, so the building
// itself does not recurse.
Value nestedLists() {
    Value value = std::int32_t{7};
    for (int level = 0; level < kLevels; ++level) {
        ValueList list;
        list.push_back(std::move(value));
        // A sibling at each level, so that taking a list apart means more than following a single
        // chain.
        list.emplace_back("beside");
        value = Value(std::move(list));
    }
    return value;
}

Value nestedMaps() {
    Value value = std::int32_t{7};
    for (int level = 0; level < kLevels; ++level) {
        ValueMap map;
        map.emplace("next", std::move(value));
        map.emplace("size", std::int64_t{level});
        value = Value(std::move(map));
    }
    return value;
}

TEST(ValueTest, NestingDeeperThanTheStackIsDestroyedLevelByLevel) {
    for (const auto build : {nestedLists, nestedMaps}) {
        Value value = build();
        // Only the assignment runs on the small stack. It drops the old nested value there, where
        // a destructor that recursed per level would overflow.
        runOnSmallStack([&value] { value = Value(); });
        EXPECT_TRUE(value.isNull());
    }
}

} // namespace
