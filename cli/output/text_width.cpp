#include "cli/output/text_width.h"

namespace orvane::cli {
namespace {

bool continuesCodePoint(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::size_t displayWidth(std::string_view text) {
    std::size_t width = 0;
    for (const char byte : text)
        width += continuesCodePoint(byte) ? 0 : 1;
    return width;
}

std::string clippedFromTheFront(std::string_view text, std::size_t width) {
    const std::size_t total = displayWidth(text);
    if (total <= width) return std::string(text);
    constexpr std::string_view kMark = "...";
    std::size_t drop = total - (width > kMark.size() ? width - kMark.size() : 0);
    std::size_t at = 0;
    while (at < text.size() && (drop > 0 || continuesCodePoint(text[at]))) {
        if (!continuesCodePoint(text[at])) --drop;
        ++at;
    }
    return std::string(kMark) + std::string(text.substr(at));
}

} // namespace orvane::cli
