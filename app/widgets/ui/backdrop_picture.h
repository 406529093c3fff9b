#pragma once

// The window's backdrop as one opaque picture: a diagonal gradient from the
// top-left to the bottom-right corner under soft, blurred discs of light.
// Everything in it is so blurred that a small picture of it, spread over the
// item, looks the same as a full one: as a grid of vertex colours (see
// backdrop_mesh.h) on a hardware renderer, as a picture of a quarter of the
// item's size scaled up with smoothing on the software one. A change costs a
// small paint; frames in between draw what is already there, without a layer
// over the whole window and the second frame that refreshing a layer takes.
//
// Contract: the QML type BackdropPicture; `colors` are spread evenly from 0
// to 1 and should be opaque; each of `glows` is a map with a centre `x`,
// `y` in the item's coordinates, a `radius`, a blur `sigma` and a `color`
// whose alpha is the glow's strength. Repaints when an input or its size
// changes.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QTransform>
#include <QVariantList>

class QSGGeometryNode;
class QSGImageNode;

namespace orvane::app::ui {

struct BackdropGlow {
    QPointF centre;
    double radius = 0;
    double sigma = 0;
    QColor color;
};

// The picture of a backdrop of itemSize, drawn into an image of pictureSize
// through itemToPicture.
QImage paintBackdrop(QSize pictureSize, const QTransform& itemToPicture, QSizeF itemSize,
                     const QList<QColor>& colors, const QList<BackdropGlow>& glows);

class BackdropPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY colorsChanged)
    Q_PROPERTY(QVariantList glows READ glows WRITE setGlows NOTIFY glowsChanged)

  public:
    static constexpr double kPictureScale = 0.25;

    explicit BackdropPicture(QQuickItem* parent = nullptr);

    QVariantList colors() const { return m_colors; }
    void setColors(const QVariantList& colors);
    QVariantList glows() const { return m_glows; }
    void setGlows(const QVariantList& glows);

  signals:
    void colorsChanged();
    void glowsChanged();

  protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

  private:
    void repaint();
    QSGNode* updatePictureNode(QSGImageNode* node);
    QSGNode* updateMeshNode(QSGGeometryNode* node);
    QImage paint(QSize pictureSize, const QTransform& itemToPicture) const;
    QImage paintGrid() const;

    QVariantList m_colors;
    QVariantList m_glows;
    bool m_stale = true;
};

} // namespace orvane::app::ui
