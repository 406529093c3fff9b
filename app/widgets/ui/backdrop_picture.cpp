/*
 * Paints a gradient and blurred discs into a small image and gives it to the scene graph. New
 * inputs or a new size mark the item stale and ask for an update; updatePaintNode() then makes or
 * refreshes the node and clears the mark. The node is a scaled image on the software renderer and
 * a coloured mesh elsewhere. Both are painted by paintBackdrop() and differ in the picture's size
 * and in the transform that maps the item onto it.
 */
#include "backdrop_picture.h"

#include "backdrop_mesh.h"
#include "gradient_rect.h"
#include "soft_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGVertexColorMaterial>
#include <cmath>

namespace orvane::app::ui {
namespace {

QList<BackdropGlow> toGlows(const QVariantList& list) {
    QList<BackdropGlow> glows;
    glows.reserve(list.size());
    for (const QVariant& value : list) {
        const QVariantMap map = value.toMap();
        // A missing number reads as 0, so a glow without a radius is later skipped by
        // paintBackdrop().
        glows.append({QPointF(map.value(QStringLiteral("x")).toDouble(),
                              map.value(QStringLiteral("y")).toDouble()),
                      map.value(QStringLiteral("radius")).toDouble(),
                      map.value(QStringLiteral("sigma")).toDouble(),
                      map.value(QStringLiteral("color")).value<QColor>()});
    }
    return glows;
}

} // namespace

QImage paintBackdrop(QSize pictureSize, const QTransform& itemToPicture, QSizeF itemSize,
                     const QList<QColor>& colors, const QList<BackdropGlow>& glows) {
    // RGB32 keeps the picture opaque and gives fillBackdropMesh() the 32-bit pixels it reads.
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(colors.isEmpty() ? QColor(Qt::black) : colors.first());
    if (pictureSize.isEmpty() || itemSize.isEmpty()) return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The gradient fills every pixel, also those whose centre lies on the
    // item's far edges, which a fill of the item's own rectangle leaves out.
    if (colors.size() > 1) {
        QLinearGradient gradient(itemToPicture.map(QPointF(0, 0)),
                                 itemToPicture.map(QPointF(itemSize.width(), itemSize.height())));
        setEvenStops(gradient, colors);
        painter.fillRect(picture.rect(), gradient);
    }
    // From here on drawing is in the item's coordinates, which the glows use. The gradient had to
    // come first, because its fill is given in picture pixels and its ends were already mapped by
    // hand.
    painter.setTransform(itemToPicture);
    for (const BackdropGlow& glow : glows) {
        if (glow.color.alpha() == 0 || glow.radius <= 0) continue;
        // The square has to take in the blur as well as the disc: a radius of 100 with a reach of
        // 60 makes it 320 wide.
        const double extent = glow.radius + blurReach(glow.sigma);
        // The disc is made small (it is that blurred) and cheap to make
        // again; its strength is applied as opacity, as a layer would.
        painter.setOpacity(glow.color.alphaF());
        // The disc is made in the opaque form of the colour, or its alpha would count twice: a
        // strength of 0.5 would come out as 0.25.
        painter.drawImage(
            QRectF(glow.centre.x() - extent, glow.centre.y() - extent, 2 * extent, 2 * extent),
            blurredDisc(glow.radius, glow.sigma, QColor::fromRgb(glow.color.rgb())));
    }
    return picture;
}

BackdropPicture::BackdropPicture(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag the scene graph never calls updatePaintNode().
    setFlag(ItemHasContents);
}

void BackdropPicture::setColors(const QVariantList& colors) {
    // An equal list stops here, so a binding that yields the same value again costs no paint.
    if (colors == m_colors) return;
    m_colors = colors;
    emit colorsChanged();
    repaint();
}

void BackdropPicture::setGlows(const QVariantList& glows) {
    if (glows == m_glows) return;
    m_glows = glows;
    emit glowsChanged();
    repaint();
}

void BackdropPicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The picture is in the item's own coordinates, so a mere move leaves it valid.
    if (newGeometry.size() != oldGeometry.size()) repaint();
}

void BackdropPicture::repaint() {
    // Nothing is painted yet: several changes before the next frame share one paint.
    m_stale = true;
    update();
}

// Runs on the render thread when there is one, with the GUI thread held meanwhile, so the members
// can be read without a lock.
QSGNode* BackdropPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QSizeF itemSize = size();
    // An empty item has nothing to draw, and its size would be a divisor in both transforms.
    if (itemSize.isEmpty()) {
        delete old;
        return nullptr;
    }
    // A new node has no content, even if no input has changed since the last paint.
    if (!old) m_stale = true;
    // The renderer of a window never changes, so neither does the node's kind.
    const bool software =
        window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    QSGNode* node = software ? updatePictureNode(static_cast<QSGImageNode*>(old))
                             : updateMeshNode(static_cast<QSGGeometryNode*>(old));
    m_stale = false;
    return node;
}

// Qt Quick's software renderer draws no vertex colours: it gets the picture at
// a quarter of the item's size, scaled up with smoothing, and repaints only
// the parts of it that something above has changed.
QSGNode* BackdropPicture::updatePictureNode(QSGImageNode* node) {
    if (!node) {
        node = window()->createImageNode();
        // Each repaint makes a new texture; owning it lets the node delete the one it replaces.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    if (m_stale) {
        const QSizeF itemSize = size();
        const QSize pictureSize(
            std::max(1, static_cast<int>(std::ceil(itemSize.width() * kPictureScale))),
            std::max(1, static_cast<int>(std::ceil(itemSize.height() * kPictureScale))));
        // The scale comes from the rounded size, not from kPictureScale, so the item fills the
        // picture exactly: a width of 1001 gives 251 pixels and a scale of 251 / 1001.
        const QImage picture =
            paint(pictureSize, QTransform::fromScale(pictureSize.width() / itemSize.width(),
                                                     pictureSize.height() / itemSize.height()));
        node->setTexture(window()->createTextureFromImage(picture));
        node->setSourceRect(QRectF(QPointF(0, 0), picture.size()));
    }
    node->setRect(boundingRect());
    return node;
}

QSGNode* BackdropPicture::updateMeshNode(QSGGeometryNode* node) {
    if (!node) {
        node = new QSGGeometryNode;
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
        // A new node is filled at once, so the stale mark matters only for one that already
        // exists. The two ownership flags make the node delete its material and geometry with
        // itself.
        node->setGeometry(newBackdropMesh(paintGrid(), size()));
        node->setFlag(QSGNode::OwnsGeometry);
    } else if (m_stale) {
        fillBackdropMesh(*node->geometry(), paintGrid(), size());
        // The geometry object stays the same, so the renderer has to be told that its contents
        // changed.
        node->markDirty(QSGNode::DirtyGeometry);
    }
    return node;
}

QImage BackdropPicture::paint(QSize pictureSize, const QTransform& itemToPicture) const {
    return paintBackdrop(pictureSize, itemToPicture, size(), toColors(m_colors), toGlows(m_glows));
}

// One pixel is painted for each mesh point, with the size fillBackdropMesh() later reads back from
// the image.
QImage BackdropPicture::paintGrid() const {
    const QSize grid = meshGridSize(size());
    return paint(grid, meshGridTransform(grid, size()));
}

} // namespace orvane::app::ui
