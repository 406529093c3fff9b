#include "hashing.h"

#include "../../platform/file_stamp.h"
#include "../../platform/platform.h"
#include "../../scan/file_digests.h"
#include "../../scan/parallel_jobs.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <mutex>

namespace orvane::host::services {
namespace {

using platform::Sha256;
using Digests = std::vector<std::optional<Sha256>>;

constexpr std::int64_t kPrefixBytes = 64 * 1024;
// Files of one prefix group read side by side by one job, at most.
constexpr size_t kMostPerJob = 8;
// A file changed this recently may change again within the same tick of the
// file system's clock and keep its stamp: its digests are not remembered.
constexpr std::int64_t kSettledNs = 2'000'000'000;

std::int64_t wholeSeconds(std::int64_t ns) {
    constexpr std::int64_t kBillion = 1'000'000'000;
    return ns / kBillion - (ns % kBillion < 0 ? 1 : 0);
}

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The files of one prefix group (or part of a large one) whose whole
// contents one job digests.
struct WholeDigestJob {
    size_t bucket;
    std::vector<size_t> files;
};

class Matcher {
  public:
    Matcher(std::vector<scan::SizeBucket> buckets, unsigned threads,
            const std::atomic<bool>& cancel, const BucketDone& bucketDone,
            scan::DigestCache* cache);
    std::vector<DuplicateGroup> run();

  private:
    struct File {
        size_t bucket;
        std::string* path;
    };

    void recallDigests();
    void rememberDigests();
    void hashPrefixes();
    std::vector<WholeDigestJob> planWholeDigests();
    void hashWholeContents(const std::vector<WholeDigestJob>& jobs);
    void formGroups(size_t bucket);

