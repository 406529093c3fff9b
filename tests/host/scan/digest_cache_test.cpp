/*
 * Checks the digest cache at two levels: the byte format, by writing a content and reading it back
 * whole or damaged, and the cache object, by saving it and opening the same file again. Both build
 * their input from one maker of stamps and one of digests. An earlier cache is closed by its scope
 * before the next one opens the file, so what is found later came through the file.
 */
#include "host/scan/digest_cache.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace orvane::host;
using orvane::test::TempTree;

namespace {

// Only the index varies. The two times have digits down to the last nanosecond, so a format that
// rounded them would fail the round trip.
platform::FileStamp stampOf(std::uint64_t index) {
    return {7, index, 1000, 1'600'000'000'123'456'789, 1'600'000'001'987'654'321};
}

// Without `whole` the second digest stays absent, a state the format has to carry as well as a
// value.
scan::KnownDigests digestsOf(std::uint8_t seed, bool whole) {
    scan::KnownDigests digests;
    digests.prefix.fill(seed);
    if (whole) digests.whole = platform::Sha256{seed, 1, 2, 3};
    return digests;
}

// Binary mode keeps Windows from translating line ends. A file that cannot be opened gives an
// empty string, which readDigestCache refuses.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DigestCacheFormatTest, EntriesComeBackAsWritten) {
    scan::DigestCacheContent content;
    content.generation = 42;
    content.entries = {{stampOf(1), 41, digestsOf(0xAB, true)},
                       {stampOf(2), 42, digestsOf(0xCD, false)}};
    const auto read = scan::readDigestCache(scan::writeDigestCache(content));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->generation, 42u);
    EXPECT_EQ(read->entries, content.entries);
}

// Any damage makes the whole file unreadable: no entry of it is believed.
TEST(DigestCacheFormatTest, DamagedOrForeignBytesReadAsNothing) {
    scan::DigestCacheContent content;
    content.entries = {{stampOf(1), 1, digestsOf(0xAB, true)}};
    const std::string good = scan::writeDigestCache(content);
    // Each call starts from a fresh copy of the good bytes, so one case's damage never reaches the
    // next.
    const auto withByte = [&good](std::size_t at, char value) {
        std::string bytes = good;
        bytes[at] = value;
        return bytes;
    };
    // A file of the next version, well formed down to its checksum.
    std::string otherVersion = good.substr(0, good.size() - 32);
    // Byte 8 follows the eight letters of the tag. The sum is then taken anew over the changed
    // bytes, so the checksum fits and cannot be the reason for the refusal.
    otherVersion[8] = 2;
    platform::Sha256Stream sum;
    sum.add(reinterpret_cast<const std::uint8_t*>(otherVersion.data()), otherVersion.size());
    const auto digest = sum.finish();
    ASSERT_TRUE(digest);
    otherVersion.append(reinterpret_cast<const char*>(digest->data()), digest->size());
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut in the middle", good.substr(0, good.size() / 2)},
        {"cut by one byte", good.substr(0, good.size() - 1)},
        {"one byte more", good + '\0'},
        {"a digest byte changed", withByte(good.size() - 40, 'x')},
        {"another tag", withByte(0, 'X')},
        {"another version", otherVersion},
        {"text", "ORVDIGST but not a cache"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(scan::readDigestCache(c.bytes));
    }
}

TEST(DigestCacheTest, SavedDigestsAreFoundOnlyForTheSameStamp) {
    TempTree tree;
    const std::string file = tree.text("cache/digests");
    {
        scan::DigestCache cache(file);
        cache.remember(stampOf(1), digestsOf(1, true));
        ASSERT_TRUE(cache.save());
    }
    scan::DigestCache cache(file);
    EXPECT_EQ(cache.find(stampOf(1)), digestsOf(1, true));
    // Changes one field of the saved stamp, so each miss below is due to that field alone.
    const auto changed = [](auto change) {
        platform::FileStamp stamp = stampOf(1);
        change(stamp);
        return stamp;
    };
    const struct {
        const char* name;
        platform::FileStamp stamp;
    } cases[] = {
        {"other file", stampOf(2)},
        {"other volume", changed([](auto& s) { s.volume = 8; })},
        {"other size", changed([](auto& s) { s.size += 1; })},
        {"modified a nanosecond later", changed([](auto& s) { s.modifiedNs += 1; })},
        {"changed a nanosecond later", changed([](auto& s) { s.changedNs += 1; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(cache.find(c.stamp));
    }
}

// The bound drops the files not seen for the longest time, and a scan that
// meets more files than the bound keeps the ones it met first.
TEST(DigestCacheTest, KeepsTheMostRecentlySeenWithinItsBound) {
    TempTree tree;
    const std::string file = tree.text("digests");
    // With a bound of 10 the first cache stores 0 to 9. The second meets 0 and then 10 to 19,
    // eleven files: 1 to 9 go because it did not meet them, 19 because it came last, and 0 with 10
    // to 18 remain.
    constexpr std::uint64_t kMost = 10;
    {
        scan::DigestCache first(file, kMost);
        for (std::uint64_t index = 0; index < kMost; ++index)
            first.remember(stampOf(index), digestsOf(1, false));
        ASSERT_TRUE(first.save());
    }
    {
        scan::DigestCache second(file, kMost);
        // A lookup that hits counts as seeing the file: this call alone is why 0 outlives 1.
        ASSERT_TRUE(second.find(stampOf(0)));
        for (std::uint64_t index = kMost; index < 2 * kMost; ++index)
            second.remember(stampOf(index), digestsOf(2, false));
        ASSERT_TRUE(second.save());
    }
    const auto content = scan::readDigestCache(bytesOf(tree.root() / "digests"));
    ASSERT_TRUE(content);
    EXPECT_EQ(content->entries.size(), kMost);
    scan::DigestCache third(file, kMost);
    EXPECT_TRUE(third.find(stampOf(0)));
    EXPECT_FALSE(third.find(stampOf(1)));
    EXPECT_TRUE(third.find(stampOf(kMost)));
    EXPECT_TRUE(third.find(stampOf(2 * kMost - 2)));
    EXPECT_FALSE(third.find(stampOf(2 * kMost - 1)));
}

} // namespace
