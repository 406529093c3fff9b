/*
 * Writes an optional time limit as a bin path and reads it back, so that a limit of zero or more,
 * or none, survives the round trip.
 */
#include "bin_item.h"

#include <charconv>

namespace orvane::host::services {
namespace {

constexpr std::string_view kBeforePrefix = "recycle:before:";

} // namespace

std::string binItemPath(std::optional<std::int64_t> deletedBefore) {
    if (!deletedBefore) return std::string(kWholeBinPath);
    return std::string(kBeforePrefix) + std::to_string(*deletedBefore);
}

std::optional<BinItem> parseBinItem(std::string_view path) {
    if (path == kWholeBinPath) return BinItem{};
    if (!path.starts_with(kBeforePrefix)) return std::nullopt;
    const std::string_view digits = path.substr(kBeforePrefix.size());
    std::int64_t seconds = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    // from_chars alone would accept "-5" and read "12x" as 12. The sign test and the check that
    // all digits were used refuse both, as well as an empty or overflowing number.
    if (digits.empty() || digits.front() == '-' || error != std::errc() ||
        end != digits.data() + digits.size())
        return std::nullopt;
    return BinItem{seconds};
}

} // namespace orvane::host::services
