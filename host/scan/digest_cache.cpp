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
    auto bytes = readWhole(pathOf(m_file));
    if (!bytes) return;
    std::uint64_t count = 0;
    const auto generation = readDigestCache(*bytes, count, [this, &count](const auto& entry) {
        if (m_entries.empty()) m_entries.reserve(count);
        m_entries[{entry.stamp.volume, entry.stamp.index}] = entry;
    });
    if (!generation) {
        // Damaged: nothing of it is believed, and it is written anew.
        m_entries = {};
        m_changed = true;
        return;
    }
    m_generation = *generation + 1;
}

// An entry last seen by the scan that saved the file is already among the
// most recent: seeing it again changes nothing worth a write.
void DigestCache::see(DigestCacheEntry& entry) {
    if (entry.lastSeen != m_generation) ++m_seenNow;
    if (entry.lastSeen + 1 < m_generation) m_changed = true;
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
    if (added || entry.stamp != stamp || entry.digests != digests) m_changed = true;
    entry.stamp = stamp;
    entry.digests = digests;
    see(entry);
}

bool DigestCache::save() {
    if (!m_changed) return true;
    // Beyond the bound, the entries seen longest ago go: those last seen
    // before `cutoff`, and of those seen then, as many as must.
    std::uint64_t cutoff = 0;
    std::size_t atCutoff = 0;
    if (m_entries.size() > m_most) {
        std::vector<std::uint64_t> seen;
        seen.reserve(m_entries.size());
        for (const auto& [identity, entry] : m_entries)
            seen.push_back(entry.lastSeen);
        const auto keep = seen.begin() + static_cast<std::ptrdiff_t>(m_most) - 1;
        std::nth_element(seen.begin(), keep, seen.end(), std::greater<>());
        cutoff = *keep;
        atCutoff = m_most - static_cast<std::size_t>(std::count_if(
                                seen.begin(), seen.end(),
                                [cutoff](std::uint64_t lastSeen) { return lastSeen > cutoff; }));
    }
    const fs::path file = pathOf(m_file);
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path temporary = temporaryBeside(file);
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        DigestCacheWriter writer(m_generation, std::min(m_entries.size(), m_most));
        constexpr std::size_t kPieceBytes = 256 * 1024;
        const auto handOver = [&out, &writer] {
            const std::string piece = writer.take();
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        };
        for (const auto& [identity, entry] : m_entries) {
            if (entry.lastSeen < cutoff) continue;
            if (entry.lastSeen == cutoff && m_entries.size() > m_most) {
                if (atCutoff == 0) continue;
                --atCutoff;
            }
            writer.add(entry);
            if (writer.ready() >= kPieceBytes) handOver();
        }
        // Without a checksum the file could never be read back: keep none.
        written = writer.finish();
        if (written) handOver();
        written = written && static_cast<bool>(out.flush());
    }
    if (written) fs::rename(temporary, file, error);
    if (written && !error) {
        m_changed = false;
        return true;
    }
    fs::remove(temporary, error);
    return false;
}

std::string userDigestCacheFile() {
    const std::string folder = platform::userCacheFolder();
    return folder.empty() ? std::string() : platform::joinPath(folder, "duplicate-digests");
}

} // namespace orvane::host::scan
