/*
 * Formats seconds since 1970 as local calendar text; the two public functions differ only in the
 * strftime pattern they pass to formatted().
 */
#include "cli/output/local_time.h"

#include <ctime>

namespace orvane::cli {
namespace {

std::string formatted(std::int64_t seconds, const char* format) {
    if (seconds <= 0) return {};
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
#ifdef _WIN32
    if (localtime_s(&parts, &time) != 0) return {};
#else
    if (!localtime_r(&time, &parts)) return {};
#endif
    char text[32];
    // strftime returns 0 when the text does not fit, and the buffer's contents are then
    // unspecified.
    return std::strftime(text, sizeof text, format, &parts) ? text : std::string();
}

} // namespace

std::string dayText(std::int64_t seconds) {
    return formatted(seconds, "%Y-%m-%d");
}

std::string timeText(std::int64_t seconds) {
    return formatted(seconds, "%Y-%m-%d %H:%M:%S");
}

} // namespace orvane::cli
