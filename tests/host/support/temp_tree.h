#pragma once

// A folder of real files for one test, removed when the test ends.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace orvane::test {

class TempTree {
  public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    // The root or a path under it, as the UTF-8 text the channel carries.
    std::string text(std::string_view relative = {}) const;

    // Creates the file (and its parents) with size bytes of filler.
    std::filesystem::path file(std::string_view relative, std::uintmax_t size);
    std::filesystem::path folder(std::string_view relative);

  private:
    std::filesystem::path m_root;
};

// A file's bytes ("" when it cannot be read), and a file written with the
// given bytes, its parents made.
std::string contentOf(const std::filesystem::path& path);
void writeContent(const std::filesystem::path& path, std::string_view content);

} // namespace orvane::test
