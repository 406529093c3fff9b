#include "duplicates.h"

#include "../../path_argument.h"
#include "../../platform/file_stamp.h"
#include "../../platform/platform.h"
#include "../../scan/digest_cache.h"
#include "../../scan/digest_text.h"
#include "../../scan/folder_walk.h"
#include "../../scan/walk_progress.h"
#include "../keep/keep.h"
#include "hashing.h"

#include <algorithm>
#include <optional>

namespace orvane::host::services {
namespace {

constexpr std::int64_t kDefaultMinSize = 1024 * 1024;
constexpr std::int64_t kWalkProgressEvery = 500;

// The walk's visitor: each folder's files at or above the minimum size go
// into the candidates at once (one lock a folder, none a file). Files whose
// data is not on the disk are counted but left out, so they are never read.
class CandidateCollector final : public scan::FolderVisitor {
  public:
    CandidateCollector(ServiceContext& context, std::int64_t minSize, const KeepRules& keep,
                       unsigned workers, scan::DuplicateCandidates& candidates)
        : m_context(context), m_progress(context, "dupes", kWalkProgressEvery, false),
          m_minSize(minSize), m_keep(keep), m_live(platform::listedStampIsLive()),
          m_batches(workers), m_candidates(candidates) {}

    void visit(unsigned worker, const scan::WalkedFolder& folder,
               const platform::FolderListing& listing, std::vector<void*>&) override {
        auto& batch = m_batches[worker];
        batch.clear();
        {
            scan::WalkProgress::FolderPass pass(m_progress, folder.path, listing.files.size());
            for (const auto& file : listing.files) {
                if (m_context.cancelRequested()) break;
                const std::string_view name = listing.name(file);
                pass.seeFile(name, file.size);
                if (file.size < m_minSize || file.dataOffline) continue;
                if (!m_keep.empty() && m_keep.keeps(platform::joinPath(folder.path, name)))
                    continue;
                batch.push_back({name, file.size, file.identity, file.modifiedNs, file.changedNs,
                                 m_live && file.changedNs != 0});
            }
        }
        m_candidates.addFolder(folder.path, batch);
    }

    std::int64_t filesSeen() const { return m_progress.files(); }

  private:
    ServiceContext& m_context;
    scan::WalkProgress m_progress;
    std::int64_t m_minSize;
    const KeepRules& m_keep;
    bool m_live;
    std::vector<std::vector<scan::CandidateFile>> m_batches;
    scan::DuplicateCandidates& m_candidates;
};

// A group as the reply will show it, its files named in 8 bytes each.
struct NamedGroup {
    std::int64_t size = 0;
    platform::Sha256 sha256{};
    std::vector<std::uint64_t> names;
    std::vector<std::int64_t> modified;
};

// Takes the group's lists: with a million files, nothing of them should be
// held twice. A path below the root is shorter than the full one, and
// often short enough to need no memory of its own.
Value groupMap(const scan::DuplicateCandidates& candidates, std::string_view root,
               NamedGroup&& group) {
    ValueList paths;
    paths.reserve(group.names.size());
    for (const std::uint64_t name : group.names)
        paths.emplace_back(candidates.pathBelow(name, root));
    group.names = {};
    ValueList modified;
    modified.reserve(group.modified.size());
    for (const std::int64_t time : group.modified)
        modified.emplace_back(time);
    group.modified = {};
    const auto copies = static_cast<std::int64_t>(paths.size());
    ValueMap map;
    map.emplace("hash", scan::digestText(group.sha256));
    map.emplace("modified", std::move(modified));
    map.emplace("paths", std::move(paths));
    map.emplace("size", group.size);
    map.emplace("wasted", (copies - 1) * group.size);
    return map;
}

} // namespace

ValueMap scanDuplicates(ServiceContext& context, const Args& args) {
    return scanDuplicatesKeeping(context, args,
                                 args.argBool("useCache", true) ? scan::userDigestCacheFile() : "");
}

ValueMap scanDuplicatesKeeping(ServiceContext& context, const Args& args,
                               const std::string& cacheFile) {
    const std::string root = argPath(args, "root", platform::profileFolder());
    const std::int64_t minSize = args.argInt("minSize", kDefaultMinSize);
    const unsigned threads = scan::scanThreads();
    const KeepRules keep = userKeepRules(args);
    scan::DuplicateCandidates candidates;
    CandidateCollector collector(context, minSize, keep, threads, candidates);
    scan::walkFolders(root, nullptr, platform::WalkRules::Filtered, context.cancelFlag(), threads,
                      collector);

    std::atomic<std::int64_t> bucketsDone{0}, wastedSoFar{0};
    const auto bucketDone = [&](std::string_view firstPath,
                                std::span<const DuplicateGroup> groups) {
        std::int64_t wasted = 0;
        for (const auto& group : groups)
            wasted += group.wasted();
        const std::int64_t done = ++bucketsDone;
        const std::int64_t total = wastedSoFar += wasted;
        context.emitProgress("dupes", firstPath, static_cast<std::uint64_t>(done),
                             static_cast<std::uint64_t>(total), false);
    };
    std::vector<DuplicateGroup> groups;
    if (!context.cancelRequested()) {
        const scan::SizeBuckets buckets = scan::sizeBuckets(candidates);
        std::optional<scan::DigestCache> cache;
        if (!cacheFile.empty() && !buckets.buckets.empty()) cache.emplace(cacheFile);
        groups = matchBuckets(candidates, buckets, threads, context.cancelFlag(), bucketDone,
                              cache ? &*cache : nullptr);
        // A cache that cannot be written costs the next scan time, never
        // this one its answer.
        if (cache) cache->save();
    }
    // Largest "wasted" first; the rest of the order only makes equal ones
    // come out the same way every time.
    std::sort(groups.begin(), groups.end(), [&](const auto& left, const auto& right) {
        if (left.wasted() != right.wasted()) return left.wasted() > right.wasted();
        if (left.size != right.size) return left.size > right.size;
        return platform::pathLess(candidates.path(left.files.front()),
                                  candidates.path(right.files.front()));
    });

    // Only the names stay while the reply is built, and each group's are
    // let go as soon as its paths are made.
    std::int64_t wasted = 0;
    std::vector<NamedGroup> named;
    named.reserve(groups.size());
    for (auto& group : groups) {
        wasted += group.wasted();
        NamedGroup next{group.size, group.sha256, {}, std::move(group.modified)};
        next.names.reserve(group.files.size());
        for (const std::uint32_t file : group.files)
            next.names.push_back(candidates.nameRef(file));
        group.files = {};
        named.push_back(std::move(next));
    }
    groups = {};
    candidates.dropFacts();
    platform::returnFreedMemory();
    ValueList groupMaps;
    groupMaps.reserve(named.size());
    for (auto& group : named)
        groupMaps.push_back(groupMap(candidates, root, std::move(group)));
    named = {};
    context.emitProgress("dupes", "", static_cast<std::uint64_t>(collector.filesSeen()),
                         static_cast<std::uint64_t>(wasted), true);
    ValueMap result;
    result.emplace("groups", std::move(groupMaps));
    result.emplace("root", root);
    result.emplace("scanned", collector.filesSeen());
    result.emplace("wasted", wasted);
    result.emplace("cancelled", context.cancelRequested());
    result.emplace("keepProblems", keepProblemsValue(keep));
    return result;
}

} // namespace orvane::host::services
