#include "disk_tree_edit.h"

#include <algorithm>

namespace orvane::app {
namespace {

struct Shrink {
    qint64 bytes = 0;
    qint64 files = 0;
    host::KindBytes kinds{};
    bool any = false;

    void add(const Shrink& other) {
        bytes += other.bytes;
        files += other.files;
        for (std::size_t kind = 0; kind < kinds.size(); ++kind)
            kinds[kind] += other.kinds[kind];
        any = any || other.any;
    }
};

// A removed node counts as one file when it is a file itself.
qint64 filesIn(const DiskNode& node) {
    return node.isDir || node.isOther ? node.files : std::max<qint64>(node.files, 1);
}

bool isSeparator(QChar c) {
    return c == u'/' || c == u'\\';
}

// Whether `path` names something strictly inside `folder`; the host joins
// components with its platform's separator, and a root may end with one.
bool lies(const QString& path, const DiskNode& folder) {
    const QString& base = folder.path;
    if (folder.isOther || base.isEmpty() || path.size() <= base.size() || !path.startsWith(base))
        return false;
    return isSeparator(base.back()) || isSeparator(path[base.size()]);
}

bool holdsAny(const DiskNode& folder, const QSet<QString>& removed) {
    return std::any_of(removed.begin(), removed.end(),
                       [&folder](const QString& path) { return lies(path, folder); });
}

// `node` is a fresh copy whose children are still shared; only the children
// that hold a removed path are copied in turn.
Shrink removeBelow(DiskNode& node, const QSet<QString>& removed) {
    Shrink shrink;
    DiskNode::Children kept;
    kept.reserve(node.children().size());
    for (const DiskNode& child : node.children()) {
        if (!child.isOther && removed.contains(child.path)) {
            shrink.add({child.size, filesIn(child), child.kindBytes(), true});
            continue;
        }
        if (!holdsAny(child, removed)) {
            kept.push_back(child);
            continue;
        }
        DiskNode changed = child;
        const Shrink below = removeBelow(changed, removed);
        shrink.add(below);
        kept.push_back(std::move(changed));
    }
    if (!shrink.any) return shrink;
    node.setChildren(std::move(kept));
    node.size = std::max<qint64>(0, node.size - shrink.bytes);
    node.files = std::max<qint64>(0, node.files - shrink.files);
    for (std::size_t kind = 0; kind < shrink.kinds.size(); ++kind)
        node.folderKinds[kind] = std::max<qint64>(0, node.folderKinds[kind] - shrink.kinds[kind]);
    return shrink;
}

// Like removeBelow: only the nodes on the way to a kept one are copied.
void markBelow(DiskNode& node, const QSet<QString>& kept) {
    DiskNode::Children children;
    children.reserve(node.children().size());
    for (const DiskNode& child : node.children()) {
        DiskNode changed = child;
        if (!child.isOther && kept.contains(child.path)) changed.kept = true;
        if (holdsAny(child, kept)) markBelow(changed, kept);
        children.push_back(std::move(changed));
    }
    node.setChildren(std::move(children));
}

} // namespace

DiskNode removeFromTree(const DiskNode& root, const QSet<QString>& removed) {
    DiskNode updated = root;
    if (!removed.isEmpty()) removeBelow(updated, removed);
    return updated;
}

DiskNode markKeptInTree(const DiskNode& root, const QSet<QString>& kept) {
    DiskNode updated = root;
    if (!kept.isEmpty()) markBelow(updated, kept);
    return updated;
}

} // namespace orvane::app
