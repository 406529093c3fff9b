/*
 * Keeps the candidates of a scan in compact form and narrows them down to possible duplicates.
 * addFolder() appends under a lock to three shared stores: folder paths, name text and fixed-size
 * records that point into the other two. The accessors look a file up by its number and take no
 * lock. sizeBuckets() then sorts the files by size and removes extra names of one file, and
 * groupByDigest() splits a set of members by whichever digests it is given.
 */
#include "duplicate_stages.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_set>

namespace orvane::host::scan {
namespace {

struct IdentityHash {
    size_t operator()(const platform::FileIdentity& identity) const {
        return std::hash<std::uint64_t>()(identity.index * 31 + identity.volume);
    }
};

// Holds the path built once, so that sorting does not build it again for each comparison.
struct NamedFile {
    std::string path;
    std::uint32_t file;
};

} // namespace

DuplicateCandidates::DuplicateCandidates() = default;
DuplicateCandidates::~DuplicateCandidates() = default;

void DuplicateCandidates::addFolder(const std::string& folderPath,
                                    std::span<const CandidateFile> files) {
    if (files.empty()) return;
    std::lock_guard guard(m_lock);
    // The folder's number is its index in m_folders. It shares a 32-bit word with two flags, so it
    // has to stay below 2^30.
    const auto folder = static_cast<std::uint32_t>(m_folders.size());
    m_folders.push_back(folderPath);
    for (const CandidateFile& file : files) {
        // True at 0, 65536, 131072 and so on, just when the last chunk is full. The new records
        // are left uninitialised, so every field has to be set below.
        if ((m_count & (kChunkFiles - 1)) == 0)
            m_chunks.push_back(std::make_unique_for_overwrite<Record[]>(kChunkFiles));
        Record& added = record(m_count++);
        added.size = file.size;
        added.volume = file.identity.volume;
        added.index = file.identity.index;
        added.modifiedNs = file.modifiedNs;
        added.changedNs = file.changedNs;
        added.folderAndFlags = folder | (file.identity.mayHaveOtherNames ? kOtherNames : 0) |
                               (file.stamped ? kStamped : 0);
        // Taken before the name is appended, so it is the offset of the name's first character.
        added.nameAt = static_cast<std::uint32_t>(m_names.size());
        m_names.insert(m_names.end(), file.name.begin(), file.name.end());
        m_names.push_back('\0');
    }
}

std::string_view DuplicateCandidates::folder(std::uint32_t file) const {
    return m_folders[record(file).folderAndFlags & kFolderBits];
}

std::string_view DuplicateCandidates::name(std::uint32_t file) const {
    // The view ends at the 0 byte and points into m_names, so it is good only until more names are
    // added.
    return std::string_view(m_names.data() + record(file).nameAt);
}

std::string DuplicateCandidates::path(std::uint32_t file) const {
    return platform::joinPath(folder(file), name(file));
}

platform::FileIdentity DuplicateCandidates::identity(std::uint32_t file) const {
    const Record& found = record(file);
    return {found.volume, found.index, (found.folderAndFlags & kOtherNames) != 0};
}

std::optional<platform::FileStamp> DuplicateCandidates::stamp(std::uint32_t file) const {
    const Record& found = record(file);
    if (!(found.folderAndFlags & kStamped)) return std::nullopt;
    return platform::FileStamp{found.volume, found.index, found.size, found.modifiedNs,
                               found.changedNs};
}

void DuplicateCandidates::setStamp(std::uint32_t file,
                                   const std::optional<platform::FileStamp>& stamp) {
    Record& found = record(file);
    if (!stamp) {
        // Only the flag goes: the size, identity and times stay readable through their own
        // accessors.
        found.folderAndFlags &= ~kStamped;
        return;
    }
    found.volume = stamp->volume;
    found.index = stamp->index;
    found.size = stamp->size;
    found.modifiedNs = stamp->modifiedNs;
    found.changedNs = stamp->changedNs;
    found.folderAndFlags |= kStamped;
}

std::int64_t DuplicateCandidates::modifiedSeconds(std::uint32_t file) const {
    constexpr std::int64_t kBillion = 1'000'000'000;
    const std::int64_t ns = record(file).modifiedNs;
    // Rounds down where C++ division rounds toward zero: -1,500,000,000 ns gives -1 with a
    // negative remainder, hence -2.
    return ns / kBillion - (ns % kBillion < 0 ? 1 : 0);
}

std::uint64_t DuplicateCandidates::nameRef(std::uint32_t file) const {
    const Record& found = record(file);
    // Folder 3 with a name at offset 16 gives 0x0000000300000010. Both halves point into stores
    // that dropFacts() leaves alone.
    return (static_cast<std::uint64_t>(found.folderAndFlags & kFolderBits) << 32) | found.nameAt;
}

std::string DuplicateCandidates::pathOf(std::uint64_t nameRef) const {
    return platform::joinPath(m_folders[nameRef >> 32],
                              std::string_view(m_names.data() + (nameRef & 0xFFFFFFFFu)));
}

std::string DuplicateCandidates::pathBelow(std::uint64_t nameRef, std::string_view root) const {
    std::string_view folder = m_folders[nameRef >> 32];
    // With root "/a", the folder "/a/b" leaves "/b", which the loop below trims to "b". For the
    // root itself nothing is left, and the result is the bare name.
    folder.remove_prefix(std::min(root.size(), folder.size()));
    // A leading separator (of the platform's) has nothing after it.
    while (!folder.empty() && platform::lastComponent(folder.substr(0, 1)).empty())
        folder.remove_prefix(1);
    const std::string_view name(m_names.data() + (nameRef & 0xFFFFFFFFu));
    return folder.empty() ? std::string(name) : platform::joinPath(folder, name);
}

void DuplicateCandidates::dropFacts() {
    // Swapping with an empty vector also frees the vector's own storage, which clear() would keep.
    std::vector<std::unique_ptr<Record[]>>().swap(m_chunks);
    m_count = 0;
}

SizeBuckets sizeBuckets(const DuplicateCandidates& candidates) {
    std::vector<std::pair<std::int64_t, std::uint32_t>> bySize(candidates.count());
    for (std::uint32_t file = 0; file < candidates.count(); ++file)
        bySize[file] = {candidates.size(file), file};
    // Files of one size come out in no fixed order here; the path sort below settles it.
    std::sort(bySize.begin(), bySize.end(),
              [](const auto& left, const auto& right) { return left.first > right.first; });
    SizeBuckets result;
    std::vector<NamedFile> named;
    std::unordered_set<platform::FileIdentity, IdentityHash> seen;
    // Each round takes one run of equal sizes: 9, 5, 5, 2 gives the runs [0,1), [1,3) and [3,4),
    // and only the middle one goes on.
    for (size_t begin = 0; begin < bySize.size();) {
        size_t end = begin + 1;
        while (end < bySize.size() && bySize[end].first == bySize[begin].first)
            ++end;
        // Paths are built only for sizes that occur at least twice, which spares the work for the
        // rest.
        if (end - begin >= 2) {
            named.clear();
            for (size_t i = begin; i < end; ++i)
                named.push_back({candidates.path(bySize[i].second), bySize[i].second});
            std::sort(named.begin(), named.end(), [](const auto& left, const auto& right) {
                return platform::pathLess(left.path, right.path);
            });
            // One name per file, the first in path order.
            seen.clear();
            // Needs the path order from the sort above, since the first name to insert an identity
            // is the one kept. Files that cannot have other names skip the set.
            std::erase_if(named, [&](const NamedFile& file) {
                const auto identity = candidates.identity(file.file);
                return identity.mayHaveOtherNames && !seen.insert(identity).second;
            });
            // Counted again, because a run made up of names of one file has shrunk to a single
            // entry.
            if (named.size() >= 2) {
                SizeBuckets::Bucket bucket{bySize[begin].first,
                                           static_cast<std::uint32_t>(result.files.size()), 0};
                for (const auto& file : named)
                    result.files.push_back(file.file);
                bucket.end = static_cast<std::uint32_t>(result.files.size());
                result.buckets.push_back(bucket);
            }
        }
        begin = end;
    }
    return result;
}

// Members are indexes into digests, so digests must reach past the largest member.
std::vector<std::vector<size_t>>
groupByDigest(std::span<const size_t> members,
              std::span<const std::optional<platform::Sha256>> digests) {
    std::vector<std::vector<size_t>> groups;
    std::map<platform::Sha256, size_t> groupOf;
    for (const size_t member : members) {
        const auto& digest = digests[member];
        if (!digest) continue;
        // A new digest gets the index of the group about to be added, a known one keeps its own.
        // Members 0, 1, 2 with digests A, B, A give the groups {0, 2} and {1}.
        const auto [it, added] = groupOf.emplace(*digest, groups.size());
        if (added) groups.emplace_back();
        groups[it->second].push_back(member);
    }
    // Single members go only now, since removing a group earlier would shift the indexes held in
    // groupOf.
    std::erase_if(groups, [](const auto& group) { return group.size() < 2; });
    return groups;
}

} // namespace orvane::host::scan
