/*
 * Maps a palette to the colours of each kind of control. Most follow the palette and so fade with
 * it, while the accent, ink and mint parts are the same in both themes.
 */
#include "theme_style.h"

#include "fixed_colors.h"

namespace orvane::app {

namespace {

// Scales the alpha the colour already has, whereas fixed::withAlpha() replaces it.
QColor faded(QColor c, double alpha) {
    c.setAlphaF(static_cast<float>(c.alphaF() * alpha));
    return c;
}

} // namespace

ThemeStyle ThemeStyle::build(const VelColors& vel, bool dark) {
    // Sizes, radii and the tooltip delay keep the defaults of their member initialisers.
    ThemeStyle s;
    s.text = vel.textPrimary;
    s.divider = vel.border;
    s.icon = vel.textSecondary;

    s.tooltipFill = vel.surface;
    s.tooltipBorder = vel.border;
    s.tooltipText = vel.textPrimary;

    s.dialogFill = vel.surface;
    s.dialogBorder = vel.border;
    s.dialogTitle = vel.textPrimary;
    s.dialogContent = vel.textSecondary;

    s.toastFill = vel.surface;
    s.toastBorder = vel.border;
    s.toastText = vel.textPrimary;

    s.checkBoxOn = fixed::color(fixed::accent);
    s.checkBoxOff = Qt::transparent;
    s.checkMark = fixed::color(fixed::ink);
    s.checkBoxBorder = vel.textFaint;

    s.switchThumbOn = fixed::color(fixed::ink);
    s.switchThumbOff = vel.textSecondary;
    s.switchTrackOn = fixed::color(fixed::accent);
    s.switchTrackOff = vel.border;

    s.sliderActive = fixed::color(fixed::accent);
    s.sliderInactive = vel.border;
    s.sliderThumb = fixed::color(fixed::mint);
    s.sliderOverlay = fixed::withAlpha(fixed::accent, 0.15);

    s.scrollBarThumb = faded(vel.textFaint, 0.5);

    s.progress = fixed::color(fixed::accent);
    s.progressTrack = vel.border;

    s.menuFill = vel.surface;
    s.menuBorder = vel.border;

    // This depends on the flag and not on the palette, so it switches in one step while the
    // colours are still fading.
    s.sidebarOpacity = dark ? 0.72 : 0.85;
    return s;
}

} // namespace orvane::app
