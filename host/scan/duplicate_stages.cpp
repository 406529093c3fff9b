#include "duplicate_stages.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace orvane::host::scan {
namespace {

struct IdentityHash {
    size_t operator()(const platform::FileIdentity& identity) const {
        return std::hash<std::uint64_t>()(identity.index * 31 + identity.volume);
    }
};

// Leaves one name per file; candidates are in path order, so the one kept
// is the first.
void keepOneNamePerFile(std::vector<DuplicateCandidate*>& files) {
    std::unordered_map<platform::FileIdentity, bool, IdentityHash> seen;
    std::erase_if(files, [&seen](const DuplicateCandidate* file) {
        return file->identity.mayHaveOtherNames && !seen.emplace(file->identity, true).second;
    });
}

} // namespace

std::vector<SizeBucket> sizeBuckets(std::vector<DuplicateCandidate> candidates) {
    std::erase_if(candidates, [](const DuplicateCandidate& file) { return file.dataOffline; });
    std::map<std::int64_t, std::vector<DuplicateCandidate*>, std::greater<>> bySize;
    for (auto& candidate : candidates)
        bySize[candidate.size].push_back(&candidate);
    std::vector<SizeBucket> buckets;
    for (auto& [size, files] : bySize) {
        if (files.size() < 2) continue;
        std::sort(files.begin(), files.end(), [](const auto* left, const auto* right) {
            return platform::pathLess(left->path, right->path);
        });
        keepOneNamePerFile(files);
        if (files.size() < 2) continue;
        SizeBucket bucket{size, {}};
        for (auto* file : files)
            bucket.paths.push_back(std::move(file->path));
        buckets.push_back(std::move(bucket));
    }
    return buckets;
}

std::vector<std::vector<size_t>>
groupByDigest(std::span<const size_t> members,
              std::span<const std::optional<platform::Sha256>> digests) {
    std::vector<std::vector<size_t>> groups;
    std::map<platform::Sha256, size_t> groupOf;
    for (const size_t member : members) {
        const auto& digest = digests[member];
        if (!digest) continue;
        const auto [it, added] = groupOf.emplace(*digest, groups.size());
        if (added) groups.emplace_back();
        groups[it->second].push_back(member);
    }
    std::erase_if(groups, [](const auto& group) { return group.size() < 2; });
    return groups;
}

} // namespace orvane::host::scan
