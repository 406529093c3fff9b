#pragma once

// Soft shapes drawn once and reused: a Gaussian-blurred disc (glows, halos,
// the ambient background's light spots) and the nine-patch of a blurred
// rounded rectangle (card, button and bar shadows). Drawing them as images
// keeps them identical on the GPU and the software renderer, and costs
// nothing per frame once made.
//
// Contract: pure functions, safe from any thread. Sigmas are in logical
// pixels; a sigma of 0 or less gives a sharp shape.

#include <QColor>
#include <QImage>

namespace orvane::app::ui {

// The sigma of a shadow given as a blur radius, as box shadows define it.
double sigmaForBlurRadius(double blurRadius);

// How far a blur of this sigma reaches beyond the shape's edge.
int blurReach(double sigma);

// A disc of the given radius blurred with sigma, in colour, centred in a
// square of side 2 × (radius + blurReach(sigma)). The image may be smaller
// than that side: wide blurs are computed at a reduced scale, which is
// invisible once the image is scaled back up with smoothing.
QImage blurredDisc(double radius, double sigma, const QColor& color);

// The nine-patch of a rounded rectangle's shadow: a square image whose
// centre pixel row and column are flat, so that it stretches to any size.
// Its four borders are shadowPatchBorder(); it is meant to be drawn over the
// shadow's rectangle grown by blurReach(sigma) on every side.
QImage shadowPatch(double cornerRadius, double sigma, const QColor& color);
int shadowPatchBorder(double cornerRadius, double sigma);

// Whether a box is large enough for the nine-patch: its inside must have a
// part that the blur of its edges does not reach.
bool fitsShadowPatch(QSizeF box, double cornerRadius, double sigma);

// The shadow of one box of the given size, for boxes too small for the
// nine-patch: it covers the box grown by blurReach(sigma) on every side, and
// like blurredDisc() may come at a reduced scale.
QImage boxShadow(QSizeF box, double cornerRadius, double sigma, const QColor& color);

} // namespace orvane::app::ui
