/*
 * Colour arithmetic for legible text: it flattens translucent fills, shifts a text colour's
 * lightness, and picks between ink and white. The functions keep no state.
 */
#include "contrast.h"

#include "fixed_colors.h"

#include <algorithm>
#include <cmath>

namespace orvane::app::contrast {
namespace {

double channel(double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color) {
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

} // namespace

double ratio(const QColor& a, const QColor& b) {
    const auto [darker, lighter] = std::minmax(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The result is opaque and the alpha of `under` is ignored: white at alpha 0.5 over black gives
// 0.5 in each channel.
QColor composite(const QColor& over, const QColor& under) {
    const double alpha = over.alphaF();
    const auto mix = [alpha](double top, double bottom) {
        return top * alpha + bottom * (1 - alpha);
    };
    return QColor::fromRgbF(static_cast<float>(mix(over.redF(), under.redF())),
                            static_cast<float>(mix(over.greenF(), under.greenF())),
                            static_cast<float>(mix(over.blueF(), under.blueF())));
}

QColor readableOn(const QColor& text, const QColor& background, double minRatio) {
    // Near luminance 0.18 black and white contrast equally, since 1.05 / 0.23 and 0.23 / 0.05 are
    // both about 4.6; above it, darkening has more room.
    const bool darken = luminance(background) > 0.18;
    QColor candidate = text;
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    float alpha = 0;
    text.getHslF(&hue, &saturation, &lightness, &alpha);
    // A hundred steps of 0.01 span the whole lightness range, so the loop ends even when
    // `minRatio` is out of reach.
    for (int step = 0; step < 100 && ratio(candidate, background) < minRatio; ++step) {
        lightness = std::clamp(lightness + (darken ? -0.01F : 0.01F), 0.0F, 1.0F);
        candidate = QColor::fromHslF(hue, saturation, lightness, alpha);
    }
    return candidate;
}

QColor inkOrWhiteOn(const QColor& background) {
    const QColor ink = fixed::color(fixed::ink);
    const QColor white(Qt::white);
    return ratio(ink, background) > ratio(white, background) ? ink : white;
}

} // namespace orvane::app::contrast
