#pragma once

// The bytes of the duplicate finder's digest cache file. Everything in it is
// checked before anything is believed: a file of another format or version,
// cut short, grown, or with any byte changed reads as nothing.
//
// Layout, integers little-endian: the 8-byte tag "ORVDIGST", a 32-bit
// version, the 64-bit generation (scans saved so far) and the 64-bit count
// of entries; then each entry (volume, index, size, modified ns, changed ns,
// generation last seen, all 64-bit; one byte 1 when the whole digest
// follows the prefix digest, else 0; the prefix digest; the whole digest or
// 32 zero bytes); then the SHA-256 of all the bytes before it.

#include "../platform/content_digest.h"
#include "../platform/file_stamp.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::host::scan {

// What the duplicate finder learnt of one file: the digest of its first
// 64 KiB and, when it was read in full, of its whole content.
struct KnownDigests {
    platform::Sha256 prefix{};
    std::optional<platform::Sha256> whole;

    bool operator==(const KnownDigests&) const = default;
};

struct DigestCacheEntry {
    platform::FileStamp stamp;
    std::uint64_t lastSeen = 0;
    KnownDigests digests;

    bool operator==(const DigestCacheEntry&) const = default;
};

struct DigestCacheContent {
    std::uint64_t generation = 0;
    std::vector<DigestCacheEntry> entries;
};

std::optional<DigestCacheContent> readDigestCache(std::string_view bytes);
std::string writeDigestCache(const DigestCacheContent& content);

// The same reading, each entry handed to onEntry as it is read (after the
// checksum held): the generation, or nothing when the bytes do not read, in
// which case the entries handed over so far must be forgotten.
std::optional<std::uint64_t>
readDigestCache(std::string_view bytes, std::uint64_t& count,
                const std::function<void(const DigestCacheEntry&)>& onEntry);

// The same writing, a piece at a time: a cache of a hundred thousand files
// is never held whole in memory. take() hands over what is ready.
class DigestCacheWriter {
  public:
    DigestCacheWriter(std::uint64_t generation, std::uint64_t count);
    void add(const DigestCacheEntry& entry);
    // Appends the checksum; false when it could not be made (the file would
    // never read back, so nothing of it should be kept).
    bool finish();
    std::string take();
    std::size_t ready() const { return m_pending.size(); }

  private:
    void sum();

    std::string m_pending;
    std::size_t m_summed = 0;
    platform::Sha256Stream m_sum;
};

} // namespace orvane::host::scan
