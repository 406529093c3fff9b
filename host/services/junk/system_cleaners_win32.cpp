#include "system_cleaners.h"

namespace orvane::host::services {

// Windows' junk is files and the Recycle Bin only.
std::optional<CleanerOutcome> runSystemCleaner(const std::string&) {
    return std::nullopt;
}

} // namespace orvane::host::services
