#pragma once

// The junk scan's ages on the command line, the same settings the app sends:
// --temp-age, --trash-age and --downloads-age, in days. What is not given
// takes the host's default, as in the app before its settings are changed.

#include "host/value.h"

#include <CLI/CLI.hpp>
#include <cstdint>

namespace orvane::cli {

struct JunkAgeOptions {
    // -1: not given.
    std::int64_t tempDays = -1;
    std::int64_t trashDays = -1;
    std::int64_t downloadsDays = -1;
};

void addJunkAgeOptions(CLI::App& command, JunkAgeOptions& ages);

// The scan's arguments with the ages given.
void addJunkAges(host::ValueMap& arguments, const JunkAgeOptions& ages);

} // namespace orvane::cli
