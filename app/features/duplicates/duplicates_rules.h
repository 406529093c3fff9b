#pragma once

// What the duplicates screen decides from the scan state: which view its
// body shows, when the selection bar and the banner appear, and how much of
// a group's hash it shows. No texts, no state.

#include <QString>

namespace orvane::app::duplicates {

enum class Body { Invitation, Scanning, AllClear, Results };

struct PageFacts {
    bool scanning = false;
    bool hasResult = false;
    int groupCount = 0;
};

// A result that no running scan is replacing (cleaning included).
bool hasResults(const PageFacts& facts);
Body bodyFor(const PageFacts& facts);
bool selectionBarShown(const PageFacts& facts);
// The banner reports the last deletion while its figures say something and
// the user has not closed it.
bool bannerShown(qint64 lastFreed, qint64 lastFailed, bool bannerVisible);

// The first 12 characters of a hash, or all of a shorter one: enough to
// tell groups apart at a glance.
QString shortHash(const QString& hash);

} // namespace orvane::app::duplicates
