#pragma once

// What the disk analyzer screen decides from the scan state and the tree:
// which view its body shows, which nodes open and which can be shown in the
// file manager. No texts, no state.

#include "core/native/disk_node.h"
#include "core/providers/path_selection.h"

#include <QRgb>
#include <optional>
#include <vector>

namespace orvane::app::disk {

enum class Body { Invitation, Scanning, Map };

// A running analysis hides any tree; otherwise a node on the path stack (the
// last tree, even after a failed analysis) is shown, else the invitation.
Body bodyFor(bool scanning, bool hasShownNode);

// Only a folder with children opens: files, the other node and folders at
// the deepest level have nothing to show.
bool canOpen(const DiskNode& node);

// The other node stands for no one place.
bool canReveal(const DiskNode& node);

// The node's share of the shown node's size; 0 when that is 0.
double shareOf(const DiskNode& node, const DiskNode& shown);

// The bytes of the chosen nodes, each counted once: a chosen folder's own
// chosen children are inside it.
qint64 selectedBytes(const DiskNode& root, const PathSelection& selected);

// The kind that holds most of a node's bytes (a file's own kind); none for
// the other node, whose kinds are not known, or a node of no bytes.
std::optional<host::FileKind> mainKind(const DiskNode& node);

// A kind's colour on the map and in its legend.
QRgb kindColor(host::FileKind kind);

// The columns the list beside the map sorts by. Share sorts as size does.
enum class ListColumn { Name, Size, Files, Modified };

// The shown node's children in the list's order, as indexes into its
// children; ties keep the host's order (largest first). The other node is
// always last: it stands for what the list does not show.
std::vector<int> listOrder(const DiskNode& shown, ListColumn column, bool descending);

} // namespace orvane::app::disk
