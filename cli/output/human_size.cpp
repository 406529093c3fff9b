/*
 * Converts byte counts to short text and typed sizes back to byte counts, stepping by 1024 in both
 * directions. Printed sizes are rounded, so a trip there and back need not be exact: 1500 bytes
 * print as "1.5 KiB", which parses as 1536. The functions keep no state between calls, and
 * parseSize() reports bad input as nullopt.
 */
#include "cli/output/human_size.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace orvane::cli {
namespace {

constexpr std::array<const char*, 5> kUnits = {"B", "KiB", "MiB", "GiB", "TiB"};

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

} // namespace

std::string humanSize(std::int64_t bytes) {
    double value = std::abs(static_cast<double>(bytes));
    std::size_t unit = 0;
    // The loop stops at the last unit, so anything larger stays in TiB: 5 * 1024^5 bytes print as
    // "5120 TiB".
    while (unit + 1 < kUnits.size() && value >= 1024.0) {
        value /= 1024.0;
        ++unit;
    }
    char text[48];
    if (unit == 0)
        std::snprintf(text, sizeof text, "%.0f B", value);
    else
        std::snprintf(text, sizeof text, value < 100.0 ? "%.1f %s" : "%.0f %s", value,
                      kUnits[unit]);
    return text;
}

std::string countText(std::int64_t count) {
    std::string digits = std::to_string(count < 0 ? -count : count);
    // Goes from right to left, so a comma never shifts the places still to be filled: "1234567"
    // gets one at 4, then one at 1.
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, ',');
    return count < 0 ? "-" + digits : digits;
}

std::optional<std::int64_t> parseSize(std::string_view text) {
    const std::size_t numberEnd = text.find_first_not_of("0123456789.");
    const std::string_view number = text.substr(0, numberEnd);
    std::string_view unitText = numberEnd == std::string_view::npos ? "" : text.substr(numberEnd);
    if (!unitText.empty() && unitText.front() == ' ') unitText.remove_prefix(1); // "100 MiB"
    const std::string unit = lowerCase(unitText);
    // A sign is not part of the number, so "-5" has an empty number and is refused here, as are
    // ".5" and "5.".
    if (number.empty() || number.front() == '.' || number.back() == '.') return std::nullopt;

    double scale = 1.0;
    if (!unit.empty() && unit != "b") {
        static constexpr std::string_view kLetters = "kmgt";
        // The position of the letter is the power less one: "m" is at 1, so the scale becomes
        // 1024^2 = 1048576.
        const std::size_t power = kLetters.find(unit.front());
        const std::string_view rest = std::string_view(unit).substr(1);
        if (power == std::string_view::npos || !(rest.empty() || rest == "b" || rest == "ib"))
            return std::nullopt;
        scale = std::pow(1024.0, static_cast<double>(power + 1));
    }
    double value = 0.0;
    const auto [end, status] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Parsing stops at a second dot, so "1.2.3" leaves end short of the number's end.
    if (status != std::errc() || end != number.data() + number.size()) return std::nullopt;
    const double bytes = std::floor(value * scale);
    // As a double the int64 maximum rounds up to 2^63, which the cast below could not hold, so
    // equality is refused too: "8388608T" gives nothing.
    if (bytes >= static_cast<double>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(bytes);
}

} // namespace orvane::cli
