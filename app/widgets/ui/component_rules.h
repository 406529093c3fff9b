#pragma once

// The decisions the shared components make from their inputs, kept apart
// from any text so they can be checked on their own: how a segment bar shares
// its width, which form a result banner takes and what its message holds,
// when an action button can be pressed, what a file row shows, and which
// letter stands for an app without an icon.
//
// Contract: pure functions of their arguments, safe from any thread.

#include <QList>
#include <QString>

namespace orvane::app::ui {

// The flex weight of each segment, in the order given: value / total × 1000,
// rounded to the nearest integer and at least 1, with the total taken as 1
// when it is 0. A segment whose value is 0 or less gets weight 0: it is left
// out of the bar.
QList<int> segmentFlex(const QList<double>& values);

// A banner is in its danger form only when something failed and nothing was
// freed; a partial success still reads as a success.
bool bannerIsDanger(qint64 freed, qint64 failed);

// Which of the two texts the banner's message holds. When both, the freed
// text comes first.
struct BannerMessageParts {
    bool freed = false;
    bool failed = false;
};
BannerMessageParts bannerMessageParts(qint64 freed, qint64 failed);

// The permission hint line is shown only when something failed.
bool bannerHasHint(qint64 failed);

// The hint, then a line break and the detail when there is a detail.
QString bannerHintText(const QString& hint, const QString& detail);

// A selection bar's action button has a press action only while something
// is selected.
bool selectionHasAction(qint64 count);

// A button can be pressed only when it has an action and is not busy.
bool buttonEnabled(bool hasAction, bool busy);

// The icon of a file row: the folder icon for any folder, whatever its
// extension; otherwise the icon of its extension.
QString fileRowIcon(bool isDir, const QString& ext);

// A dense row never shows the date, nor does an item without a modified time.
bool fileRowShowsDate(qint64 modified, bool dense);

// The first grapheme of the name in upper case, or "?" for an empty name.
QString appIconLetter(const QString& name);

} // namespace orvane::app::ui
