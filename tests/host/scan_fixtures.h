#pragma once

// Fixtures the scan tests share: hidden entries the platform's way, and
// links, which some systems (Wine) cannot make.

#include <filesystem>
#include <string>

namespace orvane::test {

// Hides a file or folder: a dot-name on Linux, the hidden attribute on
// Windows. Returns the entry's path afterwards.
std::filesystem::path hideEntry(const std::filesystem::path& entry);

// Runs the scans on a given number of threads while it lives. With one, a
// cancel raised from a progress record stops the walk at exactly that file.
class ScopedScanThreads {
  public:
    explicit ScopedScanThreads(unsigned count);
    ~ScopedScanThreads();
    ScopedScanThreads(const ScopedScanThreads&) = delete;
    ScopedScanThreads& operator=(const ScopedScanThreads&) = delete;
};

// False when the link could not be made here; lastLinkFailure() says why.
// Windows: a folder link is a junction (a symbolic link where junctions
// cannot be made), a file link a symbolic link, each checked to be there.
bool tryDirectoryLink(const std::filesystem::path& target, const std::filesystem::path& link);
bool tryFileLink(const std::filesystem::path& target, const std::filesystem::path& link);
bool tryHardLink(const std::filesystem::path& target, const std::filesystem::path& link);
const std::string& lastLinkFailure();

} // namespace orvane::test
