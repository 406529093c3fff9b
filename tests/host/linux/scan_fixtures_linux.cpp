#include "../scan_fixtures.h"

#include <cstdlib>
#include <string>

namespace orvane::test {

std::filesystem::path hideEntry(const std::filesystem::path& entry) {
    const auto hidden = entry.parent_path() / ("." + entry.filename().string());
    std::filesystem::rename(entry, hidden);
    return hidden;
}

ScopedScanThreads::ScopedScanThreads(unsigned count) {
    ::setenv("ORVANE_SCAN_THREADS", std::to_string(count).c_str(), 1);
}

ScopedScanThreads::~ScopedScanThreads() {
    ::unsetenv("ORVANE_SCAN_THREADS");
}

} // namespace orvane::test
