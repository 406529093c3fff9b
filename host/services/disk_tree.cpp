/*
 * Keeps the folders and files of a walk as a tree, sums them upwards and turns them into nested
 * node maps. addFolder() and addFile() fill each folder's own counts during the walk;
 * addSharedNames() then adds files with several names, sumUp() makes the totals and takeRootMap()
 * reads them, in that order. sumUp() adds to the totals and the maps take the names and paths out
 * of the tree, so each of the two is for one call.
 */
#include "disk_tree.h"

#include <algorithm>

namespace orvane::host::services {
namespace {

constexpr size_t kMostChildren = 40;
constexpr const char* kOtherName = "\xE2\x80\xA6"; // U+2026 HORIZONTAL ELLIPSIS

// Largest first; equal sizes by name, so the cut at 40 never depends on the
// walk's order.
bool largerFirst(std::int64_t leftSize, std::string_view leftName, std::int64_t rightSize,
                 std::string_view rightName) {
    if (leftSize != rightSize) return leftSize > rightSize;
    return leftName < rightName;
}

// Keeps the 40 leaves that come first and only the summed size of the others. A file behind 40
// others of its own folder can't be among that folder's first 40 children, so its name is no
// longer needed.
void trimLeaves(DiskFolder& folder) {
    auto& leaves = folder.leaves;
    if (leaves.size() <= kMostChildren) return;
    const auto cut = leaves.begin() + kMostChildren;
    // Puts the first 40 before the cut without sorting them, which is cheaper; takeChildMaps()
    // sorts later.
    std::nth_element(leaves.begin(), cut, leaves.end(), [](const auto& left, const auto& right) {
        return largerFirst(left.size, left.name, right.size, right.name);
    });
    for (auto it = cut; it != leaves.end(); ++it)
        folder.droppedLeafBytes += it->size;
    leaves.erase(cut, leaves.end());
}

// The places, from the root down, that order a name in the depth-first walk.
std::vector<std::uint32_t> walkOrder(const SharedName& name) {
    // Collected from the file upwards, then reversed. The root's own position is left out: entry 5
    // of folder 2 in the root's folder 7 gives {7, 2, 5}, which sorts before {7, 3}.
    std::vector<std::uint32_t> order{name.position};
    for (const DiskFolder* folder = name.folder; folder->parent; folder = folder->parent)
        order.push_back(folder->position);
    std::reverse(order.begin(), order.end());
    return order;
}

// Built key by key, in key order so that each key is appended, with room
// for "isOther" too: a map made from an initializer list would copy each
// value, children lists and all, once per level.
ValueMap nodeMap(std::string name, std::string path, std::int64_t size, std::int64_t files,
                 bool isDir, ValueList children, size_t room = 6) {
    ValueMap map;
    map.reserve(room);
    map.emplace("children", std::move(children));
    map.emplace("files", files);
    map.emplace("isDir", isDir);
    map.emplace("name", std::move(name));
    map.emplace("path", std::move(path));
    map.emplace("size", size);
    return map;
}

// A subfolder or a file on its way to a node; folder is null for a file. The name points into the
// tree, so that it can be moved out instead of copied.
struct Child {
    std::string* name;
    std::int64_t size;
    DiskFolder* folder;
};

} // namespace

DiskTree::DiskTree(const std::string& rootPath, int depth) : m_depth(depth) {
    m_root.name = rootPath;
    m_root.path = rootPath;
}

DiskFolder& DiskTree::addFolder(DiskFolder& parent, std::string_view name, std::uint32_t position) {
    auto folder = std::make_unique<DiskFolder>();
    folder->parent = &parent;
    folder->position = position;
    folder->level = parent.level + 1;
    // Deeper folders get no node and only pass their sums up, so they carry no text. The parent of
    // a folder within the depth is within it too, so its path is there to join.
    if (folder->level <= m_depth) {
        folder->name = name;
        folder->path = platform::joinPath(parent.path, name);
    }
    parent.subfolders.push_back(std::move(folder));
    // The reference stays good when more siblings are added: the vector moves its pointers, not
    // the folders.
    return *parent.subfolders.back();
}

void DiskTree::addFile(DiskFolder& folder, std::string_view name, std::int64_t size) {
    folder.ownBytes += size;
    ++folder.ownFiles;
    if (!filesGetNodes(folder)) return;
    folder.leaves.push_back(DiskLeaf{std::string(name), size});
    // Trimming at 160 rather than at 41 spreads the cost: each trim leaves 40, so the next comes
    // 120 files later, while the list stays bounded.
    if (folder.leaves.size() >= 4 * kMostChildren) trimLeaves(folder);
}

void DiskTree::addSharedNames(std::vector<SharedName> names) {
    std::vector<std::pair<std::vector<std::uint32_t>, const SharedName*>> ordered;
    for (const auto& name : names)
        ordered.emplace_back(walkOrder(name), &name);
    // Brings the names of one file together, the earliest in the walk first, so the choice doesn't
    // depend on which thread found which name.
    std::sort(ordered.begin(), ordered.end(), [](const auto& left, const auto& right) {
        const auto& a = left.second->identity;
        const auto& b = right.second->identity;
        if (a.volume != b.volume) return a.volume < b.volume;
        if (a.index != b.index) return a.index < b.index;
        return left.first < right.first;
    });
    for (size_t i = 0; i < ordered.size(); ++i) {
        const SharedName& name = *ordered[i].second;
        // Looking one back is enough after the sort: of the orders {1, 4}, {3} and {3, 0} for one
        // file, only {1, 4} is counted.
        if (i > 0 && ordered[i - 1].second->identity == name.identity) continue;
        addFile(*name.folder, name.name, name.size);
    }
}

void DiskTree::sumUp() {
    // The list grows while it is read, hence the index; it puts parents before their children
    // without recursion.
    std::vector<DiskFolder*> preorder{&m_root};
    for (size_t i = 0; i < preorder.size(); ++i)
        for (auto& subfolder : preorder[i]->subfolders)
            preorder.push_back(subfolder.get());
    // Backwards, each folder is complete before it is added to its parent: own bytes of 10 in the
    // root, 5 in its child and 7 below that become 7, then 12, then 22.
    for (auto it = preorder.rbegin(); it != preorder.rend(); ++it) {
        DiskFolder& folder = **it;
        // addFile() may have left up to 159 leaves.
        trimLeaves(folder);
        folder.bytes += folder.ownBytes;
        folder.files += folder.ownFiles;
        if (folder.parent) {
            folder.parent->bytes += folder.bytes;
            folder.parent->files += folder.files;
        }
    }
}

ValueMap DiskTree::takeRootMap() {
    return takeFolderMap(m_root);
}

// The tree is given up as its maps are made: names and paths move into
// them, and what has been turned into maps is released at once, so the
// answer reuses the tree's memory.
ValueMap DiskTree::takeFolderMap(DiskFolder& folder) {
    // The children come first, since their names and paths are read from this folder; only then
    // may it be released and its own path moved.
    ValueList children = takeChildMaps(folder);
    release(folder);
    return nodeMap(std::move(folder.name), std::move(folder.path), folder.bytes, folder.files, true,
                   std::move(children));
}

ValueList DiskTree::takeChildMaps(DiskFolder& folder) {
    // At the depth limit there is no "other" node either; the folder's size still covers what lies
    // below.
    if (folder.level >= m_depth) return {};
    std::vector<Child> children;
    // Folders without a counted file below them get no node; one holding only empty files does.
    for (const auto& subfolder : folder.subfolders)
        if (subfolder->files > 0)
            children.push_back(Child{&subfolder->name, subfolder->bytes, subfolder.get()});
    for (auto& leaf : folder.leaves)
        children.push_back(Child{&leaf.name, leaf.size, nullptr});
    std::sort(children.begin(), children.end(), [](const Child& left, const Child& right) {
        return largerFirst(left.size, *left.name, right.size, *right.name);
    });
    // Starts with what trimLeaves() folded away. With 30 subfolders and 40 leaves, the 30 children
    // past the cut are added to it below.
    std::int64_t dropped = folder.droppedLeafBytes;
    ValueList maps;
    for (size_t i = 0; i < children.size(); ++i) {
        const Child& child = children[i];
        if (i >= kMostChildren) {
            dropped += child.size;
        } else if (child.folder) {
            maps.push_back(takeFolderMap(*child.folder));
        } else {
            // Joined in a statement of its own, because the next one moves the name away.
            std::string path = platform::joinPath(folder.path, *child.name);
            maps.push_back(
                nodeMap(std::move(*child.name), std::move(path), child.size, 1, false, {}));
        }
    }
    // A rest made only of empty files adds no node. Otherwise the node has 0 files and no path, as
    // just the size of the rest is known.
    if (dropped > 0) {
        ValueMap other = nodeMap(kOtherName, "", dropped, 0, false, {}, 7);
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
        // Taking the subfolders out first means that next has none left when it is destroyed, so
        // destructors don't nest.
        for (auto& subfolder : next->subfolders)
            doomed.push_back(std::move(subfolder));
        next->subfolders.clear();
    }
    folder.leaves.clear();
    // clear() alone would keep the array's memory.
    folder.leaves.shrink_to_fit();
}

// Destroying the members alone would recurse through the nested subfolders; after takeRootMap()
// there is nothing left to release.
DiskTree::~DiskTree() {
    release(m_root);
}

} // namespace orvane::host::services
