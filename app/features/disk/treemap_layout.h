#pragma once

// The squarified treemap: sizes and a rectangle in, tiles out. Every item of
// size above 0 gets one tile whose area is its share of the rectangle; rows
// of tiles are laid along the shorter side of the space still free, and an
// item joins the current row only while that keeps the row's worst aspect
// ratio from getting worse. Pure: no Qt objects, no state.

#include <QRectF>
#include <QRgb>
#include <span>
#include <vector>

namespace orvane::app::disk {

// The colour of the node that sums the children not listed one by one.
inline constexpr QRgb otherTileColor = 0xFF3A4556;

struct TreemapItem {
    qint64 size = 0;
    bool isOther = false;
};

struct TreemapTile {
    int item = 0; // index into the items given to layoutTreemap
    QRectF rect;
    QRgb color = 0;
};

// Tiles in placement order (largest item first). Items keep no defined order
// among equal sizes. The palette runs on over the tiles that are not the
// other node, so the one after it takes the next colour without a gap.
std::vector<TreemapTile> layoutTreemap(std::span<const TreemapItem> items, QSizeF area);

// How far a row's least square tile is from a square (1 is square), for a
// row of these areas (largest first) laid against a side of this length.
double worstAspect(std::span<const double> rowAreas, double side);

} // namespace orvane::app::disk
