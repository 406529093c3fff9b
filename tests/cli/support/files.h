#pragma once

// Files with given content and age, for the CLI's fixtures.

#include <filesystem>
#include <string>

namespace orvane::test {

// Writes `size` bytes that repeat `seed` (so equal seeds and sizes make
// equal files), the parents made, last written `daysAgo` days ago.
void writeFile(const std::filesystem::path& path, std::size_t size, const std::string& seed,
               int daysAgo = 0);

std::string textOf(const std::filesystem::path& path);

// root/relative as the system writes it ("/" becomes "\\" on Windows).
std::string nativeText(const std::filesystem::path& root, const std::string& relative);

} // namespace orvane::test
