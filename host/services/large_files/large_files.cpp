#include "large_files.h"

#include "../../file_record.h"
#include "../../path_argument.h"
#include "../../platform/platform.h"
#include "../../scan/folder_walk.h"
#include "../../scan/walk_progress.h"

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
    if (candidates.size() <= kMostItems) return;
    std::nth_element(candidates.begin(), candidates.begin() + kMostItems, candidates.end(),
                     largerFirst);
    candidates.resize(kMostItems);
}

class LargeFileCollector : public scan::FolderVisitor {
  public:
    LargeFileCollector(ServiceContext& context, std::int64_t minSize, unsigned workers)
        : m_context(context), m_minSize(minSize), m_found(workers) {}

    void visit(unsigned worker, const scan::WalkedFolder& folder,
               const platform::FolderListing& listing, std::vector<void*>&) override {
        auto& found = m_found[worker];
        scan::WalkProgress::FolderPass pass(m_progress, folder.path, listing.files.size());
        for (const auto& file : listing.files) {
            if (m_context.cancelRequested()) break;
            pass.seeFile(listing.name(file), file.size);
            if (file.size < m_minSize) continue;
            found.push_back(Candidate{platform::joinPath(folder.path, listing.name(file)),
                                      file.nameLength, file.size});
            if (found.size() >= 4 * kMostItems) keepLargest(found);
        }
    }

    std::int64_t filesSeen() const { return m_progress.files(); }
    std::int64_t bytesSeen() const { return m_progress.bytes(); }

    std::vector<Candidate> largest() {
        std::vector<Candidate> all;
        for (auto& found : m_found)
            std::move(found.begin(), found.end(), std::back_inserter(all));
        keepLargest(all);
        std::sort(all.begin(), all.end(), largerFirst);
        return all;
    }

  private:
    ServiceContext& m_context;
    std::int64_t m_minSize;
    std::vector<std::vector<Candidate>> m_found;
    scan::WalkProgress m_progress{m_context, "large", kProgressEvery, true};
};

Value itemMap(const Candidate& candidate) {
    FileRecord record;
    record.path = candidate.path;
    record.name = candidate.path.substr(candidate.path.size() - candidate.nameLength);
    record.size = candidate.size;
    record.modified = platform::modifiedTime(candidate.path);
    record.ext = extensionOf(record.name);
    return toFileItemMap(record);
}

} // namespace

ValueMap scanLargeFiles(ServiceContext& context, const Args& args) {
    const std::string root = argPath(args, "root", platform::profileFolder());
    const std::int64_t minSize = args.argInt("minSize", kDefaultMinSize);
    const unsigned threads = scan::scanThreads();
    LargeFileCollector collector(context, minSize, threads);
    scan::walkFolders(root, nullptr, platform::WalkRules::Filtered, context.cancelFlag(), threads,
                      collector);
    ValueList items;
    for (const auto& candidate : collector.largest())
        items.push_back(itemMap(candidate));
    context.emitProgress("large", "", static_cast<std::uint64_t>(collector.filesSeen()),
                         static_cast<std::uint64_t>(collector.bytesSeen()), true);
    ValueMap result;
    result.emplace("items", std::move(items));
    result.emplace("scanned", collector.filesSeen());
    result.emplace("cancelled", context.cancelRequested());
    return result;
}

} // namespace orvane::host::services
