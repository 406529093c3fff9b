#include "disk_rules.h"

namespace orvane::app::disk {

Body bodyFor(bool scanning, bool hasShownNode) {
    if (scanning) return Body::Scanning;
    return hasShownNode ? Body::Map : Body::Invitation;
}

bool canOpen(const DiskNode& node) {
    return node.isDir && !node.children().empty();
}

bool canReveal(const DiskNode& node) {
    return !node.path.isEmpty();
}

double shareOf(const DiskNode& node, const DiskNode& shown) {
    return shown.size == 0 ? 0.0 : static_cast<double>(node.size) / static_cast<double>(shown.size);
}

qint64 selectedBytes(const DiskNode& root, const PathSelection& selected) {
    if (selected.isEmpty()) return 0;
    qint64 bytes = 0;
    for (const DiskNode& child : root.children())
        bytes += !child.isOther && selected.contains(child.path) ? child.size
                                                                 : selectedBytes(child, selected);
    return bytes;
}

} // namespace orvane::app::disk
