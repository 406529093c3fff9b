/*
 * Makes links and hidden entries and sets the scan's thread count for the scan tests. When a link
 * cannot be made, the reason is kept in one shared string.
 */
#include "../scan_fixtures.h"
#include "links_win32.h"

#include <windows.h>

#include <cstdlib>
#include <string>

namespace orvane::test {
namespace {

// Written on failure only, so it describes the latest failed attempt and not the latest attempt.
std::string g_lastLinkFailure;

} // namespace

bool tryDirectoryLink(const std::filesystem::path& target, const std::filesystem::path& link) {
    std::string junctionFailure;
    // A junction comes first because it needs no special privilege. makeJunction removes its
    // folder on failure, which leaves the path free for the symbolic link.
    if (makeJunction(link, target, junctionFailure)) return true;
    std::string symbolicFailure;
    if (makeSymbolicLink(link, target, true, symbolicFailure)) return true;
    g_lastLinkFailure = junctionFailure + "; " + symbolicFailure;
    return false;
}

bool tryFileLink(const std::filesystem::path& target, const std::filesystem::path& link) {
    return makeSymbolicLink(link, target, false, g_lastLinkFailure);
}

const std::string& lastLinkFailure() {
    return g_lastLinkFailure;
}

std::filesystem::path hideEntry(const std::filesystem::path& entry) {
    const DWORD attributes = GetFileAttributesW(entry.c_str());
    SetFileAttributesW(entry.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
    return entry;
}

ScopedScanThreads::ScopedScanThreads(unsigned count) {
    _putenv_s("ORVANE_SCAN_THREADS", std::to_string(count).c_str());
}

// Does not bring back a count set earlier, so these scopes must not be nested.
ScopedScanThreads::~ScopedScanThreads() {
    _putenv_s("ORVANE_SCAN_THREADS", "");
}

} // namespace orvane::test
