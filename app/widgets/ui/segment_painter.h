#pragma once

// Draws a segment bar: a rounded track in `trackColor` and, over it, one
// coloured piece per segment whose value is above 0, in order, each as wide
// as its share of the flex weights (segmentFlex), all clipped to the track.
//
// Contract: the QML type SegmentPainter; `segments` holds maps with "value"
// and "color". Repaints when an input or its size changes.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantList>

namespace orvane::app::ui {

class SegmentPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList segments READ segments WRITE setSegments NOTIFY changed)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY changed)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)
    // Pieces run from the right in right-to-left layouts.
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY changed)

  public:
    explicit SegmentPainter(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    QVariantList segments() const { return m_segments; }
    void setSegments(const QVariantList& segments);
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor& color);
    double radius() const { return m_radius; }
    void setRadius(double radius);
    bool rightToLeft() const { return m_rightToLeft; }
    void setRightToLeft(bool rtl);

  signals:
    void changed();

  private:
    QVariantList m_segments;
    QColor m_trackColor = Qt::transparent;
    double m_radius = 8;
    bool m_rightToLeft = false;
};

} // namespace orvane::app::ui
