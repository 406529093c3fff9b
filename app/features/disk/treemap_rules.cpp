/*
 * Works out where things sit on the map: the tile under a point, the drawn part of a tile, its
 * label, the hover card and the tile an arrow key leads to. Label functions take the inset
 * rectangle from insetTile, while tileAt and neighbourTile take the whole tiles, so the gaps
 * between drawn tiles still belong to a tile. Nothing is kept between calls.
 */
#include "treemap_rules.h"

#include <algorithm>
#include <limits>

namespace orvane::app::disk {
namespace {

// Taken off each side, so two neighbours are drawn 3 apart.
constexpr double tileGap = 1.5;
constexpr double minLabelWidth = 54;
constexpr double minLabelHeight = 30;
constexpr double labelLeft = 8;
constexpr double labelTop = 6;
constexpr double labelSpare = 8;
constexpr double cardGapX = 16;
constexpr double cardGapY = 14;
constexpr double cardAboveY = 80;
constexpr double cardBelowRoom = 90;
// Tiles that share an edge meet at computed, not exact, coordinates.
constexpr double edgeSlack = 0.01;

// Distance from `value` to the span [low, high]; 0 inside it.
double outside(double value, double low, double high) {
    return value < low ? low - value : value > high ? value - high : 0;
}

} // namespace

int tileAt(std::span<const TreemapTile> tiles, QPointF point) {
    for (size_t i = 0; i < tiles.size(); ++i) {
        const QRectF& r = tiles[i].rect;
        // Left and top edges belong to the tile, right and bottom ones don't, so a point at x = 40
        // between tiles 0 to 40 and 40 to 100 is in the second only.
        if (point.x() >= r.left() && point.x() < r.right() && point.y() >= r.top() &&
            point.y() < r.bottom())
            return static_cast<int>(i);
    }
    return -1;
}

QRectF insetTile(const QRectF& rect) {
    const QRectF inset = rect.adjusted(tileGap, tileGap, -tileGap, -tileGap);
    // A rectangle 2 wide would come out at -1; callers get a null one to test for instead.
    return inset.width() > 0 && inset.height() > 0 ? inset : QRectF();
}

bool labelRoom(const QRectF& inset) {
    return inset.width() > minLabelWidth && inset.height() > minLabelHeight;
}

bool labelFits(const QRectF& inset, double labelHeight) {
    // An inset 40 high takes a label of less than 32, provided labelRoom passes as well.
    return labelRoom(inset) && labelHeight < inset.height() - labelSpare;
}

double labelWidth(const QRectF& inset) {
    // The text starts 8 in, so an inset 60 wide gives it 46, from 8 to 54, and leaves 6 free on
    // the right.
    return inset.width() - 2 * 7;
}

QPointF labelOrigin(const QRectF& inset) {
    return inset.topLeft() + QPointF(labelLeft, labelTop);
}

QPointF hoverCardPosition(QPointF pointer, QSizeF map) {
    const double width = hoverCardSize.width();
    double x = pointer.x() + cardGapX;
    // No room on the right: the card goes to the pointer's other side.
    if (x + width > map.width()) x = pointer.x() - width - 12;
    double y = pointer.y() + cardGapY;
    // On a map 400 high, a pointer at 300 puts the card below it at 314, and one at 320 puts it
    // above at 240.
    if (pointer.y() + cardBelowRoom > map.height()) y = pointer.y() - cardAboveY;
    // The inner max keeps the upper bound from falling below 0 on a map smaller than the card,
    // where clamp would be undefined; the card then starts at 0.
    x = std::clamp(x, 0.0, std::max(0.0, map.width() - width));
    y = std::clamp(y, 0.0, std::max(0.0, map.height() - hoverCardSize.height()));
    return {x, y};
}

int neighbourTile(std::span<const TreemapTile> tiles, int from, Direction direction) {
    if (tiles.empty()) return -1;
    if (from < 0 || from >= static_cast<int>(tiles.size())) return 0;
    const QRectF& origin = tiles[static_cast<size_t>(from)].rect;
    const QPointF middle = origin.center();
    // Stays the answer when no tile lies that way.
    int best = from;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < tiles.size(); ++i) {
        const QRectF& r = tiles[i].rect;
        double along = 0;
        double across = 0;
        switch (direction) {
        case Direction::Right:
            along = r.left() - origin.right();
            // Measured from the middle of the starting tile. With the middle at 30, a tile from 0
            // to 20 is 10 off and one from 20 to 60 is 0 off, so the second wins at an equal gap.
            across = outside(middle.y(), r.top(), r.bottom());
            break;
        case Direction::Left:
            along = origin.left() - r.right();
            across = outside(middle.y(), r.top(), r.bottom());
            break;
        case Direction::Down:
            along = r.top() - origin.bottom();
            across = outside(middle.x(), r.left(), r.right());
            break;
        case Direction::Up:
            along = origin.top() - r.bottom();
            across = outside(middle.x(), r.left(), r.right());
            break;
        }
        // A tile must begin at or past the starting tile's edge; the slack lets in neighbours that
        // overlap it by a rounding error.
        if (static_cast<int>(i) == from || along < -edgeSlack) continue;
        const double distance = std::max(0.0, along) + across;
        // Strictly less, so on a tie the earlier tile wins, which in layout order is never the
        // smaller one.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

} // namespace orvane::app::disk
