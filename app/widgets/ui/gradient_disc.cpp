/*
 * Paints a gradient-filled circle in the middle of the item. Each setter drops an equal value;
 * otherwise it stores the new one, emits its own signal and requests a repaint, which converts the
 * colours again.
 */
#include "gradient_disc.h"

#include "gradient_rect.h"

#include <QLinearGradient>
#include <QPainter>

namespace orvane::app::ui {

GradientDisc::GradientDisc(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void GradientDisc::paint(QPainter* painter) {
    const QList<QColor> colors = toColors(m_colors);
    if (colors.isEmpty() || m_diameter <= 0) return;
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box(width() / 2 - m_diameter / 2, height() / 2 - m_diameter / 2, m_diameter,
                     m_diameter);
    // The axis ends at the box's corners, outside the circle: at diameter 100 they lie about 70.7
    // from the centre against a radius of 50, so the disc shows roughly 0.15 to 0.85 of the
    // gradient.
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    setEvenStops(gradient, colors);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(box);
}

void GradientDisc::setColors(const QVariantList& colors) {
    if (colors == m_colors) return;
    m_colors = colors;
    emit colorsChanged();
    update();
}

void GradientDisc::setDiameter(double diameter) {
    if (diameter == m_diameter) return;
    m_diameter = diameter;
    emit diameterChanged();
    update();
}

} // namespace orvane::app::ui
