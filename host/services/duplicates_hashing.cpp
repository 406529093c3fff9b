/*
 * Splits buckets of same-sized files into groups with equal content, reading as little as it can:
 * first a prefix of each file, then the whole of those whose prefix digests match. A per-bucket
 * counter of unfinished whole digests decides when and on which thread a bucket's groups are
 * formed. Buckets with nothing left to read are formed on the calling thread, the others by the
 * worker that finishes their last digest. Digests lie in vectors indexed by file number, so jobs
 * write without a lock; only the list of finished groups is shared under one.
 */
#include "duplicates_hashing.h"

#include "../scan/parallel_jobs.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace orvane::host::services {
namespace {

using platform::Sha256;
using Digests = std::vector<std::optional<Sha256>>;

// Both the read limit of the first pass and the border between short and long files, so a short
// file's first pass always covers all of it.
constexpr std::int64_t kPrefixBytes = 64 * 1024;

// A file that is shorter or longer than the walk saw has changed since:
// its digest says nothing about the bucket's size.
std::optional<Sha256> digestOf(platform::ContentHasher& hasher, const std::string& path,
                               std::int64_t limit, std::int64_t expectedLength) {
    const auto digest = hasher.digest(path, limit);
    // With a bucket size of 10,000 a prefix read must give 10,000 bytes, with 100,000 it must give
    // 65,536; a file that fails here has no digest.
    if (!digest || digest->length != expectedLength) return std::nullopt;
    return digest->sha256;
}

class Matcher {
  public:
    Matcher(const std::vector<scan::SizeBucket>& buckets, unsigned threads,
            const std::atomic<bool>& cancel, const BucketDone& bucketDone);
    std::vector<DuplicateGroup> run();

  private:
    struct File {
        size_t bucket;
        // Points into the caller's buckets, which must stay unchanged while the matcher runs.
        const std::string* path;
    };

    void hashPrefixes();
    std::vector<size_t> planWholeDigests();
    void hashWholeContents(const std::vector<size_t>& jobs);
    void formGroups(size_t bucket);

    const std::vector<scan::SizeBucket>& m_buckets;
    unsigned m_threads;
    const std::atomic<bool>& m_cancel;
    const BucketDone& m_bucketDone;
    // One for each worker, picked by worker number, so no two threads share a hasher.
    std::vector<std::unique_ptr<platform::ContentHasher>> m_hashers;
    std::vector<File> m_files;
    std::vector<std::vector<size_t>> m_filesOfBucket;
    Digests m_prefix;
    Digests m_whole;
    // Whole-content digests still to be made, per bucket.
    std::unique_ptr<std::atomic<size_t>[]> m_outstanding;
    std::mutex m_lock;
    std::vector<DuplicateGroup> m_groups;
};

Matcher::Matcher(const std::vector<scan::SizeBucket>& buckets, unsigned threads,
                 const std::atomic<bool>& cancel, const BucketDone& bucketDone)
    : m_buckets(buckets), m_threads(threads), m_cancel(cancel), m_bucketDone(bucketDone),
      m_filesOfBucket(buckets.size()),
      m_outstanding(std::make_unique<std::atomic<size_t>[]>(buckets.size())) {
    for (unsigned worker = 0; worker < threads; ++worker)
        m_hashers.push_back(std::make_unique<platform::ContentHasher>());
    for (size_t bucket = 0; bucket < buckets.size(); ++bucket) {
        for (const auto& path : buckets[bucket].paths) {
            m_filesOfBucket[bucket].push_back(m_files.size());
            m_files.push_back(File{bucket, &path});
        }
    }
    // Sized before any job starts: workers write to their own elements at the same time, so these
    // vectors must not grow later.
    m_prefix.resize(m_files.size());
    m_whole.resize(m_files.size());
}

std::vector<DuplicateGroup> Matcher::run() {
    hashPrefixes();
    const std::vector<size_t> jobs = planWholeDigests();
    // Must come before the whole reads: afterwards a zero counter could also mean that a worker
    // has already formed the bucket, and its groups would appear twice.
    for (size_t bucket = 0; bucket < m_buckets.size(); ++bucket)
        if (m_outstanding[bucket].load() == 0) formGroups(bucket);
    hashWholeContents(jobs);
    // Buckets whose digests the cancel left unfinished.
    for (size_t bucket = 0; bucket < m_buckets.size(); ++bucket)
        if (m_outstanding[bucket].load() != 0) formGroups(bucket);
    return std::move(m_groups);
}

void Matcher::hashPrefixes() {
    scan::runJobs(m_files.size(), m_threads, m_cancel, [this](unsigned worker, size_t file) {
        const std::int64_t size = m_buckets[m_files[file].bucket].size;
        m_prefix[file] = digestOf(*m_hashers[worker], *m_files[file].path, kPrefixBytes,
                                  std::min(size, kPrefixBytes));
    });
}

// Files that share a prefix digest with another are read in full; for a
// file no longer than the prefix, the prefix digest is the whole digest.
std::vector<size_t> Matcher::planWholeDigests() {
    std::vector<size_t> jobs;
    for (size_t bucket = 0; bucket < m_buckets.size(); ++bucket) {
        const bool shortFiles = m_buckets[bucket].size <= kPrefixBytes;
        for (const auto& group : scan::groupByDigest(m_filesOfBucket[bucket], m_prefix)) {
            for (const size_t file : group) {
                if (shortFiles) {
                    m_whole[file] = m_prefix[file];
                } else {
                    jobs.push_back(file);
                    // Counts files, not groups: three long files with one prefix digest add 3.
                    ++m_outstanding[bucket];
                }
            }
        }
    }
    return jobs;
}

void Matcher::hashWholeContents(const std::vector<size_t>& jobs) {
    scan::runJobs(jobs.size(), m_threads, m_cancel, [&](unsigned worker, size_t job) {
        const size_t file = jobs[job];
        const size_t bucket = m_files[file].bucket;
        m_whole[file] =
            digestOf(*m_hashers[worker], *m_files[file].path, -1, m_buckets[bucket].size);
        // The digest is stored before the count drops, so the one worker that reaches zero sees
        // them all. A failed read counts down too.
        if (--m_outstanding[bucket] == 0) formGroups(bucket);
    });
}

void Matcher::formGroups(size_t bucket) {
    std::vector<DuplicateGroup> formed;
    for (const auto& group : scan::groupByDigest(m_filesOfBucket[bucket], m_whole)) {
        DuplicateGroup duplicate{m_buckets[bucket].size, *m_whole[group.front()], {}};
        for (const size_t file : group)
            duplicate.paths.push_back(*m_files[file].path);
        std::sort(duplicate.paths.begin(), duplicate.paths.end(), platform::pathLess);
        formed.push_back(std::move(duplicate));
    }
    {
        std::lock_guard guard(m_lock);
        // Copied rather than moved, because the callback below still reads them, outside the lock.
        // Buckets arrive in the order they finish.
        m_groups.insert(m_groups.end(), formed.begin(), formed.end());
    }
    m_bucketDone(m_buckets[bucket], formed);
}

} // namespace

std::vector<DuplicateGroup> matchBuckets(const std::vector<scan::SizeBucket>& buckets,
                                         unsigned threads, const std::atomic<bool>& cancel,
                                         const BucketDone& bucketDone) {
    return Matcher(buckets, threads, cancel, bucketDone).run();
}

} // namespace orvane::host::services
