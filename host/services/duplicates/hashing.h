#pragma once

// The duplicate finder's hashing: each size bucket split by the digest of
// its files' first 64 KiB, then by the digest of their whole content, with
// the reads spread over several threads. The files of one prefix group are
// read side by side, so that copies are compared, not hashed again.
//
// Contract: matchBuckets() returns the groups of two or more files with
// equal content. The cancel flag is read before each file's prefix, before
// each prefix group's whole contents and between their blocks; after it
// rose, the groups of the files hashed until then are still formed.
// bucketDone is called once per bucket, from any of the threads, with no
// lock held. With a cache, a file is read only when the cache knows nothing
// of its present stamp, and what was read is remembered in it when every
// opening of the file found the stamp it was looked up with.

#include "../../platform/content_digest.h"
#include "../../scan/digest_cache.h"
#include "../../scan/duplicate_stages.h"

#include <atomic>
#include <functional>
#include <span>

namespace orvane::host::services {

struct DuplicateGroup {
    std::int64_t size = 0;
    platform::Sha256 sha256{};
    // The candidates' numbers, in path order.
    std::vector<std::uint32_t> files;
    // Each file's last-write time, whole seconds since 1970 (0 unknown).
    std::vector<std::int64_t> modified;

    std::int64_t wasted() const { return static_cast<std::int64_t>(files.size() - 1) * size; }
};

// firstPath: the bucket's first file.
using BucketDone =
    std::function<void(std::string_view firstPath, std::span<const DuplicateGroup> groups)>;

// Where a platform's walk does not give live stamps (file_stamp.h), the
// candidates' stamps are read afresh (with a cache) and kept in candidates.
std::vector<DuplicateGroup> matchBuckets(scan::DuplicateCandidates& candidates,
                                         const scan::SizeBuckets& buckets, unsigned threads,
                                         const std::atomic<bool>& cancel,
                                         const BucketDone& bucketDone,
                                         scan::DigestCache* cache = nullptr);

} // namespace orvane::host::services