    // The paths move into the groups as they are formed.
    std::vector<scan::SizeBucket> m_buckets;
    unsigned m_threads;
    const std::atomic<bool>& m_cancel;
    const BucketDone& m_bucketDone;
    scan::DigestCache* m_cache;
    std::int64_t m_settledBefore;
    std::vector<File> m_files;
    std::vector<std::vector<size_t>> m_filesOfBucket;
    Digests m_prefix;
    Digests m_whole;
    // With a cache: each file's stamp, and whether this scan read it.
    std::vector<std::optional<platform::FileStamp>> m_stamps;
    std::vector<std::uint8_t> m_read;
    static constexpr std::uint8_t kRead = 1;
    static constexpr std::uint8_t kReadAndStill = 2;
    // Jobs still to run, per bucket.
    std::unique_ptr<std::atomic<size_t>[]> m_outstanding;
    std::mutex m_lock;
    std::vector<DuplicateGroup> m_groups;
};

Matcher::Matcher(std::vector<scan::SizeBucket> buckets, unsigned threads,
                 const std::atomic<bool>& cancel, const BucketDone& bucketDone,
                 scan::DigestCache* cache)
    : m_buckets(std::move(buckets)), m_threads(threads), m_cancel(cancel), m_bucketDone(bucketDone),
      m_cache(cache), m_settledBefore(nowNs() - kSettledNs), m_filesOfBucket(m_buckets.size()),
      m_outstanding(std::make_unique<std::atomic<size_t>[]>(m_buckets.size())) {
    for (size_t bucket = 0; bucket < m_buckets.size(); ++bucket) {
        for (auto& path : m_buckets[bucket].paths) {
            m_filesOfBucket[bucket].push_back(m_files.size());
            m_files.push_back(File{bucket, &path});
        }
    }
    m_prefix.resize(m_files.size());
    m_whole.resize(m_files.size());
}

std::vector<DuplicateGroup> Matcher::run() {
    if (m_cache) recallDigests();
    hashPrefixes();
    const std::vector<WholeDigestJob> jobs = planWholeDigests();
    for (size_t bucket = 0; bucket < m_buckets.size(); ++bucket)
        if (m_outstanding[bucket].load() == 0) formGroups(bucket);
    hashWholeContents(jobs);
    // Buckets whose digests the cancel left unfinished.
    for (size_t bucket = 0; bucket < m_buckets.size(); ++bucket)
        if (m_outstanding[bucket].load() != 0) formGroups(bucket);
    if (m_cache) rememberDigests();
    return std::move(m_groups);
}

// A file whose stamp still reads as the walk saw its size and as the cache
// remembers it is not read again.
void Matcher::recallDigests() {
    m_stamps.resize(m_files.size());
    m_read.assign(m_files.size(), 0);
    scan::runJobs(m_files.size(), m_threads, m_cancel, [&](unsigned, size_t file) {
        m_stamps[file] = platform::fileStamp(*m_files[file].path);
    });
    for (size_t file = 0; file < m_files.size(); ++file) {
        const auto& stamp = m_stamps[file];
        if (!stamp || stamp->size != m_buckets[m_files[file].bucket].size) continue;
        if (const auto known = m_cache->find(*stamp)) {
            m_prefix[file] = known->prefix;
            m_whole[file] = known->whole;
        }
    }
}

// What this scan read is remembered when the file's stamp did not move
// while it was read (checked before the group takes its path) and has been
// still for a while.
void Matcher::rememberDigests() {
    for (size_t file = 0; file < m_files.size(); ++file) {
        const auto& stamp = m_stamps[file];
        if (m_read[file] != kReadAndStill || stamp->changedNs == 0 ||
            std::max(stamp->changedNs, stamp->modifiedNs) >= m_settledBefore)
            continue;
        m_cache->remember(*stamp, {*m_prefix[file], m_whole[file]});
    }
}

// A file that is shorter or longer than the walk saw has changed since: its
// digest says nothing about the bucket's size.
void Matcher::hashPrefixes() {
    std::vector<std::vector<std::uint8_t>> buffers(m_threads);
    scan::runJobs(m_files.size(), m_threads, m_cancel, [&](unsigned worker, size_t file) {
        if (m_prefix[file]) return;
        if (m_cache) m_read[file] = kRead;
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
            std::vector<size_t> unread;
            std::copy_if(group.begin(), group.end(), std::back_inserter(unread),
                         [this](size_t file) { return !m_whole[file]; });
            for (size_t first = 0; first < unread.size(); first += kMostPerJob) {
                const size_t end = std::min(unread.size(), first + kMostPerJob);
                jobs.push_back(
                    WholeDigestJob{bucket, {unread.begin() + first, unread.begin() + end}});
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
        for (size_t i = 0; i < job.files.size(); ++i) {
            m_whole[job.files[i]] = digests[i];
            if (m_cache) m_read[job.files[i]] = kRead;
        }
        if (--m_outstanding[job.bucket] == 0) formGroups(job.bucket);
    });
}

// A bucket's files are in path order, so each group's are too. The time a
// stamp carries saves reading it again.
void Matcher::formGroups(size_t bucket) {
    const std::string firstPath = m_buckets[bucket].paths.front();
    for (const size_t file : m_filesOfBucket[bucket])
        if (m_cache && m_read[file] == kRead && m_prefix[file] && m_stamps[file] &&
            platform::fileStamp(*m_files[file].path) == m_stamps[file])
            m_read[file] = kReadAndStill;
    std::vector<DuplicateGroup> formed;
    for (const auto& group : scan::groupByDigest(m_filesOfBucket[bucket], m_whole)) {
        DuplicateGroup duplicate{m_buckets[bucket].size, *m_whole[group.front()], {}, {}};
        for (const size_t file : group) {
            const bool stamped = !m_stamps.empty() && m_stamps[file];
            duplicate.modified.push_back(stamped ? wholeSeconds(m_stamps[file]->modifiedNs)
                                                 : platform::modifiedTime(*m_files[file].path));
            duplicate.paths.push_back(std::move(*m_files[file].path));
        }
        formed.push_back(std::move(duplicate));
    }
    m_bucketDone(firstPath, formed);
    std::lock_guard guard(m_lock);
    std::move(formed.begin(), formed.end(), std::back_inserter(m_groups));
}

} // namespace

std::vector<DuplicateGroup> matchBuckets(std::vector<scan::SizeBucket> buckets, unsigned threads,
                                         const std::atomic<bool>& cancel,
                                         const BucketDone& bucketDone, scan::DigestCache* cache) {
    return Matcher(std::move(buckets), threads, cancel, bucketDone, cache).run();
}

} // namespace orvane::host::services
