/*
 * Checks the texts that sizes, counts and shortened paths take in the output, and which size texts
 * are accepted back as input. The table cases run under SCOPED_TRACE, so a failure names its
 * input. Showing and parsing are tied together by a round trip through humanSize and parseSize.
 */
#include "cli/output/human_size.h"
#include "cli/output/text_width.h"

#include <gtest/gtest.h>

using namespace orvane::cli;

namespace {

TEST(HumanSizeTest, SizesReadInBinaryUnits) {
    // 1536 / 1024 keeps one decimal, "1.5 KiB", while 102400 / 1024 shows none, "100 KiB". The
    // sign is dropped.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 B"},          {1023, "1023 B"},       {1024, "1.0 KiB"},       {1536, "1.5 KiB"},
        {102400, "100 KiB"}, {104857600, "100 MiB"}, {1610612736, "1.5 GiB"}, {-2048, "2.0 KiB"},
    };
    for (const auto& [bytes, text] : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(humanSize(bytes), text);
    }
}

TEST(HumanSizeTest, SizesAreParsedAsTheyAreShown) {
    // Suffixes are binary in any spelling here: 1.5G is 1.5 * 1073741824 = 1610612736. The last
    // case overflows 64 bits.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"1048576", 1048576},  {"0", 0},
        {"512K", 524288},      {"100M", 104857600},
        {"100MiB", 104857600}, {"100mb", 104857600},
        {"1.5G", 1610612736},  {"2T", 2199023255552},
        {"10B", 10},           {"", std::nullopt},
        {"M", std::nullopt},   {"-1M", std::nullopt},
        {"1.M", std::nullopt}, {"12Q", std::nullopt},
        {"1MX", std::nullopt}, {"99999999999T", std::nullopt},
    };
    for (const auto& [text, bytes] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseSize(text), bytes);
    }
    EXPECT_EQ(parseSize(humanSize(104857600)), 104857600) << "--min takes what a list shows";
}

TEST(HumanSizeTest, CountsAndClippedText) {
    EXPECT_EQ(countText(0), "0");
    EXPECT_EQ(countText(999), "999");
    EXPECT_EQ(countText(1234567), "1,234,567");
    EXPECT_EQ(clippedFromTheFront("/home/me/Documents", 30), "/home/me/Documents");
    // The dots use 3 of the 10 columns, leaving 7 for "cuments".
    EXPECT_EQ(clippedFromTheFront("/home/me/Documents", 10), "...cuments");
    // Cut between code points, never inside one.
    EXPECT_EQ(clippedFromTheFront("/گزارش/ها", 6), ".../ها");
    EXPECT_EQ(displayWidth("گزارش"), 5u);
}

} // namespace
