#pragma once

// What the junk screen decides from the scan state: which view its body
// shows, whether it has results, when the result banner and the overview
// panel appear, how a category's check box reads and which icon stands for a
// category. No texts, no state.

#include <QString>

namespace orvane::app::junk {

// The body of the page, from the scan status and the report.
enum class Body { Invitation, Scanning, AllClear, Results };

struct PageFacts {
    bool scanning = false;
    bool hasReport = false;
    int categoryCount = 0;
};

// Not scanning, a report, and at least one category in it (cleaning included).
bool hasResults(const PageFacts& facts);
Body bodyFor(const PageFacts& facts);

// The banner reports the last clean while its figures say something and the
// user has not closed it.
bool bannerShown(qint64 lastFreed, qint64 lastFailed, bool bannerVisible);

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
