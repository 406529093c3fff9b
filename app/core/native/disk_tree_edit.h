#pragma once

// A size tree after a deletion, without a new walk: each removed path's node
// leaves its parent, and its size, file count and bytes by kind leave every
// ancestor (the newest time below stays: what was older is not known). A
// removed path below the depth the tree lists (inside an "other" node or a
// folder whose children are not listed) cannot be found, so it changes
// nothing: the tree never claims more than it knows.
//
// Only the nodes on the way from the root to a removed node are new; every
// other subtree is shared with the tree given.

#include "disk_node.h"

#include <QSet>
#include <QString>

namespace orvane::app {

DiskNode removeFromTree(const DiskNode& root, const QSet<QString>& removed);

// The same tree with the nodes at these paths marked kept (the keep-list);
// sizes stay, since kept files take their space all the same.
DiskNode markKeptInTree(const DiskNode& root, const QSet<QString>& kept);

} // namespace orvane::app
