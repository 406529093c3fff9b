#include "disk_tree.h"

#include "../../scan/parallel_jobs.h"

#include <algorithm>

namespace orvane::host::services {
namespace {

constexpr size_t kMostChildren = 40;
// Deep enough to give every thread a share, shallow enough that few maps
// are left for one thread to make.
constexpr int kSplitLevel = 2;
constexpr const char* kOtherName = "\xE2\x80\xA6"; // U+2026 HORIZONTAL ELLIPSIS

// Largest first; equal sizes by name, so the cut at 40 never depends on the
// walk's order.
bool largerFirst(std::int64_t leftSize, std::string_view leftName, std::int64_t rightSize,
                 std::string_view rightName) {
    if (leftSize != rightSize) return leftSize > rightSize;
    return leftName < rightName;
}

// Orders the leaves' heap: the top is the leaf that gives way first.
bool keptBefore(const DiskLeaf& left, const DiskLeaf& right) {
    return largerFirst(left.size, left.name, right.size, right.name);
}

// Room for the heap grows by steps up to its bound, so a folder with a few
// files keeps a small array.
void makeRoomForLeaf(std::vector<DiskLeaf>& leaves) {
    if (leaves.size() < leaves.capacity()) return;
    leaves.reserve(std::min(kMostChildren, std::max<size_t>(4, 2 * leaves.size())));
}

// The places, from the root down, that order a name in the depth-first walk.
std::vector<std::uint32_t> walkOrder(const SharedName& name) {
    std::vector<std::uint32_t> order{name.position};
    for (const DiskFolder* folder = name.folder; folder->parent; folder = folder->parent)
        order.push_back(folder->position);
    std::reverse(order.begin(), order.end());
    return order;
}

struct NodeFacts {
    std::int64_t size = 0;
    std::int64_t files = 0;
    std::int64_t modified = 0;
};

// Only the kinds the folder holds, so a file-heavy answer stays small.
ValueMap kindsMap(const KindBytes& kinds) {
    ValueMap map;
    for (size_t kind = 0; kind < kFileKinds; ++kind)
        if (kinds[kind] > 0)
            map.emplace(std::string(fileKindName(static_cast<FileKind>(kind))), kinds[kind]);
    return map;
}

// Built key by key, in key order so that each key is appended, with room
// for "isOther" or "kinds" too: a map made from an initializer list would
// copy each value, children lists and all, once per level.
ValueMap nodeMap(std::string name, std::string path, NodeFacts facts, bool isDir,
                 ValueList children) {
    ValueMap map;
    map.reserve(8);
    map.emplace("children", std::move(children));
    map.emplace("files", facts.files);
    map.emplace("isDir", isDir);
    if (facts.modified > 0) map.emplace("modified", facts.modified);
    map.emplace("name", std::move(name));
    map.emplace("path", std::move(path));
    map.emplace("size", facts.size);
    return map;
}

} // namespace

DiskTree::DiskTree(const std::string& rootPath, int depth) : m_depth(depth), m_rootPath(rootPath) {
    m_root.name = rootPath;
}

DiskFolder& DiskTree::addFolder(DiskFolder& parent, std::string_view name, std::uint32_t position) {
    auto folder = std::make_unique<DiskFolder>();
    folder->parent = &parent;
    folder->position = position;
    folder->level = parent.level + 1;
    if (folder->level <= m_depth) folder->name = name;
    parent.subfolders.push_back(std::move(folder));
    return *parent.subfolders.back();
}

void DiskTree::addFile(DiskFolder& folder, std::string_view name, std::int64_t size,
                       std::int64_t modified, FileKind kind) {
    folder.ownBytes += size;
    ++folder.ownFiles;
    folder.ownNewest = std::max(folder.ownNewest, modified);
    folder.ownKinds[static_cast<size_t>(kind)] += size;
    if (!filesGetNodes(folder)) return;
    auto& leaves = folder.leaves;
    if (leaves.size() < kMostChildren) {
        makeRoomForLeaf(leaves);
        leaves.push_back(DiskLeaf{std::string(name), size, modified});
        std::push_heap(leaves.begin(), leaves.end(), keptBefore);
        return;
    }
    const DiskLeaf& weakest = leaves.front();
    if (!largerFirst(size, name, weakest.size, weakest.name)) {
        folder.droppedLeafBytes += size;
        return;
    }
    folder.droppedLeafBytes += weakest.size;
    std::pop_heap(leaves.begin(), leaves.end(), keptBefore);
    leaves.back().name.assign(name); // reuses the room of the name it replaces
    leaves.back().size = size;
    leaves.back().modified = modified;
    std::push_heap(leaves.begin(), leaves.end(), keptBefore);
}

void DiskTree::addSharedNames(std::vector<SharedName> names) {
    std::vector<std::pair<std::vector<std::uint32_t>, const SharedName*>> ordered;
    for (const auto& name : names)
        ordered.emplace_back(walkOrder(name), &name);
    std::sort(ordered.begin(), ordered.end(), [](const auto& left, const auto& right) {
        const auto& a = left.second->identity;
        const auto& b = right.second->identity;
        if (a.volume != b.volume) return a.volume < b.volume;
        if (a.index != b.index) return a.index < b.index;
        return left.first < right.first;
    });
    for (size_t i = 0; i < ordered.size(); ++i) {
        const SharedName& name = *ordered[i].second;
        if (i > 0 && ordered[i - 1].second->identity == name.identity) continue;
        addFile(*name.folder, name.name, name.size, name.modified, name.kind);
    }
}

void DiskTree::sumUp() {
    std::vector<DiskFolder*> preorder{&m_root};
    for (size_t i = 0; i < preorder.size(); ++i)
        for (auto& subfolder : preorder[i]->subfolders)
            preorder.push_back(subfolder.get());
    for (auto it = preorder.rbegin(); it != preorder.rend(); ++it) {
        DiskFolder& folder = **it;
        folder.bytes += folder.ownBytes;
        folder.files += folder.ownFiles;
        folder.newest = std::max(folder.newest, folder.ownNewest);
        for (size_t kind = 0; kind < kFileKinds; ++kind)
            folder.kinds[kind] += folder.ownKinds[kind];
        if (DiskFolder* parent = folder.parent) {
            parent->bytes += folder.bytes;
            parent->files += folder.files;
            parent->newest = std::max(parent->newest, folder.newest);
            for (size_t kind = 0; kind < kFileKinds; ++kind)
                parent->kinds[kind] += folder.kinds[kind];
        }
    }
}

// The maps of the folders at kSplitLevel are made first, side by side,
// then the levels above them: most of the time making maps goes to the
// first touch of the answer's fresh memory, and that runs on every core.
ValueMap DiskTree::takeRootMap(unsigned threads) {
    std::vector<SplitFolder> split;
    collectSplitFolders(m_root, m_rootPath, split);
    const std::atomic<bool> neverCancelled{false};
    scan::runJobs(split.size(), threads, neverCancelled, [this, &split](unsigned, size_t job) {
        SplitFolder& folder = split[job];
        folder.map = takeFolderMap(*folder.folder, std::move(folder.path));
    });
    for (auto& folder : split)
        m_madeMaps.emplace(folder.folder, std::move(folder.map));
    return takeFolderMap(m_root, m_rootPath);
}

DiskTree::Fold DiskTree::fold(DiskFolder& folder) const {
    Fold result{{}, folder.droppedLeafBytes};
    if (folder.level >= m_depth) return result;
    auto& children = result.kept;
    children.reserve(folder.subfolders.size() + folder.leaves.size());
    for (const auto& subfolder : folder.subfolders)
        if (subfolder->files > 0)
            children.push_back(
                Child{&subfolder->name, subfolder->bytes, subfolder->newest, subfolder.get()});
    for (auto& leaf : folder.leaves)
        children.push_back(Child{&leaf.name, leaf.size, leaf.modified, nullptr});
    const size_t kept = std::min(children.size(), kMostChildren);
    std::partial_sort(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(kept),
                      children.end(), [](const Child& left, const Child& right) {
                          return largerFirst(left.size, *left.name, right.size, *right.name);
                      });
    for (size_t i = kept; i < children.size(); ++i)
        result.dropped += children[i].size;
    children.resize(kept);
    return result;
}

void DiskTree::collectSplitFolders(DiskFolder& folder, const std::string& path,
                                   std::vector<SplitFolder>& split) const {
    if (folder.level == kSplitLevel) {
        split.push_back(SplitFolder{&folder, path, {}});
        return;
    }
    for (const Child& child : fold(folder).kept)
        if (child.folder)
            collectSplitFolders(*child.folder, platform::joinPath(path, *child.name), split);
}

// The tree is given up as its maps are made: names move into them, and what
// has been turned into maps is released at once, so the answer reuses the
// tree's memory.
ValueMap DiskTree::takeFolderMap(DiskFolder& folder, std::string path) {
    if (const auto made = m_madeMaps.find(&folder); made != m_madeMaps.end())
        return std::move(made->second);
    ValueList children = takeChildMaps(folder, path);
    release(folder);
    ValueMap map = nodeMap(std::move(folder.name), std::move(path),
                           {folder.bytes, folder.files, folder.newest}, true, std::move(children));
    map.emplace("kinds", kindsMap(folder.kinds));
    return map;
}

ValueList DiskTree::takeChildMaps(DiskFolder& folder, const std::string& path) {
    const Fold folded = fold(folder);
    ValueList maps;
    maps.reserve(folded.kept.size() + (folded.dropped > 0 ? 1 : 0));
    for (const Child& child : folded.kept) {
        std::string childPath = platform::joinPath(path, *child.name);
        if (child.folder)
            maps.push_back(takeFolderMap(*child.folder, std::move(childPath)));
        else
            maps.push_back(nodeMap(std::move(*child.name), std::move(childPath),
                                   {child.size, 1, child.modified}, false, {}));
    }
    if (folded.dropped > 0) {
        ValueMap other = nodeMap(kOtherName, "", {folded.dropped, 0, 0}, false, {});
        other.emplace("isOther", true);
        maps.push_back(std::move(other));
    }
    return maps;
}

// Without recursion, so a tree as deep as the file system allows never
// runs out of stack.
void DiskTree::release(DiskFolder& folder) {
    std::vector<std::unique_ptr<DiskFolder>> doomed = std::move(folder.subfolders);
    folder.subfolders.clear();
    while (!doomed.empty()) {
        std::unique_ptr<DiskFolder> next = std::move(doomed.back());
        doomed.pop_back();
        for (auto& subfolder : next->subfolders)
            doomed.push_back(std::move(subfolder));
        next->subfolders.clear();
    }
    folder.leaves.clear();
    folder.leaves.shrink_to_fit();
}

DiskTree::~DiskTree() {
    release(m_root);
}

} // namespace orvane::host::services
