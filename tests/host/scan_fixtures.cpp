#include "scan_fixtures.h"

#include <system_error>

namespace orvane::test {
namespace fs = std::filesystem;

bool tryDirectoryLink(const fs::path& target, const fs::path& link) {
    std::error_code error;
    fs::create_directory_symlink(target, link, error);
    return !error && fs::is_symlink(fs::symlink_status(link, error));
}

bool tryFileLink(const fs::path& target, const fs::path& link) {
    std::error_code error;
    fs::create_symlink(target, link, error);
    return !error && fs::is_symlink(fs::symlink_status(link, error));
}

bool tryHardLink(const fs::path& target, const fs::path& link) {
    std::error_code error;
    fs::create_hard_link(target, link, error);
    return !error;
}

} // namespace orvane::test
