/*
 * Turns ages in days into cutoff times in seconds, and builds the downloads category on such a
 * rule.
 */
#include "age_rules.h"

#include "../../platform/platform.h"
#include "../../text_case.h"
#include "junk_fs.h"

namespace orvane::host::services {

AdmitRule unmodifiedFor(std::int64_t days, std::int64_t now) {
    if (days <= 0) return nullptr;
    // With now at 1,000,000 and 2 days the cutoff is 827,200; an entry modified exactly then is
    // admitted.
    const std::int64_t cutoff = now - days * kSecondsPerDay;
    return [cutoff](const std::string& path, std::string_view) {
        return platform::modifiedTime(path) <= cutoff;
    };
}

JunkCategory oldDownloadsCategory(const std::string& downloads, const std::string& home,
                                  const JunkAges& ages, std::int64_t now) {
    JunkCategory result;
    result.id = "oldDownloads";
    result.mode = ListingMode::Expand;
    if (!downloads.empty() && toLowerText(downloads) != toLowerText(home))
        result.roots = {downloads};
    result.admits = [old = unmodifiedFor(ages.downloadsDays, now)](const std::string& path,
                                                                   std::string_view name) {
        // The null rule has to be tested before the call, as calling an empty std::function
        // throws. entryKind follows links, so a link to a folder is left out too.
        return !name.starts_with('.') && entryKind(path) == EntryKind::Other &&
               (!old || old(path, name));
    };
    return result;
}

std::optional<std::int64_t> binCutoff(const JunkAges& ages, std::int64_t now) {
    // Zero days is not the same as no limit: it gives a cutoff of now.
    if (!ages.trashDays) return std::nullopt;
    return now - *ages.trashDays * kSecondsPerDay;
}

} // namespace orvane::host::services
