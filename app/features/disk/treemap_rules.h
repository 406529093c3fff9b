#pragma once

// What the treemap decides from its tiles alone: which tile a point falls
// in, where the hover card goes, whether a tile has room for its label, and
// which tile the arrow keys move to. No texts, no state.

#include "treemap_layout.h"

#include <QPointF>
#include <QSizeF>

namespace orvane::app::disk {

// The first tile, in placement order, whose rectangle holds the point (left
// and top edges inside, right and bottom outside); -1 when none does.
int tileAt(std::span<const TreemapTile> tiles, QPointF point);

// The drawn box of a tile: its rectangle less 1.5 px on every side, so that
// neighbours stay apart; empty when nothing is left.
QRectF insetTile(const QRectF& rect);

// A label is tried only on a drawn box wider than 54 and higher than 30, and
// drawn only when its laid-out height leaves 8 px of the box.
bool labelRoom(const QRectF& inset);
bool labelFits(const QRectF& inset, double labelHeight);
// The width the label is laid out for, and where its top-left goes.
double labelWidth(const QRectF& inset);
QPointF labelOrigin(const QRectF& inset);

inline constexpr QSizeF hoverCardSize{260, 70};

// The hover card's top-left for a pointer at `pointer` over a map of `map`:
// right of and below the pointer, on its left near the right edge, above it
// near the bottom, and never outside the map.
QPointF hoverCardPosition(QPointF pointer, QSizeF map);

enum class Direction { Left, Right, Up, Down };

// The tile the arrow key in `direction` moves to from tile `from`: among the
// tiles wholly on that side, the one nearest to the middle of `from`'s edge
// (distance along the key plus distance across it); `from` itself when there
// is none. From -1 every key picks the first tile.
int neighbourTile(std::span<const TreemapTile> tiles, int from, Direction direction);

} // namespace orvane::app::disk
