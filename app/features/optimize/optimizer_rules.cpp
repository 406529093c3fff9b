/*
 * Maps plain figures to what the optimizer shows, with no state between calls. largestMem()
 * supplies the scale that processBarShare() divides by.
 */
#include "optimizer_rules.h"

#include "core/native/memory_info.h"
#include "core/theme/fixed_colors.h"

#include <algorithm>

namespace orvane::app::optimizer {
namespace {

constexpr double kSideBySideAbove = 980;

} // namespace

bool sideBySide(double width) {
    return width > kSideBySideAbove;
}

double usedShare(qint64 used, qint64 total) {
    // Cast before dividing, since 6 / 8 in integers would be 0 instead of 0.75.
    return total == 0 ? 0.0 : static_cast<double>(used) / static_cast<double>(total);
}

bool pressureHigh(qint64 pressure) {
    return pressure >= kHighMemoryPressure;
}

QList<Figure> shownFigures(qint64 wired, qint64 compressed) {
    QList<Figure> figures{Figure::Free};
    if (wired > 0) figures.append(Figure::Wired);
    if (compressed > 0) figures.append(Figure::Compressed);
    figures.append(Figure::Cached);
    return figures;
}

double processBarShare(qint64 mem, qint64 largest) {
    if (largest == 0) return 0.0;
    return std::clamp(static_cast<double>(mem) / static_cast<double>(largest), 0.0, 1.0);
}

qint64 largestMem(const QList<qint64>& mems) {
    // For an empty list max_element returns the end iterator, which must not be dereferenced.
    return mems.isEmpty() ? 0 : *std::max_element(mems.begin(), mems.end());
}

ResultLine resultLineFor(bool ok, qint64 freed) {
    // Freed bytes are tested before `ok`: a failed run that freed 4096 bytes still reads as Freed,
    // while an ok run with 0 reads as NoChange.
    if (freed >= 1) return ResultLine::Freed;
    return ok ? ResultLine::NoChange : ResultLine::Error;
}

QRgb kindColor(const QString& kind) {
    if (kind == QLatin1String("daemon")) return fixed::danger;
    if (kind == QLatin1String("globalAgent")) return fixed::amber;
    if (kind == QLatin1String("loginItem")) return fixed::violet;
    return fixed::sky;
}

} // namespace orvane::app::optimizer
