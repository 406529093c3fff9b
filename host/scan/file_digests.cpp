/*
 * Computes SHA-256 digests of file contents, either for the first bytes of one file or for many
 * files read in lockstep, where files equal so far are hashed once between them. For the latter,
 * paths are cut into groups, and each group's SideBySide opens its files and then repeats three
 * steps: read one block per file, regroup the files by comparing those blocks, feed each stream's
 * block to its running digest. The regrouping has to come between reading and hashing, because a
 * file that departs takes a copy of the digest as it stood before the block.
 */
#include "file_digests.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace orvane::host::scan {
namespace {

using platform::Sha256;
using platform::Sha256Stream;

// Files read side by side at once, at most: their blocks are all in memory.
constexpr std::size_t kMostSideBySide = 8;
// Marks a file that did not open or failed in a read; in m_feeders and m_parents it means that no
// member or no parent has been set this round.
constexpr std::size_t kNoStream = std::numeric_limits<std::size_t>::max();

struct Member {
    std::unique_ptr<platform::FileReader> reader;
    std::vector<std::uint8_t> block;
    std::int64_t lastRead = 0;
    std::int64_t length = 0;
    bool asStamped = false;
    // Which running digest this file's bytes have matched so far.
    std::size_t stream = kNoStream;
};

class SideBySide {
  public:
    SideBySide(std::span<const std::string> paths, const std::atomic<bool>& cancel,
               std::span<const std::optional<platform::FileStamp>> expected);
    bool asStamped(std::size_t member) const { return m_members[member].asStamped; }
    std::vector<std::optional<Sha256>> digests(std::int64_t size);

  private:
    bool readRound();
    void splitStreams();
    bool sameBlock(const Member& left, const Member& right) const;

    const std::atomic<bool>& m_cancel;
    std::vector<Member> m_members;
    std::vector<Sha256Stream> m_streams;
    // The member whose block feeds each stream this round.
    std::vector<std::size_t> m_feeders;
    // The stream each stream was copied from this round.
    std::vector<std::size_t> m_parents;
};

SideBySide::SideBySide(std::span<const std::string> paths, const std::atomic<bool>& cancel,
                       std::span<const std::optional<platform::FileStamp>> expected)
    : m_cancel(cancel), m_members(paths.size()) {
    // All opened files start on one empty stream: with nothing read yet, none of them differ.
    m_streams.emplace_back();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        m_members[i].reader = std::make_unique<platform::FileReader>(paths[i]);
        if (!m_members[i].reader->isOpen()) continue;
        m_members[i].stream = 0;
        if (i < expected.size() && expected[i])
            m_members[i].asStamped = m_members[i].reader->stamp() == expected[i];
    }
}

// False when every file has ended (or failed).
bool SideBySide::readRound() {
    bool any = false;
    for (auto& member : m_members) {
        if (member.stream == kNoStream) continue;
        member.block.resize(kReadBlockBytes);
        member.lastRead = member.reader->read(member.block.data(), member.block.size());
        if (member.lastRead < 0) member.stream = kNoStream;
        member.length += std::max<std::int64_t>(member.lastRead, 0);
        any = any || member.lastRead > 0;
    }
    return any;
}

bool SideBySide::sameBlock(const Member& left, const Member& right) const {
    // The lengths go first, so memcmp sees only bytes both reads filled. A file that has ended
    // reads 0 and so parts from one that still yields bytes.
    return left.lastRead == right.lastRead &&
           std::memcmp(left.block.data(), right.block.data(),
                       static_cast<std::size_t>(left.lastRead)) == 0;
}

// A file whose block differs from its stream's first file leaves it for a
// copy of the stream as it stood before this block; files equal to each
// other leave together.
void SideBySide::splitStreams() {
    m_feeders.assign(m_streams.size(), kNoStream);
    m_parents.assign(m_streams.size(), kNoStream);
    const std::size_t existing = m_streams.size();
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        Member& member = m_members[i];
        const std::size_t from = member.stream;
        if (from == kNoStream) continue;
        if (m_feeders[from] == kNoStream) {
            m_feeders[from] = i;
            continue;
        }
        if (sameBlock(member, m_members[m_feeders[from]])) continue;
        // Only streams made this round can suit, and only those copied from the same one: an equal
        // block after different earlier bytes is not equal content. With four files on stream 0
        // and blocks x, y, y, z, the first feeds stream 0, the second opens stream 1, the third
        // joins it and the fourth opens stream 2.
        std::size_t to = existing;
        while (to < m_streams.size() &&
               (m_parents[to] != from || !sameBlock(member, m_members[m_feeders[to]])))
            ++to;
        if (to == m_streams.size()) {
            m_streams.push_back(m_streams[from]);
            m_feeders.push_back(i);
            m_parents.push_back(from);
        }
        member.stream = to;
    }
}

