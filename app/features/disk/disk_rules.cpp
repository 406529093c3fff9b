/*
 * Answers the disk screen's questions about a node tree from the arguments alone; no call leaves
 * anything behind for the next. The map colours its tiles by calling mainKind and then kindColor.
 * Byte sums, kinds and list order each treat the other node apart from real files and folders.
 */
#include "disk_rules.h"

#include "core/theme/fixed_colors.h"

#include <QCollator>
#include <algorithm>
#include <array>
#include <numeric>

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

// Goes down the tree only through children that are not chosen and stops at a chosen one, taking
// its whole size. A chosen folder of 100 bytes with a chosen file of 30 inside gives 100, not 130.
// The root itself is not looked up in the selection.
qint64 selectedBytes(const DiskNode& root, const PathSelection& selected) {
    if (selected.isEmpty()) return 0;
    qint64 bytes = 0;
    for (const DiskNode& child : root.children())
        bytes += !child.isOther && selected.contains(child.path) ? child.size
                                                                 : selectedBytes(child, selected);
    return bytes;
}

std::optional<host::FileKind> mainKind(const DiskNode& node) {
    if (node.isOther) return std::nullopt;
    const host::KindBytes bytes = node.kindBytes();
    // On a tie the first of the equal kinds wins, so the order of the kinds decides.
    const auto most = std::max_element(bytes.begin(), bytes.end());
    if (*most <= 0) return std::nullopt;
    return static_cast<host::FileKind>(most - bytes.begin());
}

QRgb kindColor(host::FileKind kind) {
    // Far apart from each other on both themes; "other" is a quiet grey, lighter
    // than the other node's slate.
    static constexpr std::array<QRgb, host::kFileKinds> colors{
        fixed::categoryPalette[4], fixed::categoryPalette[1], fixed::categoryPalette[3],
        fixed::categoryPalette[2], fixed::categoryPalette[0], 0xFF8A94A6};
    // The kind's number is the index, so the table has to follow the order of host::FileKind.
    return colors[static_cast<std::size_t>(kind)];
}

std::vector<int> listOrder(const DiskNode& shown, ListColumn column, bool descending) {
    const auto& children = shown.children();
    std::vector<int> order(children.size());
    std::iota(order.begin(), order.end(), 0);
    QCollator collator;
    // Digits compare as numbers: "file2" comes before "file10".
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // -1, 0 or 1: how a compares with b in the column, ascending.
    const auto compare = [&](const DiskNode& a, const DiskNode& b) {
        switch (column) {
        case ListColumn::Name:
            return collator.compare(a.name, b.name);
        case ListColumn::Size:
            return a.size < b.size ? -1 : a.size > b.size ? 1 : 0;
        case ListColumn::Files:
            return a.files < b.files ? -1 : a.files > b.files ? 1 : 0;
        case ListColumn::Modified:
            return a.modified < b.modified ? -1 : a.modified > b.modified ? 1 : 0;
        }
        return 0;
    };
    std::stable_sort(order.begin(), order.end(), [&](int left, int right) {
        const DiskNode& a = children[std::size_t(left)];
        const DiskNode& b = children[std::size_t(right)];
        // Tested before the column and outside the direction, so a descending sort can't bring the
        // other node to the front.
        if (a.isOther != b.isOther) return b.isOther;
        const int sign = compare(a, b);
        // Descending flips the test instead of reversing the result, so equal nodes stay in the
        // children's order both ways.
        return descending ? sign > 0 : sign < 0;
    });
    return order;
}

} // namespace orvane::app::disk
