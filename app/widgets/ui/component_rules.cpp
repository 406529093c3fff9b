/*
 * Turns plain numbers, flags and strings into display decisions for bars, banners, buttons, file
 * rows and app icons. The functions share no state and can be called in any order. SegmentPainter
 * draws from segmentFlex, and fileRowIcon leaves non-folders to iconForExt.
 */
#include "component_rules.h"

#include "ext_tables.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace orvane::app::ui {

QList<int> segmentFlex(const QList<double>& values) {
    double total = 0;
    for (double value : values)
        total += value;
    // A positive value meets a zero total only when negative values cancel it: {5, -5} then gives
    // the weights 5000 and 0.
    const double divisor = total == 0 ? 1 : total;
    QList<int> weights;
    weights.reserve(values.size());
    for (double value : values) {
        if (value <= 0) {
            weights.append(0);
            continue;
        }
        // std::lround rounds halves away from zero, as the weights are defined.
        const long rounded = std::lround(value / divisor * 1000);
        // The floor of 1 keeps tiny segments visible, so weights need not sum to 1000: {1, 9999}
        // gives 1 and 1000.
        weights.append(static_cast<int>(std::max(1L, rounded)));
    }
    return weights;
}

bool bannerIsDanger(qint64 freed, qint64 failed) {
    return failed >= 1 && freed == 0;
}

BannerMessageParts bannerMessageParts(qint64 freed, qint64 failed) {
    if (failed < 1) return {.freed = true, .failed = false};
    if (freed < 1) return {.freed = false, .failed = true};
    return {.freed = true, .failed = true};
}

bool bannerHasHint(qint64 failed) {
    return failed > 0;
}

QString bannerHintText(const QString& hint, const QString& detail) {
    if (detail.isEmpty()) return hint;
    return hint + QLatin1Char('\n') + detail;
}

bool selectionHasAction(qint64 count) {
    return count != 0;
}

bool buttonEnabled(bool hasAction, bool busy) {
    return hasAction && !busy;
}

QString fileRowIcon(bool isDir, const QString& ext) {
    return isDir ? QStringLiteral("folder") : iconForExt(ext);
}

bool fileRowShowsDate(qint64 modified, bool dense) {
    return modified > 0 && !dense;
}

QString appIconLetter(const QString& name) {
    if (name.isEmpty()) return QStringLiteral("?");
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    // One grapheme can span several UTF-16 units, so cutting at a fixed length of 1 could split a
    // surrogate pair or lose a combining mark.
    const qsizetype end = graphemes.toNextBoundary();
    return name.left(end > 0 ? end : 1).toUpper();
}

} // namespace orvane::app::ui
