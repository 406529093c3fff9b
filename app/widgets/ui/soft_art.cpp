/*
 * Rasterises shapes into a coverage mask, blurs the mask and tints it into a premultiplied image.
 * blurredDisc, shadowPatch and boxShadow each lay out a shape with room for its blur, pick a
 * reduced scale for large sigmas and hand over to blurredShape. Only shadowPatch scales its result
 * back to full size. fitsShadowPatch tells whether a box can use the patch or needs boxShadow.
 */
#include "soft_art.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace orvane::app::ui {
namespace {

// Blurs wider than this are computed at a reduced scale: the result is so
// smooth that more pixels would add nothing but time.
constexpr double maxComputedSigma = 6.0;

// Sigma 12 gives 0.5: the blur then runs at sigma 6 on about a quarter of the pixels.
double computeScale(double sigma) {
    return sigma > maxComputedSigma ? maxComputedSigma / sigma : 1.0;
}

// Samples the bell curve out to three sigmas and divides by the sum, so that solid areas keep full
// coverage. Sigma 2 gives a reach of 6 and 13 weights. Sigma must be above 0, since it is a
// divisor; blurredShape checks this.
std::vector<float> gaussianKernel(double sigma) {
    const int reach = std::max(1, static_cast<int>(std::ceil(3 * sigma)));
    std::vector<float> kernel(static_cast<std::size_t>(2 * reach + 1));
    double sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        const double w = std::exp(-(i * i) / (2 * sigma * sigma));
        const int index = i + reach;
        kernel[static_cast<std::size_t>(index)] = static_cast<float>(w);
        sum += w;
    }
    for (float& w : kernel)
        w = static_cast<float>(w / sum);
    return kernel;
}

// One pass of a separable blur over a row-major coverage buffer; `step` is 1
// for rows and the width for columns.
void blurPass(std::vector<float>& data, int length, int lines, int step, int lineStep,
              const std::vector<float>& kernel) {
    const int reach = static_cast<int>(kernel.size() / 2);
    // Results collect here first, because later positions on the same line still need their
    // neighbours unblurred.
    std::vector<float> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l) {
        const int first = l * lineStep;
        const std::size_t base = static_cast<std::size_t>(first);
        for (int i = 0; i < length; ++i) {
            float acc = 0;
            for (int k = -reach; k <= reach; ++k) {
                const int j = i + k;
                // Positions past the ends count as empty and the weights are not rescaled, so a
                // shape without enough margin fades towards the buffer's edge.
                if (j < 0 || j >= length) continue;
                const int weight = k + reach;
                const int offset = j * step;
                acc += kernel[static_cast<std::size_t>(weight)] *
                       data[base + static_cast<std::size_t>(offset)];
            }
            line[static_cast<std::size_t>(i)] = acc;
        }
        for (int i = 0; i < length; ++i)
            data[base + static_cast<std::size_t>(i * step)] = line[static_cast<std::size_t>(i)];
    }
}

// Draws `shape` as coverage into a w × h buffer, blurs it and returns it
// tinted with `color`.
QImage blurredShape(QSize size, const QPainterPath& shape, double sigma, const QColor& color) {
    const int w = size.width(), h = size.height();
    QImage mask(w, h, QImage::Format_Alpha8);
    mask.fill(0);
    {
        // The inner scope ends the painter before the mask's pixels are read.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(shape, Qt::black);
    }
    std::vector<float> coverage(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        // Scan lines can be padded, so each row is fetched by itself and not indexed by width.
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const int at = y * w + x;
            coverage[static_cast<std::size_t>(at)] = row[x] / 255.0f;
        }
    }
    if (sigma > 0) {
        const std::vector<float> kernel = gaussianKernel(sigma);
        // Rows have neighbours 1 apart, columns w apart. Two one-dimensional passes equal the full
        // two-dimensional blur: a reach of 18 costs 74 samples per pixel in place of 1369.
        blurPass(coverage, w, h, 1, w, kernel);
        blurPass(coverage, h, w, w, 1, kernel);
    }
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    const float r = static_cast<float>(color.redF()), g = static_cast<float>(color.greenF());
    const float b = static_cast<float>(color.blueF()), a = static_cast<float>(color.alphaF());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int at = y * w + x;
            // The output format is premultiplied, so each channel is multiplied by this alpha:
            // opaque red at coverage 0.5 is stored as 128, 0, 0, 128.
            const float alpha = std::clamp(coverage[static_cast<std::size_t>(at)], 0.0f, 1.0f) * a;
            auto channel = [alpha](float c) {
                return static_cast<int>(std::lround(c * alpha * 255));
            };
            row[x] = qRgba(channel(r), channel(g), channel(b),
                           static_cast<int>(std::lround(alpha * 255)));
        }
    }
    return out;
}

} // namespace

