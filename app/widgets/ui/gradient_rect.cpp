/*
 * Fills and optionally outlines a rounded rectangle, and defines colour helpers that the other
 * gradient items reuse. The item keeps the QML list as given; each paint converts it with toColors
 * and spreads it with setEvenStops. Setters act only on a changed value, and the two border
 * setters share one signal.
 */
#include "gradient_rect.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace orvane::app::ui {

QList<QColor> toColors(const QVariantList& list) {
    QList<QColor> colors;
    colors.reserve(list.size());
    // An entry that does not convert becomes an invalid colour but keeps its place, so the other
    // colours' positions do not shift.
    for (const QVariant& value : list)
        colors.append(value.value<QColor>());
    return colors;
}

void setEvenStops(QGradient& gradient, const QList<QColor>& colors) {
    // Handled apart because the spacing below would divide by 0. Four colours land at 0, 1/3, 2/3
    // and 1; an empty list adds no stops.
    if (colors.size() == 1) {
        gradient.setColorAt(0, colors.first());
        gradient.setColorAt(1, colors.first());
        return;
    }
    for (qsizetype i = 0; i < colors.size(); ++i)
        gradient.setColorAt(double(i) / double(colors.size() - 1), colors[i]);
}

GradientRect::GradientRect(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void GradientRect::paint(QPainter* painter) {
    const QList<QColor> colors = toColors(m_colors);
    if (colors.isEmpty() || width() <= 0 || height() <= 0) return;
    painter->setRenderHint(QPainter::Antialiasing);
    // A stroke is centred on its path, so half its width must be taken off to keep it inside the
    // item: with a border of 2, the path runs 1 inside the edge and a radius of 8 becomes 7.
    const double inset = m_borderWidth / 2;
    const QRectF box = QRectF(0, 0, width(), height()).adjusted(inset, inset, -inset, -inset);
    const double r = std::clamp(m_radius - inset, 0.0, std::min(box.width(), box.height()) / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, r, r);
    QLinearGradient gradient(QPointF(0, 0), QPointF(width(), height()));
    setEvenStops(gradient, colors);
    painter->fillPath(shape, gradient);
    if (m_borderWidth > 0 && m_borderColor.alpha() > 0)
        painter->strokePath(shape, QPen(m_borderColor, m_borderWidth));
}

void GradientRect::setColors(const QVariantList& colors) {
    if (colors == m_colors) return;
    m_colors = colors;
    emit colorsChanged();
    update();
}

void GradientRect::setRadius(double radius) {
    if (radius == m_radius) return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void GradientRect::setBorderColor(const QColor& color) {
    if (color == m_borderColor) return;
    m_borderColor = color;
    emit borderChanged();
    update();
}

void GradientRect::setBorderWidth(double width) {
    if (width == m_borderWidth) return;
    m_borderWidth = width;
    emit borderChanged();
    update();
}

} // namespace orvane::app::ui
