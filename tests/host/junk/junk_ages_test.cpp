/*
 * Checks two small pure conversions: request arguments into age limits, and bin paths into an
 * optional cutoff time and back. Both tests walk a table of cases and name the running case with
 * SCOPED_TRACE, so a failure tells which row broke. Neither test touches the disk or shares state
 * with the other.
 */
#include "host/services/junk/junk_ages.h"
#include "host/services/trash/bin_item.h"

#include <gtest/gtest.h>

using namespace orvane::host;
using namespace orvane::host::services;

namespace {

// What the app and orvane-cli send decides the ages; a value out of range is
// never taken as it stands.
TEST(JunkAgesTest, ArgumentsOutOfRangeTakeTheDefaults) {
    struct Case {
        const char* what;
        ValueMap args;
        std::int64_t tempDays;
        std::optional<std::int64_t> trashDays;
        std::int64_t downloadsDays;
    };
    // Zero is a valid age for temp and trash, but downloads falls back to 60. A refused trash age
    // becomes nullopt, not zero, so "no age" and "age 0" stay apart. Types are strict too: the
    // string "7" and the fraction 2.5 count as not given.
    const Case cases[] = {
        {"none", {}, kDefaultTempAgeDays, std::nullopt, 60},
        {"set", {{"tempAgeDays", 7}, {"trashAgeDays", 30}, {"downloadsAgeDays", 90}}, 7, 30, 90},
        {"zero", {{"tempAgeDays", 0}, {"trashAgeDays", 0}, {"downloadsAgeDays", 0}}, 0, 0, 60},
        {"negative",
         {{"tempAgeDays", -1}, {"trashAgeDays", -1}},
         kDefaultTempAgeDays,
         std::nullopt,
         60},
        {"beyond a century",
         {{"tempAgeDays", 36501}, {"downloadsAgeDays", std::int64_t{1} << 40}},
         kDefaultTempAgeDays,
         std::nullopt,
         60},
        {"not a number",
         {{"tempAgeDays", "7"}, {"trashAgeDays", 2.5}},
         kDefaultTempAgeDays,
         std::nullopt,
         60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const JunkAges ages = junkAgesFrom(Args(Value(c.args)));
        EXPECT_EQ(ages.tempDays, c.tempDays);
        EXPECT_EQ(ages.trashDays, c.trashDays);
        EXPECT_EQ(ages.downloadsDays, c.downloadsDays);
    }
}

TEST(BinItemTest, OnlyTheBinsOwnPathsAreRead) {
    EXPECT_EQ(binItemPath(std::nullopt), "recycle:");
    EXPECT_EQ(binItemPath(1700000000), "recycle:before:1700000000");
    struct Case {
        const char* path;
        std::optional<std::optional<std::int64_t>> before; // outer: a bin path at all
    };
    // An empty std::optional<std::int64_t> fills the outer optional and means the whole bin, while
    // std::nullopt empties the outer one and means not a bin path.
    for (const Case c :
         {Case{"recycle:", std::optional<std::int64_t>()},
          Case{"recycle:before:1700000000", std::optional<std::int64_t>(1700000000)},
          Case{"recycle:before:0", std::optional<std::int64_t>(0)},
          Case{"recycle:before:", std::nullopt}, Case{"recycle:before:-5", std::nullopt},
          Case{"recycle:before:12x", std::nullopt},
          Case{"recycle:before:99999999999999999999", std::nullopt},
          Case{"recycle:x", std::nullopt}, Case{"/tmp/recycle:", std::nullopt}}) {
        SCOPED_TRACE(c.path);
        const auto item = parseBinItem(c.path);
        // Must be an ASSERT: with equal presence proven, *c.before below is valid whenever item
        // is.
        ASSERT_EQ(item.has_value(), c.before.has_value());
        if (item) {
            EXPECT_EQ(item->deletedBefore, *c.before);
        }
    }
}

} // namespace
