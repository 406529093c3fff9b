/*
 * Reads the three ages from the scan's arguments through daysArg, which turns an unusable value
 * into nullopt.
 */
#include "junk_ages.h"

namespace orvane::host::services {
namespace {

std::optional<std::int64_t> daysArg(const Args& args, std::string_view key, std::int64_t least) {
    // The fallback of -1 lies below both minimums in use, so a missing argument is refused like a
    // negative one.
    const std::int64_t days = args.argInt(key, -1);
    if (days < least || days > kMostAgeDays) return std::nullopt;
    return days;
}

} // namespace

JunkAges junkAgesFrom(const Args& args) {
    JunkAges ages;
    ages.tempDays = daysArg(args, "tempAgeDays", 0).value_or(kDefaultTempAgeDays);
    ages.trashDays = daysArg(args, "trashAgeDays", 0);
    // Here 0 is below the minimum and becomes 60.
    ages.downloadsDays = daysArg(args, "downloadsAgeDays", kLeastDownloadsAgeDays)
                             .value_or(kDefaultDownloadsAgeDays);
    return ages;
}

} // namespace orvane::host::services
