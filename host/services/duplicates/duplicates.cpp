#include "duplicates.h"

#include "../../path_argument.h"
#include "../../platform/platform.h"
#include "../../scan/digest_cache.h"
#include "../../scan/digest_text.h"
#include "../../scan/folder_walk.h"
#include "../../scan/sized_file_collector.h"
#include "../keep/keep.h"
#include "hashing.h"

#include <algorithm>
#include <optional>

namespace orvane::host::services {
namespace {

constexpr std::int64_t kDefaultMinSize = 1024 * 1024;
constexpr std::int64_t kWalkProgressEvery = 500;

// Takes the group's paths: with a million files, a second copy of them
// would double what the reply costs.
Value groupMap(DuplicateGroup&& group) {
    ValueList files;
    files.reserve(group.paths.size());
    for (size_t i = 0; i < group.paths.size(); ++i) {
        std::string& path = group.paths[i];
        ValueMap file;
        file.emplace("name", std::string(platform::lastComponent(path)));
        file.emplace("path", std::move(path));
        file.emplace("size", group.size);
        file.emplace("modified", group.modified[i]);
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
    return scanDuplicatesKeeping(context, args,
                                 args.argBool("useCache", true) ? scan::userDigestCacheFile() : "");
}

ValueMap scanDuplicatesKeeping(ServiceContext& context, const Args& args,
                               const std::string& cacheFile) {
    const std::string root = argPath(args, "root", platform::profileFolder());
    const std::int64_t minSize = args.argInt("minSize", kDefaultMinSize);
    const unsigned threads = scan::scanThreads();
    const KeepRules keep = userKeepRules(args);
    scan::SizedFileCollector collector(
        context, {"dupes", kWalkProgressEvery, false}, minSize, keep, threads,
        [](const std::string& folder, const platform::FolderListing& listing,
           const platform::ListedEntry& file) {
            return scan::DuplicateCandidate{platform::joinPath(folder, listing.name(file)),
                                            file.size, file.identity, file.dataOffline};
        },
        [](std::vector<scan::DuplicateCandidate>&) {});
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
        auto buckets = scan::sizeBuckets(collector.takeAll());
        std::optional<scan::DigestCache> cache;
        if (!cacheFile.empty() && !buckets.empty()) cache.emplace(cacheFile);
        groups = matchBuckets(std::move(buckets), threads, context.cancelFlag(), bucketDone,
                              cache ? &*cache : nullptr);
        // A cache that cannot be written costs the next scan time, never
        // this one its answer.
        if (cache) cache->save();
    }
    std::sort(groups.begin(), groups.end(), moreWastedFirst);

    std::int64_t wasted = 0;
    ValueList groupMaps;
    groupMaps.reserve(groups.size());
    for (auto& group : groups) {
        wasted += group.wasted();
        groupMaps.push_back(groupMap(std::move(group)));
    }
    groups = {};
    context.emitProgress("dupes", "", static_cast<std::uint64_t>(collector.filesSeen()),
                         static_cast<std::uint64_t>(wasted), true);
    ValueMap result;
    result.emplace("groups", std::move(groupMaps));
    result.emplace("scanned", collector.filesSeen());
    result.emplace("wasted", wasted);
    result.emplace("cancelled", context.cancelRequested());
    result.emplace("keepProblems", keepProblemsValue(keep));
    return result;
}

} // namespace orvane::host::services
