#pragma once

// What the junk screen alone decides: when the overview panel appears, how a
// category's check box reads, which icon stands for a category and which
// items can be revealed. No texts, no state.

#include <QString>

namespace orvane::app::junk {

// The overview panel stands beside the category list above 980 px.
bool overviewShown(double bodyWidth);

// A category's check box: ticked when every item is selected, mixed when
// some are, clear otherwise (Qt::CheckState values).
int categoryCheckState(int selectedItems, int itemCount);

// The Material icon of a category id; "folder" for an unknown one.
QString categoryIcon(const QString& categoryId);

// The Recycle Bin pseudo-path stands for no place in the file manager.
bool canReveal(const QString& path);

} // namespace orvane::app::junk
