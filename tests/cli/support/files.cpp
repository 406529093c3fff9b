/*
 * Makes fixture files of exact size and age, and turns paths into UTF-8 strings for comparison.
 */
#include "files.h"

#include <chrono>
#include <fstream>

namespace orvane::test {

void writeFile(const std::filesystem::path& path, std::size_t size, const std::string& seed,
               int daysAgo) {
    std::filesystem::create_directories(path.parent_path());
    std::string content;
    // Overshoots, then trims: size 5 with seed "abc" gives "abcabc", cut to "abcab". The seed must
    // not be empty when size is above 0.
    while (content.size() < size)
        content += seed;
    content.resize(size);
    std::ofstream(path, std::ios::binary) << content;
    // Set after the stream has closed, as writing would renew the time.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() -
                                               std::chrono::hours(24 * daysAgo));
}

std::string textOf(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

std::string nativeText(const std::filesystem::path& root, const std::string& relative) {
    return textOf((root / std::filesystem::path(relative)).make_preferred());
}

} // namespace orvane::test
