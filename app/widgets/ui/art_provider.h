#pragma once

// The image provider "orvaneui": bundled Material icons tinted with one
// colour or painted with a gradient, blurred discs and shadow nine-patches.
// QML never builds these addresses itself; UiArt does.
//
// Addresses (colours as 8 hexadecimal digits, ARGB):
//   icon/<name>/<colour>[,<colour>…]   one colour tints; several paint a
//                                      gradient from top left to bottom right
//   glow/<radius>/<sigma>/<colour>     see blurredDisc()
//   shadow/<radius>/<sigma>/<colour>   see shadowPatch()
//   shadowbox/<w>/<h>/<radius>/<sigma>/<colour>   see boxShadow()
//
// Contract: requestImage may run on the engine's image threads; it reads only
// resources and its arguments. An unknown address gives a null image.

#include <QQuickImageProvider>

namespace orvane::app::ui {

inline constexpr const char* artProviderId = "orvaneui";

class ArtProvider : public QQuickImageProvider {
  public:
    ArtProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

// The icon `name` at `side` pixels, drawn in one colour or, given several,
// in a gradient from top left to bottom right; null for an unknown icon.
QImage renderIcon(const QString& name, QSize side, const QList<QColor>& colors);

// The resource path of a bundled icon.
QString iconResourcePath(const QString& name);

} // namespace orvane::app::ui
