#pragma once

// What a scan tool's page (junk, large files, duplicates) decides from its
// scan state: which view its body shows, whether it has results, when its
// selection bar and its result banner appear. No texts, no state.

#include "core/i18n/translations.h"
#include "scan_page_body.h"

namespace orvane::app::scan_page {

struct PageFacts {
    bool scanning = false;
    bool hasResult = false;
    // The result's entries (categories, files, groups), and those of them
    // that the page shows: a filter may hide some.
    int resultCount = 0;
    int shownCount = 0;
};

// A result that no running scan is replacing (cleaning included).
bool hasResults(const PageFacts& facts);
// The bar stays while the result has entries, even when a filter hides them
// all.
bool selectionBarShown(const PageFacts& facts);
ScanPageBody::Value bodyFor(const PageFacts& facts);
// The banner reports the last deletion while its figures say something
// (bytes freed, paths failed, items kept in the bin or put back by an undo)
// and the user has not closed it.
bool bannerShown(qint64 lastFreed, qint64 lastFailed, qint64 kept, qint64 restored,
                 bool bannerVisible);

// What the banner says of the items a deletion kept in the bin: that they
// are there, or, once an undo has put some back, how many came back. It
// stands in place of the freed message when nothing was freed or failed,
// else it is a line under it.
enum class KeptNews { None, Kept, Restored };
KeptNews keptNews(qint64 kept, qint64 restored);
bool keptNewsLeads(qint64 lastFreed, qint64 lastFailed);
QString keptNewsText(const Translations& texts, qint64 kept, qint64 keptBytes, qint64 restored);

} // namespace orvane::app::scan_page
