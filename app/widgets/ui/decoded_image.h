#pragma once

// An image given as encoded bytes (PNG, ICO, JPEG or SVG, as program icons
// arrive), drawn at the item's size and clipped to rounded corners.
//
// Contract: the QML type DecodedImage. `valid` is false while the bytes are
// empty or cannot be decoded; nothing is drawn then. SVG is drawn at the
// item's size, so it stays sharp.

#include <QtQml/qqmlregistration.h>

#include <QByteArray>
#include <QImage>
#include <QQuickPaintedItem>
#include <memory>

class QSvgRenderer;

namespace orvane::app::ui {

class DecodedImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QByteArray bytes READ bytes WRITE setBytes NOTIFY bytesChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY bytesChanged)

  public:
    explicit DecodedImage(QQuickItem* parent = nullptr);
    ~DecodedImage() override;
    void paint(QPainter* painter) override;

    QByteArray bytes() const { return m_bytes; }
    void setBytes(const QByteArray& bytes);
    double radius() const { return m_radius; }
    void setRadius(double radius);
    bool valid() const { return !m_raster.isNull() || m_svg != nullptr; }

  signals:
    void bytesChanged();
    void radiusChanged();

  private:
    QByteArray m_bytes;
    QImage m_raster;
    std::unique_ptr<QSvgRenderer> m_svg;
    double m_radius = 0;
};

} // namespace orvane::app::ui
