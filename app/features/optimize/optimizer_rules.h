#pragma once

// What the optimizer decides from plain figures: where its two panels
// stand, how full the memory ring is and when it turns red, which figure
// rows show, which processes get a row and how long their bars are, what the
// line under the free button says, and the colour of a startup item's kind.
// No texts, no state.

#include <QList>
#include <QRgb>
#include <QString>

namespace orvane::app::optimizer {

// The two panels stand side by side above 980 px, stacked below.
bool sideBySide(double width);

// used ÷ total, 0 when the total is 0.
double usedShare(qint64 used, qint64 total);

// From 86 % the ring is drawn in red.
bool pressureHigh(qint64 pressure);

// The figure rows under the ring, in order: free and cached always, wired
// and compressed only when above 0.
enum class Figure { Free, Wired, Compressed, Cached };
QList<Figure> shownFigures(qint64 wired, qint64 compressed);

// The first 8 processes get a row, in the order the host sent them.
inline constexpr int kShownProcesses = 8;

// A process's bar: its memory ÷ the largest of all listed processes (not
// only the shown ones), held to 0..1; 0 when that largest is 0.
double processBarShare(qint64 mem, qint64 largest);
qint64 largestMem(const QList<qint64>& mems);

// The line under the free button after a run: the freed size when 1 byte
// or more was freed; otherwise "no change" when the run was ok, or the
// host's error text when it was not.
enum class ResultLine { Freed, NoChange, Error };
ResultLine resultLineFor(bool ok, qint64 freed);

// A startup item's kind colour: daemon red, globalAgent amber, loginItem
// violet, anything else blue.
QRgb kindColor(const QString& kind);

} // namespace orvane::app::optimizer
