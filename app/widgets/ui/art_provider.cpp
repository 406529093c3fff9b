/*
 * Turns an address into an image. The id is split at its slashes; the first part names the kind of
 * art, and the number of parts has to fit that kind. Icons are rendered here from SVG resources,
 * while discs and shadows are left to the drawing functions included above.
 */
#include "art_provider.h"

#include "gradient_rect.h"
#include "soft_art.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

namespace orvane::app::ui {
namespace {

// Parts that are not hexadecimal numbers are skipped rather than failing the list. Alpha comes
// first, so six digits such as ff0000 read as 00ff0000, a fully transparent red.
QList<QColor> parseColors(const QString& text) {
    QList<QColor> colors;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint argb = part.toUInt(&ok, 16);
        if (ok) colors.append(QColor::fromRgba(argb));
    }
    return colors;
}

QImage artFor(const QStringList& parts, const QSize& requestedSize) {
    const QString& kind = parts.value(0);
    if (kind == QLatin1String("icon") && parts.size() == 3) {
        // Only icons follow the requested size; the other kinds take theirs from the address.
        const QSize side = requestedSize.isValid() ? requestedSize : QSize(24, 24);
        return renderIcon(parts[1], side, parseColors(parts[2]));
    }
    if (kind == QLatin1String("shadowbox") && parts.size() == 6) {
        const QList<QColor> color = parseColors(parts[5]);
        if (color.isEmpty()) return {};
        const QSizeF box(parts[1].toDouble(), parts[2].toDouble());
        return boxShadow(box, parts[3].toDouble(), parts[4].toDouble(), color.first());
    }
    // An icon or shadowbox with the wrong number of parts also falls through to here, and ends as
    // a null image.
    if (parts.size() != 4) return {};
    const double radius = parts[1].toDouble();
    const double sigma = parts[2].toDouble();
    const QList<QColor> color = parseColors(parts[3]);
    if (color.isEmpty()) return {};
    if (kind == QLatin1String("glow")) return blurredDisc(radius, sigma, color.first());
    if (kind == QLatin1String("shadow")) return shadowPatch(radius, sigma, color.first());
    return {};
}

} // namespace

ArtProvider::ArtProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QImage image = artFor(id.split(QLatin1Char('/')), requestedSize);
    if (size) *size = image.size();
    return image;
}

QString iconResourcePath(const QString& name) {
    return QStringLiteral(":/orvane/icons/%1.svg").arg(name);
}

QImage renderIcon(const QString& name, QSize side, const QList<QColor>& colors) {
    QSvgRenderer svg(iconResourcePath(name));
    if (!svg.isValid() || side.isEmpty() || colors.isEmpty()) return {};
    QImage image(side, QImage::Format_ARGB32_Premultiplied);
    // The image has to start out clear: SourceIn scales the new paint by the alpha already there,
    // so whatever the icon leaves untouched stays transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing is stretched to fill the rectangle, so a side that is not square distorts it.
    svg.render(&p, QRectF(QPointF(0, 0), side));
    // The icon's own paint is only a mask: keep its coverage, replace its colour.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    if (colors.size() == 1) {
        p.fillRect(image.rect(), colors.first());
    } else {
        QLinearGradient gradient(QPointF(0, 0), QPointF(side.width(), side.height()));
        setEvenStops(gradient, colors);
        p.fillRect(image.rect(), gradient);
    }
    return image;
}

} // namespace orvane::app::ui
