#include "cli/output/text_width.h"

#include <gtest/gtest.h>

using namespace orvane::cli;

namespace {

// Columns as a terminal draws them: the progress line pads and clips by
// these, so a mark or joiner counted as a column would misalign it.
TEST(TextWidthTest, MarksAndJoinersTakeNoColumnWideCharactersTwo) {
    const struct {
        const char* text;
        std::size_t width;
    } cases[] = {
        {"", 0},
        {"report.txt", 10},
        {"گزارش", 5},
        {"می\u200Cخواهم", 7},    // a zero-width non-joiner inside a word
        {"کِتاب", 4},             // a kasra over its letter
        {"\u200Fسلام\u200E", 4}, // direction marks around a name
        {"e\u0301te\u0301", 3},  // combining acute accents
        {"日本語", 6},
        {"\xF0\x9F\x93\x81 files", 8}, // a folder pictograph
    };
    for (const auto& [text, width] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(displayWidth(text), width);
    }
}

TEST(TextWidthTest, ClippingDropsWholeCharactersWithTheirMarks) {
    const struct {
        const char* text;
        std::size_t width;
        const char* clipped;
    } cases[] = {
        {"/home/me/Documents", 10, "...cuments"},
        {"/کِتاب/ها", 6, ".../ها"},
        {"/a/کِتاب", 6, "...تاب"}, // the kasra goes with its letter
        {"日本語/x", 6, ".../x"},
    };
    for (const auto& [text, width, clipped] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(clippedFromTheFront(text, width), clipped);
        EXPECT_LE(displayWidth(clippedFromTheFront(text, width)), width);
    }
}

} // namespace
