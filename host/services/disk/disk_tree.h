#pragma once

// The disk analysis' tree: every folder the walk reads, with the files
// directly in it, summed into each folder on the way up from where they
// lie, and turned into node maps to a fixed depth. Beside its size and file
// count, each node carries the newest modification time below it, and each
// folder its bytes by file kind ("kinds", only the kinds it holds).
//
// Contract: during the walk, addFolder() and addFile() for a folder are
// called only by the thread that visits that folder; the rest is called
// after the walk, by one thread (takeRootMap() starts helpers of its own).
// Which thread read what first does not change the answer: names of one
// file are resolved by their place in the walk's depth-first order,
// children of equal size by name.

#include "../../file_kind.h"
#include "../../platform/folder_listing.h"
#include "../../value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace orvane::host::services {

struct DiskLeaf {
    std::string name;
    std::int64_t size = 0;
    std::int64_t modified = 0;
};

struct DiskFolder {
    DiskFolder* parent = nullptr;
    // Place among the parent's entries as listed.
    std::uint32_t position = 0;
    int level = 0;
    // Only for folders within the depth, which get a node; their paths are
    // joined when their maps are made.
    std::string name;
    std::vector<std::unique_ptr<DiskFolder>> subfolders;
    // The 40 largest files directly inside, when they get nodes, as a heap
    // whose top is the first to give way; the sizes of the others, which
    // can only end in the "other" node, are summed. Only a file that gets
    // in has its name copied.
    std::vector<DiskLeaf> leaves;
    std::int64_t droppedLeafBytes = 0;
    std::int64_t ownBytes = 0;
    std::int64_t ownFiles = 0;
    std::int64_t ownNewest = 0;
    KindBytes ownKinds{};
    std::int64_t bytes = 0;
    std::int64_t files = 0;
    std::int64_t newest = 0;
    KindBytes kinds{};
};

// One of the names of a file that may have several.
struct SharedName {
    platform::FileIdentity identity;
    DiskFolder* folder = nullptr;
    std::uint32_t position = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;
    FileKind kind = FileKind::Other;
    std::string name;
};

class DiskTree {
  public:
    DiskTree(const std::string& rootPath, int depth);
    ~DiskTree();
    DiskTree(const DiskTree&) = delete;
    DiskTree& operator=(const DiskTree&) = delete;

    DiskFolder& root() { return m_root; }
    DiskFolder& addFolder(DiskFolder& parent, std::string_view name, std::uint32_t position);
    void addFile(DiskFolder& folder, std::string_view name, std::int64_t size,
                 std::int64_t modified, FileKind kind);
    // Whether a file in this folder gets a node of its own.
    bool filesGetNodes(const DiskFolder& folder) const { return folder.level < m_depth; }

    // After the walk: each file counted once, under the name the walk's
    // depth-first order meets first, as du counts it.
    void addSharedNames(std::vector<SharedName> names);
    void sumUp();
    // The root's node map, made by `threads` threads; the tree is used up
    // by it.
    ValueMap takeRootMap(unsigned threads);

  private:
    struct Child {
        std::string* name;
        std::int64_t size;
        std::int64_t modified;
        DiskFolder* folder;
    };
    // A folder's children as its map lists them, largest first, and the
    // size of those folded into the "other" node.
    struct Fold {
        std::vector<Child> kept;
        std::int64_t dropped;
    };
    // A folder whose map is made apart from its parent's.
    struct SplitFolder {
        DiskFolder* folder;
        std::string path;
        ValueMap map;
    };

    Fold fold(DiskFolder& folder) const;
    void collectSplitFolders(DiskFolder& folder, const std::string& path,
                             std::vector<SplitFolder>& split) const;
    ValueMap takeFolderMap(DiskFolder& folder, std::string path);
    ValueList takeChildMaps(DiskFolder& folder, const std::string& path);
    static void release(DiskFolder& folder);

    int m_depth;
    DiskFolder m_root;
    std::string m_rootPath;
    std::unordered_map<const DiskFolder*, ValueMap> m_madeMaps;
};

} // namespace orvane::host::services
