#pragma once

// How old what the junk scan offers must be: the user's settings, sent with
// each scan so that the app and orvane-cli find the same items.
//
// Arguments of "scanJunk", in whole days: "tempAgeDays" (temp and log
// entries touched more recently stay), "trashAgeDays" (when given, only bin
// items deleted at least that long ago), "downloadsAgeDays" (files of the
// Downloads folder unmodified for that long). A missing, negative or
// out-of-range value takes the default.

#include "../../args.h"

#include <cstdint>
#include <optional>

namespace orvane::host::services {

// Linux has always kept the last day's temp files (a running program's
// scratch files live there); Windows offers them all.
#ifdef _WIN32
inline constexpr std::int64_t kDefaultTempAgeDays = 0;
#else
inline constexpr std::int64_t kDefaultTempAgeDays = 1;
#endif
inline constexpr std::int64_t kDefaultDownloadsAgeDays = 60;
// A century: far beyond any file, and days * kSecondsPerDay cannot overflow.
inline constexpr std::int64_t kMostAgeDays = 36'500;
// Zero days would offer a download that is still arriving.
inline constexpr std::int64_t kLeastDownloadsAgeDays = 1;
inline constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

struct JunkAges {
    std::int64_t tempDays = kDefaultTempAgeDays;
    // None: the whole bin is one item, as without the setting.
    std::optional<std::int64_t> trashDays;
    std::int64_t downloadsDays = kDefaultDownloadsAgeDays;
};

JunkAges junkAgesFrom(const Args& args);

} // namespace orvane::host::services
