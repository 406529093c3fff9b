/*
 * Makes a hard link and reports failure as false, without throwing for file system errors.
 */
#include "scan_fixtures.h"

#include <system_error>

namespace orvane::test {
namespace fs = std::filesystem;

bool tryHardLink(const fs::path& target, const fs::path& link) {
    std::error_code error;
    fs::create_hard_link(target, link, error);
    return !error;
}

} // namespace orvane::test
