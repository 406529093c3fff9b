/*
 * Decodes a byte array once, when it is set, and paints the result on each repaint. setBytes fills
 * at most one of two holders, the SVG renderer or the raster image, and paint stretches whichever
 * is filled over the whole item.
 */
#include "decoded_image.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace orvane::app::ui {

DecodedImage::DecodedImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

DecodedImage::~DecodedImage() = default;

void DecodedImage::setBytes(const QByteArray& bytes) {
    if (bytes == m_bytes) return;
    m_bytes = bytes;
    // Both old results go first, so undecodable bytes leave valid() false and not the previous
    // picture.
    m_svg.reset();
    m_raster = QImage();
    // SVG goes to the renderer first: rasterised at its own size it would blur.
    if (bytes.contains("<svg")) {
        auto svg = std::make_unique<QSvgRenderer>(bytes);
        if (svg->isValid()) m_svg = std::move(svg);
    }
    // This also catches bytes that contain the SVG marker but that the renderer rejects.
    if (!m_svg) m_raster = QImage::fromData(bytes);
    emit bytesChanged();
    update();
}

void DecodedImage::setRadius(double radius) {
    if (radius == m_radius) return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void DecodedImage::paint(QPainter* painter) {
    if (!valid()) return;
    const QRectF box(0, 0, width(), height());
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(box, m_radius, m_radius);
    painter->setClipPath(clip);
    if (m_svg) {
        m_svg->render(painter, box);
        return;
    }
    painter->drawImage(box, m_raster);
}

} // namespace orvane::app::ui