// A blur radius of 10 gives 6.2735, just past the point where the reduced scale begins.
double sigmaForBlurRadius(double blurRadius) {
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
}

// Uses the same three-sigma cut-off as gaussianKernel; the two must stay in step, or the margins
// will cut off the blur.
int blurReach(double sigma) {
    return sigma > 0 ? static_cast<int>(std::ceil(3 * sigma)) : 0;
}

QImage blurredDisc(double radius, double sigma, const QColor& color) {
    const double scale = computeScale(sigma);
    // Radius 20 with sigma 12 has a reach of 36 and a scale of 0.5, so half is 28 and the image is
    // 56 wide for a glow of 112.
    const double half = (radius + blurReach(sigma)) * scale;
    const int side = std::max(2, static_cast<int>(std::ceil(2 * half)));
    QPainterPath disc;
    const double c = side / 2.0;
    disc.addEllipse(QPointF(c, c), radius * scale, radius * scale);
    return blurredShape(QSize(side, side), disc, sigma * scale, color);
}

int shadowPatchBorder(double cornerRadius, double sigma) {
    // Outside the rectangle the blur reaches blurReach(sigma); inside, the
    // corner's curve and the blur's reach must both stay within the border.
    return blurReach(sigma) + static_cast<int>(std::ceil(cornerRadius)) + blurReach(sigma);
}

QImage shadowPatch(double cornerRadius, double sigma, const QColor& color) {
    const int border = shadowPatchBorder(cornerRadius, sigma);
    // The extra pixel is the centre that stretches: corner radius 8 and sigma 2 give a border of 6
    // + 8 + 6 = 20 and a side of 41.
    const int side = 2 * border + 1;
    const int reach = blurReach(sigma);
    const double scale = computeScale(sigma);
    const int scaledSide = std::max(3, static_cast<int>(std::ceil(side * scale)));
    // Rounding up makes the real ratio differ from scale, so shape and sigma both use s to stay in
    // proportion. A side of 161 at 0.5 becomes 81, about 0.503.
    const double s = static_cast<double>(scaledSide) / side;
    QPainterPath rect;
    rect.addRoundedRect(
        QRectF(reach * s, reach * s, (side - 2 * reach) * s, (side - 2 * reach) * s),
        cornerRadius * s, cornerRadius * s);
    QImage small = blurredShape(QSize(scaledSide, scaledSide), rect, sigma * s, color);
    if (scaledSide == side) return small;
    // The borders are counted in full-size pixels, so the patch must return to that size.
    return small.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool fitsShadowPatch(QSizeF box, double cornerRadius, double sigma) {
    // Corner radius 8 and sigma 2 need at least 28 each way.
    const double needed = 2 * (cornerRadius + blurReach(sigma));
    return box.width() >= needed && box.height() >= needed;
}

QImage boxShadow(QSizeF box, double cornerRadius, double sigma, const QColor& color) {
    const int reach = blurReach(sigma);
    const double scale = computeScale(sigma);
    const QSize size(std::max(2, static_cast<int>(std::ceil((box.width() + 2 * reach) * scale))),
                     std::max(2, static_cast<int>(std::ceil((box.height() + 2 * reach) * scale))));
    // The cap keeps the corners within the box: a radius of 20 on a 30 × 16 box becomes 8 before
    // scaling.
    const double r = std::min({cornerRadius, box.width() / 2, box.height() / 2}) * scale;
    QPainterPath rect;
    rect.addRoundedRect(
        QRectF(reach * scale, reach * scale, box.width() * scale, box.height() * scale), r, r);
    return blurredShape(size, rect, sigma * scale, color);
}

} // namespace orvane::app::ui
