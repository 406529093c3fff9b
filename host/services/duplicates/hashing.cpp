#include "hashing.h"

#include "../../platform/file_stamp.h"
#include "../../platform/platform.h"
#include "../../scan/file_digests.h"
#include "../../scan/parallel_jobs.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>

namespace orvane::host::services {
namespace {

using platform::Sha256;

constexpr std::int64_t kPrefixBytes = 64 * 1024;
// Files of one prefix group read side by side by one job, at most.
constexpr size_t kMostPerJob = 8;
// Files whose prefixes one job reads, at most.
constexpr std::uint32_t kPrefixesPerJob = 64;
// A file changed this recently may change again within the same tick of the
// file system's clock and keep its stamp: its digests are not remembered.
constexpr std::int64_t kSettledNs = 2'000'000'000;

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The files of one prefix group (or part of a large one) whose whole
// contents one job digests, as places in the buckets' list.
struct WholeDigestJob {
    size_t bucket;
    std::vector<std::uint32_t> places;
};

// A run of one bucket's files whose prefixes one job digests.
struct PrefixJob {
    size_t bucket;
    std::uint32_t begin;
    std::uint32_t end;
};

// The members of places whose digests are equal, as groups of two or more
// in the order given; groups in the order of their first member.
template <typename DigestOf>
std::vector<std::vector<std::uint32_t>> groupEqual(std::span<const std::uint32_t> places,
                                                   const DigestOf& digestOf) {
    std::vector<std::vector<std::uint32_t>> groups;
    std::map<Sha256, size_t> groupOf;
    for (const std::uint32_t place : places) {
        const Sha256* digest = digestOf(place);
        if (!digest) continue;
        const auto [it, added] = groupOf.emplace(*digest, groups.size());
        if (added) groups.emplace_back();
        groups[it->second].push_back(place);
    }
    std::erase_if(groups, [](const auto& group) { return group.size() < 2; });
    return groups;
}

// Each file is known by its place in the buckets' list of files; its
// digests and state are kept by place, the prefix digest of every file and
// the whole digest of the files longer than a prefix only (they come first:
// the buckets go largest size first).
class Matcher {
  public:
    Matcher(scan::DuplicateCandidates& candidates, const scan::SizeBuckets& buckets,
            unsigned threads, const std::atomic<bool>& cancel, const BucketDone& bucketDone,
            scan::DigestCache* cache);
    std::vector<DuplicateGroup> run();

  private:
    static constexpr std::uint8_t kHavePrefix = 1;
    // This scan read the file.
    static constexpr std::uint8_t kRead = 2;
    // Some opening of the file did not find the stamp it was looked up with.
    static constexpr std::uint8_t kUnlike = 4;

    std::uint32_t fileAt(std::uint32_t place) const { return m_buckets.files[place]; }
    bool shortBucket(size_t bucket) const { return m_buckets.buckets[bucket].size <= kPrefixBytes; }
    const Sha256* prefixAt(std::uint32_t place) const {
        return (m_state[place] & kHavePrefix) ? &m_prefix[place] : nullptr;
    }
    const Sha256* wholeAt(size_t bucket, std::uint32_t place) const {
        if (shortBucket(bucket)) return prefixAt(place);
        return m_whole[place] ? &*m_whole[place] : nullptr;
    }

    void recallDigests();
    void rememberDigests();
    void hashPrefixes();
    std::vector<WholeDigestJob> planWholeDigests();
    void hashWholeContents(const std::vector<WholeDigestJob>& jobs);
    void formGroups(size_t bucket);

