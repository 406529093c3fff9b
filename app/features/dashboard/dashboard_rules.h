#pragma once

// What the dashboard decides from plain figures: where its cards stand at a
// given width, which disks get a row of their own, how memory splits into the
// bar's segments, and when a figure turns red. No texts, no state.

#include <QList>
#include <QString>
#include <array>

namespace orvane::app::dashboard {

// The three machine cards stand in one row from 900 px up, stacked below.
bool machineCardsInRow(double width);

// Quick actions: four per row above 1100 px, two otherwise; the card width
// leaves 14 px between neighbours.
int quickActionColumns(double width);
double quickActionWidth(double width, int columns);

// The greeting's name: the user's first word (split at the first space).
QString greetingName(const QString& user);

// used ÷ total, 0 when the total is 0.
double usedShare(qint64 used, qint64 total);
// A disk above 90 % full is drawn in red.
bool diskNearlyFull(double share);

// Memory pressure from 86 % up is shown in red.
bool pressureHigh(qint64 pressure);

// The five pieces of the memory bar, in bar order: active (used less wired
// and compressed), wired, compressed, cached, and the rest (total less used
// and cached, held to 0..total).
struct MemoryFigures {
    qint64 total = 0;
    qint64 used = 0;
    qint64 cached = 0;
    qint64 wired = 0;
    qint64 compressed = 0;
};
std::array<qint64, 5> memorySegments(const MemoryFigures& memory);

// The disks that get a row under the storage card's gauge, as indices into
// the summary's list: none when the list has one disk or none, else up to two
// disks not marked as the system disk, in list order.
QList<int> otherDiskRows(const QList<bool>& isSystem);

} // namespace orvane::app::dashboard
