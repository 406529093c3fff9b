/*
 * Turns cache entries into bytes and back. Reading checks the tag, the checksum, the version and
 * the exact length before it decodes an entry, then hands the entries over one by one. Writing
 * gathers bytes in a pending string that take() may empty between entries, while a running SHA-256
 * covers the bytes handed out. The order is header, entries, finish() once, then a last take().
 * The two functions that work on a whole DigestCacheContent are built on these piecewise forms.
 */
#include "digest_cache_format.h"

#include <cstring>
#include <utility>

namespace orvane::host::scan {
namespace {

constexpr std::string_view kTag = "ORVDIGST";
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderBytes = 8 + 4 + 8 + 8;
constexpr std::size_t kDigestBytes = 32;
// 6 * 8 + 1 + 2 * 32 = 113 bytes. Each entry has this size whether or not it has a whole digest,
// so the length of the file follows from the count.
constexpr std::size_t kEntryBytes = 6 * 8 + 1 + 2 * kDigestBytes;

// Lowest byte first: 0x0102 in 4 bytes becomes 02 01 00 00.
void putInt(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void putDigest(std::string& out, const platform::Sha256& digest) {
    out.append(reinterpret_cast<const char*>(digest.data()), digest.size());
}

std::optional<platform::Sha256> checksum(std::string_view bytes) {
    platform::Sha256Stream stream;
    stream.add(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return stream.finish();
}

// Reads forward without bounds checks, so the caller must have compared the length with what it is
// going to read.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    std::uint64_t integer(int bytes) {
        std::uint64_t value = 0;
        // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
        // higher bits.
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<std::uint64_t>(static_cast<unsigned char>(m_bytes[m_at++]))
                     << (8 * i);
        return value;
    }
    std::int64_t signedInteger() { return static_cast<std::int64_t>(integer(8)); }
    platform::Sha256 digest() {
        platform::Sha256 digest{};
        std::memcpy(digest.data(), m_bytes.data() + m_at, digest.size());
        m_at += digest.size();
        return digest;
    }

  private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

} // namespace

std::optional<std::uint64_t>
readDigestCache(std::string_view bytes, std::uint64_t& count,
                const std::function<void(const DigestCacheEntry&)>& onEntry) {
    // At least 28 + 32 = 60 bytes, so that the subtraction below cannot wrap and the header can be
    // read without further checks.
    if (bytes.size() < kHeaderBytes + kDigestBytes || bytes.substr(0, kTag.size()) != kTag)
        return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - kDigestBytes);
    const auto sum = checksum(body);
    if (!sum || std::memcmp(sum->data(), bytes.data() + body.size(), kDigestBytes) != 0)
        return std::nullopt;
    Reader reader(body.substr(kTag.size()));
    if (reader.integer(4) != kVersion) return std::nullopt;
    const std::uint64_t generation = reader.integer(8);
    count = reader.integer(8);
    // The division comes first and bounds the count, so the multiplication cannot overflow. A body
    // of 254 bytes allows (254 - 28) / 113 = 2 entries, and the second test then refuses leftover
    // bytes.
    if (count > (body.size() - kHeaderBytes) / kEntryBytes ||
        body.size() != kHeaderBytes + count * kEntryBytes)
        return std::nullopt;
    // Reused for every entry, so each field must be set on each round; without the reset below, a
    // whole digest would carry over to the next entry.
    DigestCacheEntry entry;
    for (std::uint64_t i = 0; i < count; ++i) {
        entry.stamp.volume = reader.integer(8);
        entry.stamp.index = reader.integer(8);
        entry.stamp.size = reader.signedInteger();
        entry.stamp.modifiedNs = reader.signedInteger();
        entry.stamp.changedNs = reader.signedInteger();
        entry.lastSeen = reader.integer(8);
        const std::uint64_t hasWhole = reader.integer(1);
        if (hasWhole > 1) return std::nullopt;
        entry.digests.prefix = reader.digest();
        const platform::Sha256 whole = reader.digest();
        // Only what the writer writes is read: no whole digest is zeros.
        if (hasWhole)
            entry.digests.whole = whole;
        else if (whole != platform::Sha256{})
            return std::nullopt;
        else
            entry.digests.whole.reset();
        onEntry(entry);
    }
    return generation;
}

std::optional<DigestCacheContent> readDigestCache(std::string_view bytes) {
    DigestCacheContent content;
    std::uint64_t count = 0;
    const auto generation = readDigestCache(bytes, count, [&](const auto& entry) {
        // The count is already set and checked against the length when the first entry arrives, so
        // one reservation is enough.
        if (content.entries.empty()) content.entries.reserve(count);
        content.entries.push_back(entry);
    });
    if (!generation) return std::nullopt;
    content.generation = *generation;
    return content;
}

DigestCacheWriter::DigestCacheWriter(std::uint64_t generation, std::uint64_t count) {
    m_pending.append(kTag);
    putInt(m_pending, kVersion, 4);
    putInt(m_pending, generation, 8);
    putInt(m_pending, count, 8);
}

// The order and widths of the fields must match the loop in readDigestCache().
void DigestCacheWriter::add(const DigestCacheEntry& entry) {
    std::string& out = m_pending;
    putInt(out, entry.stamp.volume, 8);
    putInt(out, entry.stamp.index, 8);
    putInt(out, static_cast<std::uint64_t>(entry.stamp.size), 8);
    putInt(out, static_cast<std::uint64_t>(entry.stamp.modifiedNs), 8);
    putInt(out, static_cast<std::uint64_t>(entry.stamp.changedNs), 8);
    putInt(out, entry.lastSeen, 8);
    putInt(out, entry.digests.whole ? 1 : 0, 1);
    putDigest(out, entry.digests.prefix);
    putDigest(out, entry.digests.whole.value_or(platform::Sha256{}));
}

// Hashes only the pending bytes not hashed yet; m_summed marks where they start.
void DigestCacheWriter::sum() {
    if (m_summed == m_pending.size()) return;
    m_sum.add(reinterpret_cast<const std::uint8_t*>(m_pending.data()) + m_summed,
              m_pending.size() - m_summed);
    m_summed = m_pending.size();
}

bool DigestCacheWriter::finish() {
    sum();
    const auto digest = m_sum.finish();
    if (!digest) return false;
    putDigest(m_pending, *digest);
    // The checksum does not cover itself: marking it as summed keeps the next take() from feeding
    // it to the finished stream.
    m_summed = m_pending.size();
    return true;
}

std::string DigestCacheWriter::take() {
    // Bytes must be hashed before they leave, because they cannot be reached afterwards.
    sum();
    m_summed = 0;
    return std::exchange(m_pending, {});
}

std::string writeDigestCache(const DigestCacheContent& content) {
    DigestCacheWriter writer(content.generation, content.entries.size());
    for (const auto& entry : content.entries)
        writer.add(entry);
    // Without a checksum the file could never be read back: write nothing.
    if (!writer.finish()) return {};
    return writer.take();
}

} // namespace orvane::host::scan
