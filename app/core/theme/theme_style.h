#pragma once

// How the controls look: the one place that turns a palette into the colours,
// radii and sizes of text, icons, tooltips, dialogs, toasts, check boxes,
// switches, sliders, scroll bars, progress indicators and pop-up menus.
// QML reads it as Theme.style; components take their looks from here and never
// repeat these numbers.

#include "vel_colors.h"

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

namespace orvane::app {

struct ThemeStyle {
    Q_GADGET
    QML_VALUE_TYPE(themeStyle)

    // Text sizes of the type scale, in pixels.
    Q_PROPERTY(int headlineLarge MEMBER headlineLarge)
    Q_PROPERTY(int headlineMedium MEMBER headlineMedium)
    Q_PROPERTY(int headlineSmall MEMBER headlineSmall)
    Q_PROPERTY(int titleLarge MEMBER titleLarge)
    Q_PROPERTY(int titleMedium MEMBER titleMedium)
    Q_PROPERTY(int titleSmall MEMBER titleSmall)
    Q_PROPERTY(int bodyLarge MEMBER bodyLarge)
    Q_PROPERTY(int bodyMedium MEMBER bodyMedium)
    Q_PROPERTY(int bodySmall MEMBER bodySmall)
    Q_PROPERTY(int labelSmall MEMBER labelSmall)
    Q_PROPERTY(QColor text MEMBER text)
    Q_PROPERTY(QColor divider MEMBER divider)

    Q_PROPERTY(int iconSize MEMBER iconSize)
    Q_PROPERTY(QColor icon MEMBER icon)

    Q_PROPERTY(QColor tooltipFill MEMBER tooltipFill)
    Q_PROPERTY(QColor tooltipBorder MEMBER tooltipBorder)
    Q_PROPERTY(QColor tooltipText MEMBER tooltipText)
    Q_PROPERTY(int tooltipRadius MEMBER tooltipRadius)
    Q_PROPERTY(int tooltipDelay MEMBER tooltipDelay)

    Q_PROPERTY(QColor dialogFill MEMBER dialogFill)
    Q_PROPERTY(QColor dialogBorder MEMBER dialogBorder)
    Q_PROPERTY(QColor dialogTitle MEMBER dialogTitle)
    Q_PROPERTY(QColor dialogContent MEMBER dialogContent)
    Q_PROPERTY(int dialogRadius MEMBER dialogRadius)
    Q_PROPERTY(int dialogTitleWeight MEMBER dialogTitleWeight)

    Q_PROPERTY(QColor toastFill MEMBER toastFill)
    Q_PROPERTY(QColor toastBorder MEMBER toastBorder)
    Q_PROPERTY(QColor toastText MEMBER toastText)
    Q_PROPERTY(int toastRadius MEMBER toastRadius)

    Q_PROPERTY(QColor checkBoxOn MEMBER checkBoxOn)
    Q_PROPERTY(QColor checkBoxOff MEMBER checkBoxOff)
    Q_PROPERTY(QColor checkMark MEMBER checkMark)
    Q_PROPERTY(QColor checkBoxBorder MEMBER checkBoxBorder)
    Q_PROPERTY(double checkBoxBorderWidth MEMBER checkBoxBorderWidth)
    Q_PROPERTY(int checkBoxRadius MEMBER checkBoxRadius)

    Q_PROPERTY(QColor switchThumbOn MEMBER switchThumbOn)
    Q_PROPERTY(QColor switchThumbOff MEMBER switchThumbOff)
    Q_PROPERTY(QColor switchTrackOn MEMBER switchTrackOn)
    Q_PROPERTY(QColor switchTrackOff MEMBER switchTrackOff)

    Q_PROPERTY(QColor sliderActive MEMBER sliderActive)
    Q_PROPERTY(QColor sliderInactive MEMBER sliderInactive)
    Q_PROPERTY(QColor sliderThumb MEMBER sliderThumb)
    Q_PROPERTY(QColor sliderOverlay MEMBER sliderOverlay)

    Q_PROPERTY(int scrollBarThickness MEMBER scrollBarThickness)
    Q_PROPERTY(int scrollBarRadius MEMBER scrollBarRadius)
    Q_PROPERTY(QColor scrollBarThumb MEMBER scrollBarThumb)

    Q_PROPERTY(QColor progress MEMBER progress)
    Q_PROPERTY(QColor progressTrack MEMBER progressTrack)

    Q_PROPERTY(QColor menuFill MEMBER menuFill)
    Q_PROPERTY(QColor menuBorder MEMBER menuBorder)
    Q_PROPERTY(int menuRadius MEMBER menuRadius)

    Q_PROPERTY(double sidebarOpacity MEMBER sidebarOpacity)
    Q_PROPERTY(int pageFootMargin MEMBER pageFootMargin)

  public:
    int headlineLarge = 32;
    int headlineMedium = 28;
    int headlineSmall = 24;
    int titleLarge = 22;
    int titleMedium = 16;
    int titleSmall = 14;
    int bodyLarge = 16;
    int bodyMedium = 14;
    int bodySmall = 12;
    int labelSmall = 11;
    QColor text;
    QColor divider;

    int iconSize = 20;
    QColor icon;

    QColor tooltipFill;
    QColor tooltipBorder;
    QColor tooltipText;
    int tooltipRadius = 10;
    int tooltipDelay = 400;

    QColor dialogFill;
    QColor dialogBorder;
    QColor dialogTitle;
    QColor dialogContent;
    int dialogRadius = 22;
    int dialogTitleWeight = 700;

    QColor toastFill;
    QColor toastBorder;
    QColor toastText;
    int toastRadius = 14;

    QColor checkBoxOn;
    QColor checkBoxOff;
    QColor checkMark;
    QColor checkBoxBorder;
    double checkBoxBorderWidth = 1.4;
    int checkBoxRadius = 6;

    QColor switchThumbOn;
    QColor switchThumbOff;
    QColor switchTrackOn;
    QColor switchTrackOff;

    QColor sliderActive;
    QColor sliderInactive;
    QColor sliderThumb;
    QColor sliderOverlay;

    int scrollBarThickness = 6;
    int scrollBarRadius = 8;
    QColor scrollBarThumb;

    QColor progress;
    QColor progressTrack;

    QColor menuFill;
    QColor menuBorder;
    int menuRadius = 14;

    // The sidebar is drawn over the ambient background at this opacity.
    double sidebarOpacity = 0.72;
    // The room every page leaves between its last content and the window's
    // bottom edge: under a card or the selection bar, or at the end of a
    // scrolled page.
    int pageFootMargin = 24;

    static ThemeStyle build(const VelColors& vel, bool dark);

    friend bool operator==(const ThemeStyle&, const ThemeStyle&) = default;
};

} // namespace orvane::app
