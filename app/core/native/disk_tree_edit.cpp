#include "disk_tree_edit.h"

#include <algorithm>

namespace orvane::app {
namespace {

struct Shrink {
    qint64 bytes = 0;
    qint64 files = 0;
};

// A removed node counts as one file when it is a file itself.
qint64 filesIn(const DiskNode& node) {
    return node.isDir || node.isOther ? node.files : std::max<qint64>(node.files, 1);
}

Shrink removeBelow(DiskNode& node, const QSet<QString>& removed) {
    Shrink shrink;
    auto& children = node.children;
    const auto gone = std::remove_if(children.begin(), children.end(), [&](DiskNode& child) {
        if (!child.isOther && removed.contains(child.path)) {
            shrink.bytes += child.size;
            shrink.files += filesIn(child);
            return true;
        }
        const Shrink below = removeBelow(child, removed);
        shrink.bytes += below.bytes;
        shrink.files += below.files;
        return false;
    });
    children.erase(gone, children.end());
    node.size = std::max<qint64>(0, node.size - shrink.bytes);
    node.files = std::max<qint64>(0, node.files - shrink.files);
    return shrink;
}

} // namespace

void removeFromTree(DiskNode& root, const QSet<QString>& removed) {
    if (!removed.isEmpty()) removeBelow(root, removed);
}

} // namespace orvane::app
