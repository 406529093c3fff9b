/*
 * Finds the largest files below a folder without holding every candidate in memory. The walk hands
 * its files to a collector, which turns them into Candidates through the first callback and has
 * its lists cut back through the second. Once the walk has returned, the collected list is cut a
 * last time, sorted and turned into item maps. Cutting and sorting share one comparison, so an
 * early cut can't drop a file that belongs in the result.
 */
#include "large_files.h"

#include "../../file_record.h"
#include "../../path_argument.h"
#include "../../platform/platform.h"
#include "../../scan/folder_walk.h"
#include "../../scan/sized_file_collector.h"
#include "../keep/keep.h"

#include <algorithm>

namespace orvane::host::services {
namespace {

constexpr std::int64_t kDefaultMinSize = 100 * 1024 * 1024;
constexpr size_t kMostItems = 400;
constexpr std::int64_t kProgressEvery = 500;

struct Candidate {
    std::string path;
    size_t nameLength = 0;
    std::int64_t size = 0;
};

// Largest first; equal sizes in path order, so the cut at 400 is the same
// whichever thread found what.
bool largerFirst(const Candidate& left, const Candidate& right) {
    if (left.size != right.size) return left.size > right.size;
    return platform::pathLess(left.path, right.path);
}

// Only the 400 first by the result's own order can ever be listed, so
// keeping just those never changes the answer.
void keepLargest(std::vector<Candidate>& candidates) {
    // A shorter list has nothing to drop, and begin() + kMostItems would lie past its end.
    if (candidates.size() <= kMostItems) return;
    // Only splits the list: the 400 first come to the front in no particular order, which costs
    // less than a sort. The final order needs the sort in scanLargeFiles.
    std::nth_element(candidates.begin(), candidates.begin() + kMostItems, candidates.end(),
                     largerFirst);
    candidates.resize(kMostItems);
}

Value itemMap(const Candidate& candidate) {
    FileRecord record;
    record.path = candidate.path;
    // The name is the path's last nameLength bytes, so nameLength must never exceed the path's
    // length.
    record.name = candidate.path.substr(candidate.path.size() - candidate.nameLength);
    record.size = candidate.size;
    // Asked for here, not during the walk, so at most 400 files need the lookup.
    record.modified = platform::modifiedTime(candidate.path);
    record.ext = extensionOf(record.name);
    return toFileItemMap(record);
}

} // namespace

ValueMap scanLargeFiles(ServiceContext& context, const Args& args) {
    const std::string root = argPath(args, "root", platform::profileFolder());
    const std::int64_t minSize = args.argInt("minSize", kDefaultMinSize);
    const unsigned threads = scan::scanThreads();
    const KeepRules keep = userKeepRules(args);
    scan::SizedFileCollector collector(
        context, {"large", kProgressEvery, true}, minSize, keep, threads,
        [](const std::string& folder, const platform::FolderListing& listing,
           const platform::ListedEntry& file) {
            return Candidate{platform::joinPath(folder, listing.name(file)), file.nameLength,
                             file.size};
        },
        [](std::vector<Candidate>& found) {
            // Waiting for 1600 entries before cutting to 400 leaves room for 1200 more until the
            // next cut, so the cost is spread over many files.
            if (found.size() >= 4 * kMostItems) keepLargest(found);
        });
    scan::walkFolders(root, nullptr, platform::WalkRules::Filtered, context.cancelFlag(), threads,
                      collector);
    std::vector<Candidate> largest = collector.takeAll();
    keepLargest(largest);
    std::sort(largest.begin(), largest.end(), largerFirst);
    ValueList items;
    for (const auto& candidate : largest)
        items.push_back(itemMap(candidate));
    context.emitProgress("large", "", static_cast<std::uint64_t>(collector.filesSeen()),
                         static_cast<std::uint64_t>(collector.bytesSeen()), true);
    ValueMap result;
    result.emplace("items", std::move(items));
    result.emplace("scanned", collector.filesSeen());
    // A cancelled call still returns the items gathered so far, marked by this flag.
    result.emplace("cancelled", context.cancelRequested());
    result.emplace("keepProblems", keepProblemsValue(keep));
    return result;
}

} // namespace orvane::host::services
