/*
 * Defines the dark and light palettes and the blend between them. VelColors::lerp() passes each
 * field through lerpColor(), which rounds every 8-bit channel separately, so t = 1 gives exactly
 * the target palette and comparisons with it hold.
 */
#include "vel_colors.h"

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

// QColor's own QRgb constructor ignores alpha; fromRgba() keeps it, which the translucent card and
// border colours need.
QColor argb(QRgb value) {
    return QColor::fromRgba(value);
}

// From 7 to 243 at t = 0.5 gives 125. The clamp keeps a channel valid if t leaves the range 0 to
// 1.
int lerpChannel(int from, int to, double t) {
    return std::clamp(static_cast<int>(std::lround(from + (to - from) * t)), 0, 255);
}

} // namespace

// Card and border are thin white veils that lighten whatever lies beneath; the border's alpha 0x14
// is 20 of 255, about 8%.
VelColors VelColors::dark() {
    return {
        .background = argb(0xFF070D17),
        .background2 = argb(0xFF0B1424),
        .cardFill = argb(0x0FFFFFFF),
        .surface = argb(0xFF111B2C),
        .border = argb(0x14FFFFFF),
        .textPrimary = argb(0xFFF2F6FA),
        .textSecondary = argb(0xFF9AA8BD),
        .textFaint = argb(0xFF7C8BA2), // 4.5:1 even on a card, where it is faintest
        .sidebar = argb(0xFF080F1B),
    };
}

// Here the border is a black veil of the same 8%, and the card is white at 0xB3, about 70%.
VelColors VelColors::light() {
    return {
        .background = argb(0xFFF3F6FA),
        .background2 = argb(0xFFE9EFF6),
        .cardFill = argb(0xB3FFFFFF),
        .surface = argb(0xFFFFFFFF),
        .border = argb(0x14000000),
        .textPrimary = argb(0xFF0B1424),
        .textSecondary = argb(0xFF3E4C61),
        .textFaint = argb(0xFF5C6C84), // 4.5:1 on the background
        .sidebar = argb(0xFFFFFFFF),
    };
}

VelColors VelColors::lerp(const std::optional<VelColors>& other, double t) const {
    if (!other) return *this;
    return {
        .background = lerpColor(background, other->background, t),
        .background2 = lerpColor(background2, other->background2, t),
        .cardFill = lerpColor(cardFill, other->cardFill, t),
        .surface = lerpColor(surface, other->surface, t),
        .border = lerpColor(border, other->border, t),
        .textPrimary = lerpColor(textPrimary, other->textPrimary, t),
        .textSecondary = lerpColor(textSecondary, other->textSecondary, t),
        .textFaint = lerpColor(textFaint, other->textFaint, t),
        .sidebar = lerpColor(sidebar, other->sidebar, t),
    };
}

// Alpha is blended apart from the colour, without premultiplying: halfway between the two borders
// lies grey 128, still at alpha 20.
QColor lerpColor(const QColor& from, const QColor& to, double t) {
    return QColor(lerpChannel(from.red(), to.red(), t), lerpChannel(from.green(), to.green(), t),
                  lerpChannel(from.blue(), to.blue(), t), lerpChannel(from.alpha(), to.alpha(), t));
}

} // namespace orvane::app