    scan::DuplicateCandidates& m_candidates;
    const scan::SizeBuckets& m_buckets;
    unsigned m_threads;
    const std::atomic<bool>& m_cancel;
    const BucketDone& m_bucketDone;
    scan::DigestCache* m_cache;
    std::int64_t m_settledBefore;
    std::vector<Sha256> m_prefix;
    std::vector<std::optional<Sha256>> m_whole;
    std::vector<std::uint8_t> m_state;
    // Jobs still to run, per bucket.
    std::unique_ptr<std::atomic<size_t>[]> m_outstanding;
    std::mutex m_lock;
    std::vector<DuplicateGroup> m_groups;
};

Matcher::Matcher(scan::DuplicateCandidates& candidates, const scan::SizeBuckets& buckets,
                 unsigned threads, const std::atomic<bool>& cancel, const BucketDone& bucketDone,
                 scan::DigestCache* cache)
    : m_candidates(candidates), m_buckets(buckets), m_threads(threads), m_cancel(cancel),
      m_bucketDone(bucketDone), m_cache(cache), m_settledBefore(nowNs() - kSettledNs),
      m_prefix(buckets.files.size()), m_state(buckets.files.size(), 0),
      m_outstanding(std::make_unique<std::atomic<size_t>[]>(buckets.buckets.size())) {
    std::uint32_t longFiles = 0;
    for (const auto& bucket : buckets.buckets)
        if (bucket.size > kPrefixBytes) longFiles = bucket.end;
    m_whole.resize(longFiles);
}

std::vector<DuplicateGroup> Matcher::run() {
    if (m_cache) recallDigests();
    hashPrefixes();
    const std::vector<WholeDigestJob> jobs = planWholeDigests();
    for (size_t bucket = 0; bucket < m_buckets.buckets.size(); ++bucket)
        if (m_outstanding[bucket].load() == 0) formGroups(bucket);
    hashWholeContents(jobs);
    // Buckets whose digests the cancel left unfinished.
    for (size_t bucket = 0; bucket < m_buckets.buckets.size(); ++bucket)
        if (m_outstanding[bucket].load() != 0) formGroups(bucket);
    if (m_cache) rememberDigests();
    return std::move(m_groups);
}

// A file whose stamp reads as the walk saw its size and as the cache
// remembers it is not read again. Where the walk's stamps are not live,
// they are read afresh here.
void Matcher::recallDigests() {
    const auto places = static_cast<std::uint32_t>(m_buckets.files.size());
    if (!platform::listedStampIsLive()) {
        scan::runJobs(places, m_threads, m_cancel, [&](unsigned, size_t place) {
            const std::uint32_t file = fileAt(static_cast<std::uint32_t>(place));
            m_candidates.setStamp(file, platform::fileStamp(m_candidates.path(file)));
        });
    }
    for (size_t bucket = 0; bucket < m_buckets.buckets.size(); ++bucket) {
        const auto& range = m_buckets.buckets[bucket];
        for (std::uint32_t place = range.begin; place < range.end; ++place) {
            const auto stamp = m_candidates.stamp(fileAt(place));
            if (!stamp || stamp->size != range.size) continue;
            if (const auto known = m_cache->find(*stamp)) {
                m_prefix[place] = known->prefix;
                m_state[place] |= kHavePrefix;
                if (place < m_whole.size()) m_whole[place] = known->whole;
            }
        }
    }
}

// What this scan read is remembered when every opening of the file found
// the stamp it was looked up with (so the bytes read are that file's, and
// any change since moved its change time) and the file has been still for
// a while.
void Matcher::rememberDigests() {
    for (std::uint32_t place = 0; place < m_state.size(); ++place) {
        if ((m_state[place] & (kHavePrefix | kRead | kUnlike)) != (kHavePrefix | kRead)) continue;
        const auto stamp = m_candidates.stamp(fileAt(place));
        if (!stamp || stamp->changedNs == 0 ||
            std::max(stamp->changedNs, stamp->modifiedNs) >= m_settledBefore)
            continue;
        std::optional<Sha256> whole;
        if (stamp->size <= kPrefixBytes)
            whole = m_prefix[place];
        else if (place < m_whole.size())
            whole = m_whole[place];
        m_cache->remember(*stamp, {m_prefix[place], whole});
    }
}

// A file that is shorter or longer than the walk saw has changed since: its
// digest says nothing about the bucket's size.
void Matcher::hashPrefixes() {
    std::vector<PrefixJob> jobs;
    for (size_t bucket = 0; bucket < m_buckets.buckets.size(); ++bucket) {
        const auto& range = m_buckets.buckets[bucket];
        for (std::uint32_t begin = range.begin; begin < range.end; begin += kPrefixesPerJob)
            jobs.push_back({bucket, begin, std::min(range.end, begin + kPrefixesPerJob)});
    }
    std::vector<std::vector<std::uint8_t>> buffers(m_threads);
    scan::runJobs(jobs.size(), m_threads, m_cancel, [&](unsigned worker, size_t index) {
        const PrefixJob& job = jobs[index];
        const std::int64_t size = m_buckets.buckets[job.bucket].size;
        for (std::uint32_t place = job.begin; place < job.end; ++place) {
            if (m_state[place] & kHavePrefix) continue;
            if (m_cancel.load()) return;
            const std::uint32_t file = fileAt(place);
            const auto stamp = m_cache ? m_candidates.stamp(file) : std::nullopt;
            const auto digest = scan::digestOfFile(m_candidates.path(file), kPrefixBytes,
                                                   buffers[worker], stamp ? &*stamp : nullptr);
            std::uint8_t state = kRead;
            if (stamp && !(digest && digest->asStamped)) state |= kUnlike;
            if (digest && digest->length == std::min(size, kPrefixBytes)) {
                m_prefix[place] = digest->sha256;
                state |= kHavePrefix;
            }
            m_state[place] = state;
        }
    });
}

// Files that share a prefix digest with another are read in full; for a
// file no longer than the prefix, the prefix digest is the whole digest.
std::vector<WholeDigestJob> Matcher::planWholeDigests() {
    std::vector<WholeDigestJob> jobs;
    for (size_t bucket = 0; bucket < m_buckets.buckets.size(); ++bucket) {
        if (shortBucket(bucket)) continue;
        const auto& range = m_buckets.buckets[bucket];
        std::vector<std::uint32_t> places(range.end - range.begin);
        for (std::uint32_t i = 0; i < places.size(); ++i)
            places[i] = range.begin + i;
        for (const auto& group :
             groupEqual(places, [this](std::uint32_t place) { return prefixAt(place); })) {
            std::vector<std::uint32_t> unread;
            std::copy_if(group.begin(), group.end(), std::back_inserter(unread),
                         [this](std::uint32_t place) { return !m_whole[place]; });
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
        std::vector<std::optional<platform::FileStamp>> stamps;
        for (const std::uint32_t place : job.places) {
            paths.push_back(m_candidates.path(fileAt(place)));
            if (m_cache) stamps.push_back(m_candidates.stamp(fileAt(place)));
        }
        std::vector<std::uint8_t> asStamped;
        const auto digests = scan::digestsSideBySide(paths, m_buckets.buckets[job.bucket].size,
                                                     m_cancel, stamps, &asStamped);
        for (size_t i = 0; i < job.places.size(); ++i) {
            const std::uint32_t place = job.places[i];
            m_whole[place] = digests[i];
            m_state[place] |= kRead;
            if (m_cache && (!stamps[i] || !asStamped[i])) m_state[place] |= kUnlike;
        }
        if (--m_outstanding[job.bucket] == 0) formGroups(job.bucket);
    });
}

// A bucket's files are in path order, so each group's are too.
void Matcher::formGroups(size_t bucket) {
    const auto& range = m_buckets.buckets[bucket];
    std::vector<std::uint32_t> places(range.end - range.begin);
    for (std::uint32_t i = 0; i < places.size(); ++i)
        places[i] = range.begin + i;
    const bool freshTimes = !platform::listedStampIsLive();
    std::vector<DuplicateGroup> formed;
    for (const auto& group : groupEqual(
             places, [this, bucket](std::uint32_t place) { return wholeAt(bucket, place); })) {
        DuplicateGroup duplicate{range.size, *wholeAt(bucket, group.front()), {}, {}};
        duplicate.files.reserve(group.size());
        duplicate.modified.reserve(group.size());
        for (const std::uint32_t place : group) {
            const std::uint32_t file = fileAt(place);
            duplicate.files.push_back(file);
            // A time the walk's listing gave may lag behind the file.
            duplicate.modified.push_back(freshTimes && !m_candidates.stamp(file)
                                             ? platform::modifiedTime(m_candidates.path(file))
                                             : m_candidates.modifiedSeconds(file));
        }
        formed.push_back(std::move(duplicate));
    }
    m_bucketDone(m_candidates.path(fileAt(range.begin)), formed);
    std::lock_guard guard(m_lock);
    std::move(formed.begin(), formed.end(), std::back_inserter(m_groups));
}

} // namespace

std::vector<DuplicateGroup> matchBuckets(scan::DuplicateCandidates& candidates,
                                         const scan::SizeBuckets& buckets, unsigned threads,
                                         const std::atomic<bool>& cancel,
                                         const BucketDone& bucketDone, scan::DigestCache* cache) {
    return Matcher(candidates, buckets, threads, cancel, bucketDone, cache).run();
}

} // namespace orvane::host::services
