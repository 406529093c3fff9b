/*
 * Turns widths, byte counts and flags into the dashboard's layout and warning choices. The
 * functions keep nothing between calls, so each answer follows from the arguments and the limits
 * below.
 */
#include "dashboard_rules.h"

#include "core/native/memory_info.h"

#include <algorithm>

namespace orvane::app::dashboard {
namespace {

constexpr double kRowWidth = 900;
constexpr double kFourColumnsAbove = 1100;
constexpr double kActionGap = 14;
constexpr double kNearlyFull = 0.9;
constexpr int kOtherDiskRows = 2;

} // namespace

bool machineCardsInRow(double width) {
    return width >= kRowWidth;
}

int quickActionColumns(double width) {
    return width > kFourColumnsAbove ? 4 : 2;
}

double quickActionWidth(double width, int columns) {
    if (columns < 1) return width;
    // Four columns leave three gaps: at 1200 wide that is (1200 - 42) / 4 = 289.5 each. The floor
    // of 0 covers a width smaller than its gaps.
    return std::max(0.0, (width - kActionGap * (columns - 1)) / columns);
}

QString greetingName(const QString& user) {
    const qsizetype space = user.indexOf(QLatin1Char(' '));
    return space < 0 ? user : user.left(space);
}

double usedShare(qint64 used, qint64 total) {
    if (total == 0) return 0;
    return static_cast<double>(used) / static_cast<double>(total);
}

bool diskNearlyFull(double share) {
    return share > kNearlyFull;
}

bool pressureHigh(qint64 pressure) {
    return pressure >= kHighMemoryPressure;
}

std::array<qint64, 5> memorySegments(const MemoryFigures& memory) {
    const qint64 active = memory.used - memory.wired - memory.compressed;
    // std::clamp needs its lower bound no greater than its upper, hence the max on a negative
    // total. With total 16, used 10 and cached 8 the difference is -2, held to 0.
    const qint64 rest = std::clamp(memory.total - memory.used - memory.cached, qint64{0},
                                   std::max(memory.total, qint64{0}));
    return {active, memory.wired, memory.compressed, memory.cached, rest};
}

QList<int> otherDiskRows(const QList<bool>& isSystem) {
    QList<int> rows;
    if (isSystem.size() < 2) return rows;
    for (int i = 0; i < isSystem.size() && rows.size() < kOtherDiskRows; ++i)
        if (!isSystem[i]) rows.append(i);
    return rows;
}

} // namespace orvane::app::dashboard
