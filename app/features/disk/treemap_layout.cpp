/*
 * Splits a rectangle into tiles whose areas follow the items' sizes. layoutTreemap sorts the
 * items, scales sizes to areas and gathers a row for as long as worstAspect doesn't rise; placeRow
 * then turns the row into tiles and cuts its strip off the free space. That space changes only
 * when a row is placed, so a row is judged against one and the same side while it grows.
 */
#include "treemap_layout.h"

#include "core/theme/fixed_colors.h"

#include <algorithm>
#include <numeric>

namespace orvane::app::disk {
namespace {

struct Laying {
    QRectF free;
    std::vector<TreemapTile> tiles;
    int paletteNext = 0;

    QRgb colorFor(const TreemapItem& item) {
        // Returns before the palette moves on, so the other node uses up no colour.
        if (item.isOther) return otherTileColor;
        const auto entry = static_cast<size_t>(paletteNext++) % fixed::categoryPalette.size();
        return fixed::categoryPalette[entry];
    }

    // A column along the left edge when the free space is at least as wide as
    // it is high, else a strip along its top; the free space shrinks by it.
    void placeRow(std::span<const int> row, std::span<const double> areas,
                  std::span<const TreemapItem> items) {
        const double sum = std::accumulate(areas.begin(), areas.end(), 0.0);
        const bool column = free.width() >= free.height();
        const double across = column ? free.height() : free.width();
        // The strip is just thick enough to hold the row's area. In a free space of 100 by 60,
        // areas 1800 and 600 make a column 2400 / 60 = 40 thick, with tiles 45 and 15 high that
        // fill the 60.
        const double thickness = across > 0 ? sum / across : 0;
        double offset = 0;
        for (size_t i = 0; i < row.size(); ++i) {
            // A map without width or height has areas of 0; the guards give empty tiles instead of
            // dividing by 0.
            const double length = sum == 0 ? 0 : areas[i] / (thickness > 0 ? thickness : 1);
            const QRectF rect = column
                                    ? QRectF(free.left(), free.top() + offset, thickness, length)
                                    : QRectF(free.left() + offset, free.top(), length, thickness);
            const TreemapItem& item = items[static_cast<size_t>(row[i])];
            tiles.push_back({row[i], rect, colorFor(item)});
            offset += length;
        }
        if (column)
            free.setLeft(free.left() + thickness);
        else
            free.setTop(free.top() + thickness);
    }
};

} // namespace

double worstAspect(std::span<const double> rowAreas, double side) {
    if (rowAreas.empty()) return 0;
    const double sum = std::accumulate(rowAreas.begin(), rowAreas.end(), 0.0);
    const double side2 = side * side;
    const double sum2 = sum * sum;
    // Only the largest and smallest areas can be the worst, so the row must be sorted largest
    // first. Areas 6 and 6 against a side of 4 give 1.5; adding a 4 gives 256 / (16 * 4) = 4, so
    // it would not join.
    return std::max(side2 * rowAreas.front() / sum2, sum2 / (side2 * rowAreas.back()));
}

std::vector<TreemapTile> layoutTreemap(std::span<const TreemapItem> items, QSizeF area) {
    std::vector<int> order;
    double total = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        // Skipped items leave gaps, so the order holds indexes into the items as given.
        if (items[i].size <= 0) continue;
        order.push_back(static_cast<int>(i));
        total += static_cast<double>(items[i].size);
    }
    if (order.empty() || total <= 0) return {};
    std::sort(order.begin(), order.end(), [items](int a, int b) {
        return items[static_cast<size_t>(a)].size > items[static_cast<size_t>(b)].size;
    });

    // Pixels of area per unit of size: 100 by 60 with a total of 300 gives 20.
    const double scale = area.width() * area.height() / total;
    Laying laying{QRectF(QPointF(0, 0), area), {}, 0};
    laying.tiles.reserve(order.size());
    std::vector<int> row;
    std::vector<double> rowAreas;
    size_t next = 0;
    while (next < order.size()) {
        const double side = std::min(laying.free.width(), laying.free.height());
        const double itemArea =
            static_cast<double>(items[static_cast<size_t>(order[next])].size) * scale;
        // An empty row takes any item, so each pass either uses up an item or empties the row, and
        // the loop ends.
        bool joins = row.empty();
        if (!joins) {
            const double without = worstAspect(rowAreas, side);
            // Added only to try the item out and taken off again; the row and its areas grow
            // together below.
            rowAreas.push_back(itemArea);
            joins = worstAspect(rowAreas, side) <= without;
            rowAreas.pop_back();
        }
        if (joins) {
            row.push_back(order[next++]);
            rowAreas.push_back(itemArea);
            continue;
        }
        // The item that didn't join is not used up: the next pass starts a new row with it,
        // against the side of the smaller free space.
        laying.placeRow(row, rowAreas, items);
        row.clear();
        rowAreas.clear();
    }
    // The loop places a row only when an item is refused, so the last one is still waiting.
    if (!row.empty()) laying.placeRow(row, rowAreas, items);
    // A member is not moved out by a plain return, so without this the tiles would be copied.
    return std::move(laying.tiles);
}

} // namespace orvane::app::disk
