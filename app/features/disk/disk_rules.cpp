#include "disk_rules.h"

namespace orvane::app::disk {

Body bodyFor(bool scanning, bool hasShownNode) {
    if (scanning) return Body::Scanning;
    return hasShownNode ? Body::Map : Body::Invitation;
}

bool canOpen(const DiskNode& node) {
    return node.isDir && !node.children.empty();
}

bool canReveal(const DiskNode& node) {
    return !node.path.isEmpty();
}

double shareOf(const DiskNode& node, const DiskNode& shown) {
    return shown.size == 0 ? 0.0 : static_cast<double>(node.size) / static_cast<double>(shown.size);
}

} // namespace orvane::app::disk
