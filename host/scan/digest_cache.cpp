#include "digest_cache.h"

#include "../platform/file_stamp.h"
#include "../platform/folder_listing.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace orvane::host::scan {
namespace {

namespace fs = std::filesystem;

// Paths are UTF-8 on every platform; Windows must not read them in the
// ANSI code page.
fs::path pathOf(const std::string& text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::optional<std::string> readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Two scans may save at once (the app and the command line): each writes a
// temporary file of its own, and the last rename wins whole.
fs::path temporaryBeside(const fs::path& file) {
    static std::atomic<std::uint64_t> counter{0};
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    fs::path temporary = file;
    temporary += ".tmp-" + std::to_string(ticks) + "-" + std::to_string(++counter);
    return temporary;
}

} // namespace

DigestCache::DigestCache(std::string file, std::size_t mostEntries)
    : m_file(std::move(file)), m_most(mostEntries) {
    const auto bytes = readWhole(pathOf(m_file));
    const auto content = bytes ? readDigestCache(*bytes) : std::nullopt;
    if (!content) return;
    m_generation = content->generation + 1;
    for (const auto& entry : content->entries)
        m_entries[{entry.stamp.volume, entry.stamp.index}] = entry;
}

void DigestCache::see(DigestCacheEntry& entry) {
    if (entry.lastSeen != m_generation) ++m_seenNow;
    entry.lastSeen = m_generation;
}

std::optional<KnownDigests> DigestCache::find(const platform::FileStamp& stamp) {
    const auto found = m_entries.find({stamp.volume, stamp.index});
    if (found == m_entries.end() || found->second.stamp != stamp) return std::nullopt;
    see(found->second);
    return found->second.digests;
}

void DigestCache::remember(const platform::FileStamp& stamp, const KnownDigests& digests) {
    const auto [at, added] = m_entries.try_emplace({stamp.volume, stamp.index});
    DigestCacheEntry& entry = at->second;
    if (entry.lastSeen != m_generation && m_seenNow >= m_most) {
        if (added) m_entries.erase(at);
        return;
    }
    entry.stamp = stamp;
    entry.digests = digests;
    see(entry);
}

bool DigestCache::save() {
    DigestCacheContent content;
    content.generation = m_generation;
    content.entries.reserve(m_entries.size());
    for (const auto& [identity, entry] : m_entries)
        content.entries.push_back(entry);
    if (content.entries.size() > m_most) {
        const auto keep = content.entries.begin() + static_cast<std::ptrdiff_t>(m_most);
        std::nth_element(
            content.entries.begin(), keep, content.entries.end(),
            [](const auto& left, const auto& right) { return left.lastSeen > right.lastSeen; });
        content.entries.erase(keep, content.entries.end());
    }
    const std::string bytes = writeDigestCache(content);
    if (bytes.empty()) return false;
    const fs::path file = pathOf(m_file);
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path temporary = temporaryBeside(file);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            out.close();
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, file, error);
    if (!error) return true;
    fs::remove(temporary, error);
    return false;
}

std::string userDigestCacheFile() {
    const std::string folder = platform::userCacheFolder();
    return folder.empty() ? std::string() : platform::joinPath(folder, "duplicate-digests");
}

} // namespace orvane::host::scan
