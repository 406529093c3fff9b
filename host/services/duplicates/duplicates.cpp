#include "duplicates.h"

#include "../../path_argument.h"
#include "../../platform/platform.h"
#include "../../scan/digest_text.h"
#include "../../scan/folder_walk.h"
#include "../../scan/walk_progress.h"
#include "hashing.h"

#include <algorithm>

namespace orvane::host::services {
namespace {

constexpr std::int64_t kDefaultMinSize = 1024 * 1024;
constexpr std::int64_t kWalkProgressEvery = 500;

class CandidateCollector : public scan::FolderVisitor {
  public:
    CandidateCollector(ServiceContext& context, std::int64_t minSize, unsigned workers)
        : m_context(context), m_minSize(minSize), m_found(workers) {}

    void visit(unsigned worker, const scan::WalkedFolder& folder,
               const platform::FolderListing& listing, std::vector<void*>&) override {
        auto& found = m_found[worker];
        scan::WalkProgress::FolderPass pass(m_progress, folder.path, listing.files.size());
        for (const auto& file : listing.files) {
            if (m_context.cancelRequested()) break;
            pass.seeFile(listing.name(file), file.size);
            if (file.size >= m_minSize)
                found.push_back(
                    scan::DuplicateCandidate{platform::joinPath(folder.path, listing.name(file)),
                                             file.size, file.identity, file.dataOffline});
        }
    }

    std::int64_t filesSeen() const { return m_progress.files(); }

    std::vector<scan::DuplicateCandidate> candidates() {
        std::vector<scan::DuplicateCandidate> all;
        for (auto& found : m_found)
            std::move(found.begin(), found.end(), std::back_inserter(all));
        return all;
    }

  private:
    ServiceContext& m_context;
    std::int64_t m_minSize;
    std::vector<std::vector<scan::DuplicateCandidate>> m_found;
    scan::WalkProgress m_progress{m_context, "dupes", kWalkProgressEvery, false};
};

Value groupMap(const DuplicateGroup& group) {
    ValueList files;
    for (const auto& path : group.paths) {
        ValueMap file;
        file.emplace("path", path);
        file.emplace("name", std::string(platform::lastComponent(path)));
        file.emplace("size", group.size);
        file.emplace("modified", platform::modifiedTime(path));
        files.push_back(std::move(file));
    }
    ValueMap map;
    map.emplace("size", group.size);
    map.emplace("hash", scan::digestText(group.sha256));
    map.emplace("files", std::move(files));
    map.emplace("wasted", group.wasted());
    return map;
}

// Largest "wasted" first; the rest of the order only makes equal ones
// come out the same way every time.
bool moreWastedFirst(const DuplicateGroup& left, const DuplicateGroup& right) {
    if (left.wasted() != right.wasted()) return left.wasted() > right.wasted();
    if (left.size != right.size) return left.size > right.size;
    return platform::pathLess(left.paths.front(), right.paths.front());
}

} // namespace

ValueMap scanDuplicates(ServiceContext& context, const Args& args) {
    const std::string root = argPath(args, "root", platform::profileFolder());
    const std::int64_t minSize = args.argInt("minSize", kDefaultMinSize);
    const unsigned threads = scan::scanThreads();
    CandidateCollector collector(context, minSize, threads);
    scan::walkFolders(root, nullptr, platform::WalkRules::Filtered, context.cancelFlag(), threads,
                      collector);

    std::atomic<std::int64_t> bucketsDone{0}, wastedSoFar{0};
    const auto bucketDone = [&](const scan::SizeBucket& bucket,
                                std::span<const DuplicateGroup> groups) {
        std::int64_t wasted = 0;
        for (const auto& group : groups)
            wasted += group.wasted();
        const std::int64_t done = ++bucketsDone;
        const std::int64_t total = wastedSoFar += wasted;
        context.emitProgress("dupes", bucket.paths.front(), static_cast<std::uint64_t>(done),
                             static_cast<std::uint64_t>(total), false);
    };
    std::vector<DuplicateGroup> groups;
    if (!context.cancelRequested())
        groups = matchBuckets(scan::sizeBuckets(collector.candidates()), threads,
                              context.cancelFlag(), bucketDone);
    std::sort(groups.begin(), groups.end(), moreWastedFirst);

    std::int64_t wasted = 0;
    ValueList groupMaps;
    for (const auto& group : groups) {
        wasted += group.wasted();
        groupMaps.push_back(groupMap(group));
    }
    context.emitProgress("dupes", "", static_cast<std::uint64_t>(collector.filesSeen()),
                         static_cast<std::uint64_t>(wasted), true);
    ValueMap result;
    result.emplace("groups", std::move(groupMaps));
    result.emplace("scanned", collector.filesSeen());
    result.emplace("wasted", wasted);
    result.emplace("cancelled", context.cancelRequested());
    return result;
}

} // namespace orvane::host::services
