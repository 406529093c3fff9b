#pragma once

// An arc stroked with a sweep gradient: the ring gauge's progress arc, the
// scan orb's turning arcs and the busy spinner.
//
// Contract: the QML type GradientArc. Angles are in degrees, clockwise from
// the three o'clock direction, as on screen. The circle is the item's square
// inset by half the stroke width or, when `radius` is above 0, the circle of
// that radius (to the middle of the stroke) centred in the item: an item
// larger than the circle keeps the stroke's soft edge inside its picture. `colors` are spread
// evenly once around the whole circle, clockwise from `startAngle`; the arc runs clockwise from
// `startAngle` through `spanAngle`. Repaints when an input changes; turning
// the item (rotation) costs no repaint.

#include <QtQml/qqmlregistration.h>

#include <QQuickPaintedItem>
#include <QVariantList>

namespace orvane::app::ui {

class GradientArc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY shapeChanged)
    Q_PROPERTY(double startAngle READ startAngle WRITE setStartAngle NOTIFY shapeChanged)
    Q_PROPERTY(double spanAngle READ spanAngle WRITE setSpanAngle NOTIFY shapeChanged)
    Q_PROPERTY(double strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY shapeChanged)
    Q_PROPERTY(bool roundCap READ roundCap WRITE setRoundCap NOTIFY shapeChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY shapeChanged)

  public:
    explicit GradientArc(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    QVariantList colors() const { return m_colors; }
    void setColors(const QVariantList& colors);
    double startAngle() const { return m_startAngle; }
    void setStartAngle(double angle);
    double spanAngle() const { return m_spanAngle; }
    void setSpanAngle(double angle);
    double strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(double width);
    bool roundCap() const { return m_roundCap; }
    void setRoundCap(bool round);
    double radius() const { return m_radius; }
    void setRadius(double radius);

  signals:
    void shapeChanged();

  private:
    void changed();

    QVariantList m_colors;
    double m_startAngle = 0;
    double m_spanAngle = 0;
    double m_strokeWidth = 2;
    bool m_roundCap = true;
    double m_radius = 0;
};

} // namespace orvane::app::ui
