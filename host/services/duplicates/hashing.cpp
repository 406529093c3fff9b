#include "hashing.h"

#include "../../scan/file_digests.h"
#include "../../scan/parallel_jobs.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace orvane::host::services {
namespace {

using platform::Sha256;
using Digests = std::vector<std::optional<Sha256>>;

constexpr std::int64_t kPrefixBytes = 64 * 1024;
// Files of one prefix group read side by side by one job, at most.
constexpr size_t kMostPerJob = 8;

// The files of one prefix group (or part of a large one) whose whole
// contents one job digests.
struct WholeDigestJob {
    size_t bucket;
    std::vector<size_t> files;
};

class Matcher {
  public:
    Matcher(const std::vector<scan::SizeBucket>& buckets, unsigned threads,
            const std::atomic<bool>& cancel, const BucketDone& bucketDone);
    std::vector<DuplicateGroup> run();

  private:
    struct File {
        size_t bucket;
        const std::string* path;
    };

    void hashPrefixes();
    std::vector<WholeDigestJob> planWholeDigests();
    void hashWholeContents(const std::vector<WholeDigestJob>& jobs);
    void formGroups(size_t bucket);

    const std::vector<scan::SizeBucket>& m_buckets;
    unsigned m_threads;
    const std::atomic<bool>& m_cancel;
    const BucketDone& m_bucketDone;
    std::vector<File> m_files;
    std::vector<std::vector<size_t>> m_filesOfBucket;
    Digests m_prefix;
    Digests m_whole;
    // Jobs still to run, per bucket.
    std::unique_ptr<std::atomic<size_t>[]> m_outstanding;
    std::mutex m_lock;
    std::vector<DuplicateGroup> m_groups;
};

Matcher::Matcher(const std::vector<scan::SizeBucket>& buckets, unsigned threads,
                 const std::atomic<bool>& cancel, const BucketDone& bucketDone)
    : m_buckets(buckets), m_threads(threads), m_cancel(cancel), m_bucketDone(bucketDone),
      m_filesOfBucket(buckets.size()),
      m_outstanding(std::make_unique<std::atomic<size_t>[]>(buckets.size())) {
    for (size_t bucket = 0; bucket < buckets.size(); ++bucket) {
        for (const auto& path : buckets[bucket].paths) {
            m_filesOfBucket[bucket].push_back(m_files.size());
            m_files.push_back(File{bucket, &path});
        }
    }
    m_prefix.resize(m_files.size());
    m_whole.resize(m_files.size());
}

std::vector<DuplicateGroup> Matcher::run() {
    hashPrefixes();
    const std::vector<WholeDigestJob> jobs = planWholeDigests();
    for (size_t bucket = 0; bucket < m_buckets.size(); ++bucket)
        if (m_outstanding[bucket].load() == 0) formGroups(bucket);
    hashWholeContents(jobs);
    // Buckets whose digests the cancel left unfinished.
    for (size_t bucket = 0; bucket < m_buckets.size(); ++bucket)
        if (m_outstanding[bucket].load() != 0) formGroups(bucket);
    return std::move(m_groups);
}

// A file that is shorter or longer than the walk saw has changed since: its
// digest says nothing about the bucket's size.
void Matcher::hashPrefixes() {
    std::vector<std::vector<std::uint8_t>> buffers(m_threads);
    scan::runJobs(m_files.size(), m_threads, m_cancel, [&](unsigned worker, size_t file) {
        const std::int64_t size = m_buckets[m_files[file].bucket].size;
        const auto digest = scan::digestOfFile(*m_files[file].path, kPrefixBytes, buffers[worker]);
        if (digest && digest->length == std::min(size, kPrefixBytes))
            m_prefix[file] = digest->sha256;
    });
}

// Files that share a prefix digest with another are read in full; for a
// file no longer than the prefix, the prefix digest is the whole digest.
std::vector<WholeDigestJob> Matcher::planWholeDigests() {
    std::vector<WholeDigestJob> jobs;
    for (size_t bucket = 0; bucket < m_buckets.size(); ++bucket) {
        const bool shortFiles = m_buckets[bucket].size <= kPrefixBytes;
        for (const auto& group : scan::groupByDigest(m_filesOfBucket[bucket], m_prefix)) {
            if (shortFiles) {
                for (const size_t file : group)
                    m_whole[file] = m_prefix[file];
                continue;
            }
            for (size_t first = 0; first < group.size(); first += kMostPerJob) {
                const size_t end = std::min(group.size(), first + kMostPerJob);
                jobs.push_back(
                    WholeDigestJob{bucket, {group.begin() + first, group.begin() + end}});
                ++m_outstanding[bucket];
            }
        }
    }
    return jobs;
}

void Matcher::hashWholeContents(const std::vector<WholeDigestJob>& jobs) {
    scan::runJobs(jobs.size(), m_threads, m_cancel, [&](unsigned, size_t index) {
        const WholeDigestJob& job = jobs[index];
        std::vector<std::string> paths;
        for (const size_t file : job.files)
            paths.push_back(*m_files[file].path);
        const Digests digests =
            scan::digestsSideBySide(paths, m_buckets[job.bucket].size, m_cancel);
        for (size_t i = 0; i < job.files.size(); ++i)
            m_whole[job.files[i]] = digests[i];
        if (--m_outstanding[job.bucket] == 0) formGroups(job.bucket);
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
