#pragma once

// The ages a junk scan is asked for, in days (the host's "scanJunk"
// arguments): temp and log entries touched more recently stay; with
// trashDays, the bin offers only what was deleted at least that long ago;
// downloads count as old once unmodified for downloadsDays.

#include <optional>

namespace orvane::app {

struct JunkScanAges {
    int tempDays = 0;
    std::optional<int> trashDays;
    int downloadsDays = 0;
};

} // namespace orvane::app
