/*
 * Walks a folder tree with several threads, gathers what each folder lists into a DiskTree and
 * returns it as nested maps. The walk carries each folder's node as a token, so the worker that
 * reads a folder writes only to that node. Files that may have other names wait in lists, one per
 * worker, until the walk ends. Then they are settled, the sums are made, the tree is turned into
 * maps and the nodes on the keep-list are marked, each step relying on the one before.
 */
#include "disk.h"

#include "../../file_record.h"
#include "../../path_argument.h"
#include "../../platform/platform.h"
#include "../../scan/folder_walk.h"
#include "../../scan/walk_progress.h"
#include "../keep/keep.h"
#include "disk_tree.h"

#include <algorithm>

namespace orvane::host::services {
namespace {

constexpr std::int64_t kDefaultDepth = 3;
// Far more levels than a map can show; the answer's nesting, and the work of
// making it, stay bounded however deep the tree and the ask.
constexpr std::int64_t kDeepestDepth = 64;
constexpr std::int64_t kProgressEvery = 2000;

class DiskCollector : public scan::FolderVisitor {
  public:
    DiskCollector(ServiceContext& context, DiskTree& tree, unsigned workers)
        : m_context(context), m_tree(tree), m_sharedNames(workers) {}

    void visit(unsigned worker, const scan::WalkedFolder& walked,
               const platform::FolderListing& listing,
               std::vector<void*>& subfolderTokens) override {
        DiskFolder& folder = *static_cast<DiskFolder*>(walked.token);
        for (const auto& entry : listing.folders)
            subfolderTokens.push_back(
                &m_tree.addFolder(folder, listing.name(entry), entry.position));
        scan::WalkProgress::FolderPass pass(m_progress, walked.path, listing.files.size());
        for (const auto& file : listing.files) {
            // Asked per file, so a cancel also stops inside a folder with very many files; what
            // was counted until then stays in the tree.
            if (m_context.cancelRequested()) break;
            const std::string_view name = listing.name(file);
            pass.seeFile(name, file.size);
            const FileKind kind = fileKindOf(extensionOf(name));
            // Whether another name was already counted can't be told while other workers are still
            // reading, so the file waits for addSharedNames(). Its name is copied only where it
            // could get a node.
            if (file.identity.mayHaveOtherNames)
                m_sharedNames[worker].push_back(
                    SharedName{file.identity, &folder, file.position, file.size, file.modified,
                               kind, m_tree.filesGetNodes(folder) ? std::string(name) : ""});
            else
                m_tree.addFile(folder, name, file.size, file.modified, kind);
        }
    }

    // Moves the names out, so it is for one call, once the workers are done.
    std::vector<SharedName> sharedNames() {
        std::vector<SharedName> all;
        for (auto& names : m_sharedNames)
            std::move(names.begin(), names.end(), std::back_inserter(all));
        return all;
    }

  private:
    ServiceContext& m_context;
    DiskTree& m_tree;
    // Indexed by worker number, so no lock is needed; its size must be the thread count given to
    // walkFolders().
    std::vector<std::vector<SharedName>> m_sharedNames;
    // Declared after m_context, which its initializer uses.
    scan::WalkProgress m_progress{m_context, "disk", kProgressEvery, true};
};

// The map shows what the keep-list keeps, marked: it takes space all the
// same, but no deletion will take it.
void markKept(ValueMap& node, const KeepRules& keep) {
    const auto path = node.find("path");
    if (path != node.end())
        if (const auto* text = path->second.getIf<std::string>();
            text && !text->empty() && keep.keeps(*text))
            node.insert_or_assign("kept", true);
    // The children are checked even below a kept node, so each node carries its own mark.
    const auto children = node.find("children");
    if (children == node.end()) return;
    if (auto* list = children->second.getIf<ValueList>())
        for (auto& child : *list)
            if (auto* map = child.getIf<ValueMap>()) markKept(*map, keep);
}

int depthArgument(const Args& args) {
    const std::int64_t depth = args.argInt("depth", kDefaultDepth);
    // Clamped before the cast, so a huge number becomes 64 instead of wrapping; 0 and -1 both give
    // the root without children.
    return static_cast<int>(std::clamp<std::int64_t>(depth, -1, kDeepestDepth));
}

} // namespace

ValueMap analyzeDisk(ServiceContext& context, const Args& args) {
    const std::string root = argPath(args, "path", platform::profileFolder());
    DiskTree tree(root, depthArgument(args));
    const unsigned threads = scan::scanThreads();
    DiskCollector collector(context, tree, threads);
    scan::walkFolders(root, &tree.root(), platform::WalkRules::Everything, context.cancelFlag(),
                      threads, collector);
    // Must come before sumUp(), which would otherwise miss these files in the totals.
    tree.addSharedNames(collector.sharedNames());
    tree.sumUp();
    const DiskFolder& top = tree.root();
    context.emitProgress("disk", "", static_cast<std::uint64_t>(top.files),
                         static_cast<std::uint64_t>(top.bytes), true);
    ValueMap result = tree.takeRootMap(threads);
    const KeepRules keep = userKeepRules(args);
    if (!keep.empty()) markKept(result, keep);
    // Still readable here: making the maps takes the root's name, subfolders and leaves, not its
    // counts.
    result.emplace("scanned", top.files);
    result.emplace("cancelled", context.cancelRequested());
    return result;
}

} // namespace orvane::host::services
