#pragma once

// A rounded rectangle filled with a linear gradient from its top-left to its
// bottom-right corner (the direction of every gradient in the interface),
// optionally outlined. Qt Quick's Rectangle only draws vertical or
// horizontal gradients.
//
// Contract: the QML type GradientRect; `colors` are spread evenly from 0 to
// 1 (one colour fills flat). Repaints only when an input or its size changes.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QGradient>
#include <QQuickPaintedItem>
#include <QVariantList>

namespace orvane::app::ui {

class GradientRect : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY colorsChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderChanged)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderChanged)

  public:
    explicit GradientRect(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    QVariantList colors() const { return m_colors; }
    void setColors(const QVariantList& colors);
    double radius() const { return m_radius; }
    void setRadius(double radius);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);

  signals:
    void colorsChanged();
    void radiusChanged();
    void borderChanged();

  private:
    QVariantList m_colors;
    double m_radius = 0;
    QColor m_borderColor = Qt::transparent;
    double m_borderWidth = 0;
};

// The colours of a QML colour list, in order.
QList<QColor> toColors(const QVariantList& list);

// Spreads colours evenly over a gradient from 0 to 1; one colour fills it flat.
void setEvenStops(QGradient& gradient, const QList<QColor>& colors);

} // namespace orvane::app::ui
