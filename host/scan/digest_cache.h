#pragma once

// The duplicate finder's memory of digests between scans: one small file in
// the user's cache folder, so that a second scan of an unchanged tree reads
// no file it has read before.
//
// Contract: a digest is given back only for a stamp equal in every field to
// the one it was remembered with (identity, size, modification and change
// times in nanoseconds). A missing, damaged or foreign file starts an empty
// cache, which save() then writes anew. save() replaces the file whole (a
// temporary file renamed over it), keeping at most the bound's count of
// entries, those seen most recently; it writes nothing when nothing was
// learnt and every entry found had been seen by the scan that saved the
// file (a second scan of an unchanged tree). One thread uses an object at a
// time.

#include "digest_cache_format.h"

#include <string>
#include <unordered_map>

namespace orvane::host::scan {

class DigestCache {
  public:
    // About 11 MB of file.
    static constexpr std::size_t kMostEntries = 100'000;

    // file: the cache file's full path; mostEntries: the bound.
    explicit DigestCache(std::string file, std::size_t mostEntries = kMostEntries);

    // Counts as a sighting: the entry stays through the next save.
    std::optional<KnownDigests> find(const platform::FileStamp& stamp);
    // Beyond the bound's count of files in one scan, the rest are not remembered.
    void remember(const platform::FileStamp& stamp, const KnownDigests& digests);
    // False when the file could not be written; the old one then stays.
    bool save();
    // save() would write.
    bool changed() const { return m_changed; }

  private:
    struct Identity {
        std::uint64_t volume = 0;
        std::uint64_t index = 0;
        bool operator==(const Identity&) const = default;
    };
    struct IdentityHash {
        std::size_t operator()(const Identity& identity) const {
            return std::hash<std::uint64_t>()(identity.index * 31 + identity.volume);
        }
    };

    void see(DigestCacheEntry& entry);

    std::string m_file;
    std::size_t m_most;
    std::uint64_t m_generation = 1;
    std::size_t m_seenNow = 0;
    bool m_changed = false;
    // One entry per file: a changed file's new stamp replaces its old one.
    std::unordered_map<Identity, DigestCacheEntry, IdentityHash> m_entries;
};

// The cache file of the user's cache folder; "" when there is none.
std::string userDigestCacheFile();

} // namespace orvane::host::scan
