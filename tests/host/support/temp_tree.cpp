/*
 * Keeps a uniquely named folder under the system's temporary directory for as long as a TempTree
 * lives. Relative UTF-8 names are joined to that root, and parents are created as needed. The
 * destructor first restores access, then removes the whole tree.
 */
#include "temp_tree.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <system_error>

namespace orvane::test {
namespace fs = std::filesystem;

namespace {

fs::path fromUtf8(std::string_view text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

} // namespace

TempTree::TempTree() {
    static std::atomic<int> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // The counter separates trees made in one process at the same clock reading, and the clock
    // makes a clash between processes unlikely.
    m_root = fs::temp_directory_path() /
             ("orvane-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    fs::create_directories(m_root);
}

TempTree::~TempTree() {
    // Tests make folders read-only; give write access back before removing.
    std::error_code error;
    // Access is given back in the loop body, before the increment that opens the folder to walk
    // into it.
    for (auto it = fs::recursive_directory_iterator(
             m_root, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Both is_directory and permissions follow links, so without the symlink test a link could
        // change a folder outside the tree.
        if (it->is_directory(error) && !it->is_symlink(error))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    // The walk does not yield the root itself, so it is handled separately.
    fs::permissions(m_root, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(m_root, error);
}

std::string TempTree::text(std::string_view relative) const {
    const fs::path full = relative.empty() ? m_root : m_root / fromUtf8(relative);
    const std::u8string utf8 = full.u8string();
    return std::string(utf8.begin(), utf8.end());
}

fs::path TempTree::file(std::string_view relative, std::uintmax_t size) {
    fs::path full = m_root / fromUtf8(relative);
    fs::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    const std::string chunk(64 * 1024, 'x');
    // A size of 100000 is written as 65536 and then 34464 bytes; a size of 0 leaves an empty file.
    for (std::uintmax_t left = size; left > 0;) {
        const auto step = std::min<std::uintmax_t>(left, chunk.size());
        out.write(chunk.data(), static_cast<std::streamsize>(step));
        left -= step;
    }
    return full;
}

fs::path TempTree::folder(std::string_view relative) {
    fs::path full = m_root / fromUtf8(relative);
    fs::create_directories(full);
    return full;
}

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeContent(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

} // namespace orvane::test