std::vector<std::optional<Sha256>> SideBySide::digests(std::int64_t size) {
    while (!m_cancel.load() && readRound()) {
        splitStreams();
        for (std::size_t stream = 0; stream < m_streams.size(); ++stream)
            if (m_feeders[stream] != kNoStream) {
                const Member& feeder = m_members[m_feeders[stream]];
                m_streams[stream].add(feeder.block.data(),
                                      static_cast<std::size_t>(feeder.lastRead));
            }
    }
    std::vector<std::optional<Sha256>> finished(m_streams.size());
    std::vector<std::optional<Sha256>> result(m_members.size());
    if (m_cancel.load()) return result;
    for (std::size_t stream = 0; stream < m_streams.size(); ++stream)
        finished[stream] = m_streams[stream].finish();
    // The length check turns away a file that ended early or ran past size, though its stream
    // finished normally.
    for (std::size_t i = 0; i < m_members.size(); ++i)
        if (m_members[i].stream != kNoStream && m_members[i].length == size)
            result[i] = finished[m_members[i].stream];
    return result;
}

} // namespace

std::optional<FileDigest> digestOfFile(const std::string& path, std::int64_t limit,
                                       std::vector<std::uint8_t>& buffer,
                                       const platform::FileStamp* expected) {
    platform::FileReader reader(path);
    if (!reader.isOpen()) return std::nullopt;
    buffer.resize(kReadBlockBytes);
    Sha256Stream stream;
    FileDigest digest;
    digest.asStamped = expected && reader.stamp() == *expected;
    // No limit becomes the largest one, so one loop serves both; a limit of 0 skips it and gives
    // the digest of no bytes.
    std::int64_t remaining = limit < 0 ? std::numeric_limits<std::int64_t>::max() : limit;
    while (remaining > 0) {
        const auto want = static_cast<std::size_t>(
            std::min<std::int64_t>(remaining, static_cast<std::int64_t>(buffer.size())));
        const std::int64_t got = reader.read(buffer.data(), want);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        stream.add(buffer.data(), static_cast<std::size_t>(got));
        remaining -= got;
        digest.length += got;
        // A read shorter than asked is taken as the end of the file, which spares a further read
        // that returns 0.
        if (static_cast<std::size_t>(got) < want) break;
    }
    const auto sha256 = stream.finish();
    if (!sha256) return std::nullopt;
    digest.sha256 = *sha256;
    return digest;
}

std::vector<std::optional<Sha256>>
digestsSideBySide(std::span<const std::string> paths, std::int64_t size,
                  const std::atomic<bool>& cancel,
                  std::span<const std::optional<platform::FileStamp>> expected,
                  std::vector<std::uint8_t>* asStamped) {
    std::vector<std::optional<Sha256>> result;
    if (asStamped) asStamped->assign(paths.size(), 0);
    // Twenty paths go as groups of 8, 8 and 4. Equal files in different groups are hashed once in
    // each. After a cancel the remaining groups still add their empty entries, so result keeps one
    // per path.
    for (std::size_t first = 0; first < paths.size(); first += kMostSideBySide) {
        const std::size_t count = std::min(kMostSideBySide, paths.size() - first);
        // subspan may not start beyond the end, so a group past the last expected stamp gets an
        // empty span.
        SideBySide members(paths.subspan(first, count), cancel,
                           first < expected.size()
                               ? expected.subspan(first, std::min(count, expected.size() - first))
                               : std::span<const std::optional<platform::FileStamp>>{});
        const auto digests = members.digests(size);
        result.insert(result.end(), digests.begin(), digests.end());
        for (std::size_t i = 0; asStamped && i < count; ++i)
            (*asStamped)[first + i] = members.asStamped(i) ? 1 : 0;
    }
    return result;
}

} // namespace orvane::host::scan
