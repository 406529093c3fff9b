#pragma once

// The junk table's rules of age (junk_ages.h), shared by both platforms'
// tables.

#include "table.h"

#include <cstdint>
#include <string>

namespace orvane::host::services {

using AdmitRule = std::function<bool(const std::string& path, std::string_view name)>;

// Admits what was last modified `days` days or more before now; null (every
// entry) for 0 days.
AdmitRule unmodifiedFor(std::int64_t days, std::int64_t now);

// "oldDownloads": the files directly in the Downloads folder unmodified for
// ages.downloadsDays. Folders there are the user's own arrangement, and
// hidden files no download of theirs: neither is offered. A Downloads folder
// that is the home itself (some users point it there) gives nothing, or
// every old file of the home would be a download. The category is never
// selected unasked.
JunkCategory oldDownloadsCategory(const std::string& downloads, const std::string& home,
                                  const JunkAges& ages, std::int64_t now);

// The moment before which a bin item counts, when the user limits the bins.
std::optional<std::int64_t> binCutoff(const JunkAges& ages, std::int64_t now);

} // namespace orvane::host::services
