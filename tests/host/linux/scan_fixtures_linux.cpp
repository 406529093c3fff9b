/*
 * Makes links, hides entries and sets the scan thread count for tests, in the Linux way. Both link
 * functions report through linked(), which keeps the reason for a failure so that a test can show
 * it after getting false.
 */
#include "../scan_fixtures.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace orvane::test {
namespace {

// Success does not clear this, so it means something only right after a call that returned false.
std::string g_lastLinkFailure;

bool linked(const std::filesystem::path& link, std::error_code error) {
    // symlink_status looks at the link itself, so a link whose target is missing still counts as
    // made.
    if (!error && std::filesystem::is_symlink(std::filesystem::symlink_status(link, error)))
        return true;
    g_lastLinkFailure = error ? error.message() : "no link stands there";
    return false;
}

} // namespace

bool tryDirectoryLink(const std::filesystem::path& target, const std::filesystem::path& link) {
    std::error_code error;
    std::filesystem::create_directory_symlink(target, link, error);
    return linked(link, error);
}

bool tryFileLink(const std::filesystem::path& target, const std::filesystem::path& link) {
    std::error_code error;
    std::filesystem::create_symlink(target, link, error);
    return linked(link, error);
}

const std::string& lastLinkFailure() {
    return g_lastLinkFailure;
}

std::filesystem::path hideEntry(const std::filesystem::path& entry) {
    // A leading dot hides a name: "a/b.txt" becomes "a/.b.txt". A rename that fails throws.
    auto hidden = entry.parent_path() / ("." + entry.filename().string());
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
