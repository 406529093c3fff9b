/*
 * Strokes a clockwise arc, or a closed ring, with a sweep gradient around the item's centre. Each
 * setter ignores an equal value; otherwise it stores the new one and calls changed(), which emits
 * the shared signal and requests a repaint. paint works out the geometry afresh from the fields
 * and the current size.
 */
#include "gradient_arc.h"

#include "gradient_rect.h"

#include <QConicalGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace orvane::app::ui {

GradientArc::GradientArc(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void GradientArc::paint(QPainter* painter) {
    const QList<QColor> colors = toColors(m_colors);
    const double side = std::min(width(), height());
    // The size test applies even when a radius is set.
    if (colors.isEmpty() || m_spanAngle <= 0 || side <= m_strokeWidth) return;
    painter->setRenderHint(QPainter::Antialiasing);
    // A side of 100 with a stroke of 10 gives 45, so the stroke's outer edge meets the item's edge
    // at 50.
    const double r = m_radius > 0 ? m_radius : (side - m_strokeWidth) / 2;
    const QRectF circle(width() / 2 - r, height() / 2 - r, 2 * r, 2 * r);
    // QConicalGradient runs counter-clockwise from its angle; the arc's colours
    // run clockwise, so each colour goes to the mirrored position.
    QConicalGradient sweep(circle.center(), -m_startAngle);
    if (colors.size() == 1) sweep.setColorAt(0, colors.first());
    // Three colours land at 1, 0.5 and 0. The size test in the loop condition keeps a single
    // colour from dividing by 0.
    for (qsizetype i = 0; colors.size() > 1 && i < colors.size(); ++i)
        sweep.setColorAt(1.0 - double(i) / double(colors.size() - 1), colors[i]);
    QPen pen(QBrush(sweep), m_strokeWidth);
    pen.setCapStyle(m_roundCap ? Qt::RoundCap : Qt::FlatCap);
    painter->setPen(pen);
    // A whole turn is drawn closed: an arc's two flat ends would leave a seam.
    if (m_spanAngle >= 360) {
        painter->drawEllipse(circle);
        return;
    }
    // QPainter takes sixteenths of a degree and counts counter-clockwise, hence the negation: a
    // span of 90 becomes -1440.
    painter->drawArc(circle, static_cast<int>(std::lround(-m_startAngle * 16)),
                     static_cast<int>(std::lround(-m_spanAngle * 16)));
}

void GradientArc::setRadius(double radius) {
    if (radius == m_radius) return;
    m_radius = radius;
    changed();
}

void GradientArc::changed() {
    emit shapeChanged();
    update();
}

void GradientArc::setColors(const QVariantList& colors) {
    if (colors == m_colors) return;
    m_colors = colors;
    changed();
}

void GradientArc::setStartAngle(double angle) {
    if (angle == m_startAngle) return;
    m_startAngle = angle;
    changed();
}

void GradientArc::setSpanAngle(double angle) {
    if (angle == m_spanAngle) return;
    m_spanAngle = angle;
    changed();
}

void GradientArc::setStrokeWidth(double width) {
    if (width == m_strokeWidth) return;
    m_strokeWidth = width;
    changed();
}

void GradientArc::setRoundCap(bool round) {
    if (round == m_roundCap) return;
    m_roundCap = round;
    changed();
}

} // namespace orvane::app::ui
