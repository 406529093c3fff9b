#pragma once

// The app palette: one instance per brightness. Every screen reads it through
// Theme.vel; while the theme animates from one brightness to the other,
// Theme.vel is the interpolation of the two.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <optional>

namespace orvane::app {

struct VelColors {
    Q_GADGET
    QML_VALUE_TYPE(velColors)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor background2 MEMBER background2)
    Q_PROPERTY(QColor cardFill MEMBER cardFill)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(QColor textPrimary MEMBER textPrimary)
    Q_PROPERTY(QColor textSecondary MEMBER textSecondary)
    Q_PROPERTY(QColor textFaint MEMBER textFaint)
    Q_PROPERTY(QColor sidebar MEMBER sidebar)

  public:
    QColor background;
    QColor background2;
    QColor cardFill;
    QColor surface;
    QColor border;
    QColor textPrimary;
    QColor textSecondary;
    QColor textFaint;
    QColor sidebar;

    static VelColors dark();
    static VelColors light();
    static VelColors forBrightness(bool dark) { return dark ? VelColors::dark() : light(); }

    // Each field moves linearly from this palette (t = 0) to `other` (t = 1);
    // without another palette the result is this one.
    VelColors lerp(const std::optional<VelColors>& other, double t) const;

    friend bool operator==(const VelColors&, const VelColors&) = default;
};

// Channel-wise linear interpolation of two ARGB colours.
QColor lerpColor(const QColor& from, const QColor& to, double t);

} // namespace orvane::app
