#include "cli/output/text_width.h"

namespace orvane::cli {
namespace {

bool continuesCodePoint(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The code point that starts at `at`, which moves past it; a byte that
// starts no valid sequence stands for itself.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra && at < text.size() && continuesCodePoint(text[at]); ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    return code;
}

struct Range {
    char32_t first, last;
};

bool inRanges(char32_t code, const Range* ranges, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (code >= ranges[i].first && code <= ranges[i].last) return true;
    return false;
}

// Marks that sit on the letter before them, and the joiners and direction
// marks of Persian and Arabic text: they take no column.
constexpr Range kZeroWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A},   {0x061C, 0x061C},
    {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06DC}, {0x06DF, 0x06E4},   {0x06E7, 0x06E8},
    {0x06EA, 0x06ED}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x1AB0, 0x1AFF},   {0x1DC0, 0x1DFF},
    {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064}, {0x2066, 0x206F},   {0x20D0, 0x20FF},
    {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF}, {0xE0100, 0xE01EF},
};

// East Asian wide and full-width characters and pictographs: two columns.
constexpr Range kDoubleWidth[] = {
    {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
    {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F},
    {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

std::size_t columnsOf(char32_t code) {
    if (inRanges(code, kZeroWidth, std::size(kZeroWidth))) return 0;
    return inRanges(code, kDoubleWidth, std::size(kDoubleWidth)) ? 2 : 1;
}

} // namespace

std::size_t displayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();)
        width += columnsOf(nextCodePoint(text, at));
    return width;
}

std::string clippedFromTheFront(std::string_view text, std::size_t width) {
    const std::size_t total = displayWidth(text);
    if (total <= width) return std::string(text);
    constexpr std::string_view kMark = "...";
    const std::size_t room = width > kMark.size() ? width - kMark.size() : 0;
    // Whole code points are dropped from the front, with the marks that
    // belong to the last one dropped, until what is left fits.
    std::size_t at = 0, left = total;
    while (at < text.size()) {
        std::size_t next = at;
        const std::size_t columns = columnsOf(nextCodePoint(text, next));
        if (left <= room && columns > 0) break;
        left -= columns;
        at = next;
    }
    return std::string(kMark) + std::string(text.substr(at));
}

} // namespace orvane::cli
