/*
 * Paints a rounded track and lays coloured pieces side by side over it. paint splits the segment
 * maps into parallel value and colour lists, gets weights from segmentFlex and walks them with a
 * running offset. Setters that see a new value emit one shared signal and request a repaint.
 */
#include "segment_painter.h"

#include "component_rules.h"

#include <QPainter>
#include <QPainterPath>
#include <numeric>

namespace orvane::app::ui {

SegmentPainter::SegmentPainter(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void SegmentPainter::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath track;
    track.addRoundedRect(QRectF(0, 0, width(), height()), m_radius, m_radius);
    painter->fillPath(track, m_trackColor);
    // The pieces are plain rectangles; this clip is what rounds the bar's ends.
    painter->setClipPath(track);

    QList<double> values;
    QList<QColor> colors;
    for (const QVariant& segment : m_segments) {
        const QVariantMap map = segment.toMap();
        // A missing or non-numeric value reads as 0, which gives weight 0 and no piece.
        values.append(map.value(QStringLiteral("value")).toDouble());
        colors.append(map.value(QStringLiteral("color")).value<QColor>());
    }
    const QList<int> weights = segmentFlex(values);
    const int sum = std::accumulate(weights.cbegin(), weights.cend(), 0);
    if (sum == 0) return;
    double start = 0;
    for (qsizetype i = 0; i < weights.size(); ++i) {
        if (weights[i] == 0) continue;
        // Dividing by the real sum, not 1000, makes the pieces fill the width exactly even when
        // the weights add up to 1001.
        const double w = width() * weights[i] / sum;
        // In a bar 200 wide, a first piece of 50 starts at 0, or at 150 from right to left.
        const double x = m_rightToLeft ? width() - start - w : start;
        painter->fillRect(QRectF(x, 0, w, height()), colors[i]);
        start += w;
    }
}

void SegmentPainter::setSegments(const QVariantList& segments) {
    if (segments == m_segments) return;
    m_segments = segments;
    emit changed();
    update();
}

void SegmentPainter::setTrackColor(const QColor& color) {
    if (color == m_trackColor) return;
    m_trackColor = color;
    emit changed();
    update();
}

void SegmentPainter::setRadius(double radius) {
    if (radius == m_radius) return;
    m_radius = radius;
    emit changed();
    update();
}

void SegmentPainter::setRightToLeft(bool rtl) {
    if (rtl == m_rightToLeft) return;
    m_rightToLeft = rtl;
    emit changed();
    update();
}

} // namespace orvane::app::ui
