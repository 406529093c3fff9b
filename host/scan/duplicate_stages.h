#pragma once

// The duplicate finder's stages, each a plain function over what the one
// before produced: files of equal size, then files of an equal first-64-KiB
// digest, then files of an equal whole-content digest.

#include "../platform/content_digest.h"
#include "../platform/folder_listing.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvane::host::scan {

// A file the walk found at or above the minimum size.
struct DuplicateCandidate {
    std::string path;
    std::int64_t size = 0;
    platform::FileIdentity identity;
    bool dataOffline = false;
};

// Distinct files of one size, in path order.
struct SizeBucket {
    std::int64_t size = 0;
    std::vector<std::string> paths;
};

// The buckets that hold two or more distinct files, largest size first.
// Several names of one file (hard links) are one file, kept under its first
// name in path order: deleting one of them would free nothing. Files whose
// data is not on the disk are left out, so they are never read.
std::vector<SizeBucket> sizeBuckets(std::vector<DuplicateCandidate> candidates);

// The members whose digests are equal, as groups of two or more, members in
// the order given; a member without a digest belongs to no group. Groups
// come in the order of their first member.
std::vector<std::vector<size_t>>
groupByDigest(std::span<const size_t> members,
              std::span<const std::optional<platform::Sha256>> digests);

} // namespace orvane::host::scan
