#pragma once

// A disc of `diameter` centred in its item, filled with a linear gradient
// from the top-left to the bottom-right of the disc's own box. The item keeps
// its size while the diameter changes, so a pulsing disc is drawn anew,
// antialiased, at every size: a small disc drawn once and scaled comes out
// square or jagged at its small end.
//
// Contract: the QML type GradientDisc; `colors` are spread evenly from 0 to
// 1 (one colour fills flat); a diameter larger than the item is clipped to
// it. Repaints only when an input or its size changes.

#include <QtQml/qqmlregistration.h>

#include <QQuickPaintedItem>
#include <QVariantList>

namespace orvane::app::ui {

class GradientDisc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY colorsChanged)
    Q_PROPERTY(double diameter READ diameter WRITE setDiameter NOTIFY diameterChanged)

  public:
    explicit GradientDisc(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    QVariantList colors() const { return m_colors; }
    void setColors(const QVariantList& colors);
    double diameter() const { return m_diameter; }
    void setDiameter(double diameter);

  signals:
    void colorsChanged();
    void diameterChanged();

  private:
    QVariantList m_colors;
    double m_diameter = 0;
};

} // namespace orvane::app::ui
