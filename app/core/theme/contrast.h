#pragma once

// Contrast as the web's accessibility guidelines measure it: the ratio of
// two colours' relative luminances, from 1 (same) to 21 (black on white).
// Body text wants 4.5, large text and labels 3.

#include <QColor>

namespace orvane::app::contrast {

inline constexpr double kBodyText = 4.5;
inline constexpr double kLabel = 3.0;

double ratio(const QColor& a, const QColor& b);

// `over` drawn with its alpha on the opaque `under`.
QColor composite(const QColor& over, const QColor& under);

// `text` as it is, or darkened (on a light background) or lightened (on a
// dark one), keeping its hue, until it reaches `minRatio` on `background`.
QColor readableOn(const QColor& text, const QColor& background, double minRatio);

// White or the ink, whichever reads better on `background`.
QColor inkOrWhiteOn(const QColor& background);

} // namespace orvane::app::contrast
