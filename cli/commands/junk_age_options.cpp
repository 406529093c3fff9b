/*
 * Defines the three age options and copies the ages given into a scan's arguments. Parsing writes
 * straight into the caller's JunkAgeOptions, so that must outlive the parse, and addJunkAges
 * belongs after it.
 */
#include "cli/commands/junk_age_options.h"

#include "host/services/junk/junk_ages.h"

namespace orvane::cli {

using host::services::kLeastDownloadsAgeDays;
using host::services::kMostAgeDays;

void addJunkAgeOptions(CLI::App& command, JunkAgeOptions& ages) {
    command
        .add_option("--temp-age", ages.tempDays,
                    "keep temporary files and logs newer than DAYS (default: 1 on Linux, 0 on "
                    "Windows)")
        ->type_name("DAYS")
        ->check(CLI::Range(std::int64_t{0}, kMostAgeDays));
    command
        .add_option("--trash-age", ages.trashDays,
                    "count only the trash items deleted DAYS or more ago (default: all)")
        ->type_name("DAYS")
        ->check(CLI::Range(std::int64_t{0}, kMostAgeDays));
    // The lower bound here is kLeastDownloadsAgeDays, where the other two ages start at a plain 0.
    command
        .add_option("--downloads-age", ages.downloadsDays,
                    "old downloads are files unmodified for DAYS (default: 60)")
        ->type_name("DAYS")
        ->check(CLI::Range(kLeastDownloadsAgeDays, kMostAgeDays));
}

void addJunkAges(host::ValueMap& arguments, const JunkAgeOptions& ages) {
    const auto add = [&](const char* key, std::int64_t days) {
        // 0 is a real age and is sent; the -1 of an option not given is left out, so the host's
        // default applies. emplace keeps a value already stored under the key.
        if (days >= 0) arguments.emplace(key, days);
    };
    add("tempAgeDays", ages.tempDays);
    add("trashAgeDays", ages.trashDays);
    add("downloadsAgeDays", ages.downloadsDays);
}

} // namespace orvane::cli
