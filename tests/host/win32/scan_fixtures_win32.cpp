#include "../scan_fixtures.h"

#include <windows.h>

#include <cstdlib>
#include <string>

namespace orvane::test {

std::filesystem::path hideEntry(const std::filesystem::path& entry) {
    const DWORD attributes = GetFileAttributesW(entry.c_str());
    SetFileAttributesW(entry.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
    return entry;
}

ScopedScanThreads::ScopedScanThreads(unsigned count) {
    _putenv_s("ORVANE_SCAN_THREADS", std::to_string(count).c_str());
}

ScopedScanThreads::~ScopedScanThreads() {
    _putenv_s("ORVANE_SCAN_THREADS", "");
}

} // namespace orvane::test
