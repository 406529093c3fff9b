#pragma once

// The look of the app, read by every QML file as the singleton `Theme`:
//   vel       the palette of the current theme (VelColors), animated over
//             200 ms whenever the brightness changes;
//   style     the control styling built from that palette (ThemeStyle);
//   isDark    whether the current theme is the dark one;
//   isRtl     whether the interface runs right to left (follows the
//             application's layout direction, which the language sets);
//   the fixed colours, gradients, category palette and font families.
// The brightness follows the themeMode setting of SettingsNotifier; the
// System mode follows the platform's palette.
//
// Contract: one app-lifetime instance, created on the GUI thread after the
// QGuiApplication; QML and C++ share it through instance().

#include "theme_style.h"
#include "vel_colors.h"

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantAnimation>
#include <QVariantList>

class QQmlEngine;
class QJSEngine;

namespace orvane::app {

class SettingsNotifier;

class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(orvane::app::VelColors vel READ vel NOTIFY velChanged)
    Q_PROPERTY(orvane::app::ThemeStyle style READ style NOTIFY velChanged)
    Q_PROPERTY(bool isDark READ isDark NOTIFY isDarkChanged)
    Q_PROPERTY(bool isRtl READ isRtl NOTIFY isRtlChanged)

    Q_PROPERTY(QColor accent MEMBER m_accent CONSTANT)
    Q_PROPERTY(QColor sky MEMBER m_sky CONSTANT)
    Q_PROPERTY(QColor mint MEMBER m_mint CONSTANT)
    Q_PROPERTY(QColor violet MEMBER m_violet CONSTANT)
    Q_PROPERTY(QColor amber MEMBER m_amber CONSTANT)
    Q_PROPERTY(QColor danger MEMBER m_danger CONSTANT)
    Q_PROPERTY(QColor ink MEMBER m_ink CONSTANT)
    Q_PROPERTY(QVariantList accentGradient MEMBER m_accentGradient CONSTANT)
    Q_PROPERTY(QVariantList redGradient MEMBER m_redGradient CONSTANT)
    Q_PROPERTY(QVariantList categoryPalette MEMBER m_categoryPalette CONSTANT)

    Q_PROPERTY(QString fontFamily MEMBER m_fontFamily CONSTANT)
    Q_PROPERTY(QStringList fontFamilies MEMBER m_fontFamilies CONSTANT)
    Q_PROPERTY(QStringList monoFamilies MEMBER m_monoFamilies CONSTANT)
    Q_PROPERTY(int transitionMs MEMBER m_transitionMs CONSTANT)

  public:
    static constexpr int kTransitionMs = 200;

    static Theme* instance();
    static Theme* create(QQmlEngine*, QJSEngine*);

    VelColors vel() const { return m_vel; }
    ThemeStyle style() const { return ThemeStyle::build(m_vel, m_isDark); }
    bool isDark() const { return m_isDark; }
    bool isRtl() const { return m_isRtl; }

    // Entry index mod 14 of the category palette.
    Q_INVOKABLE QColor categoryColor(int index) const;
    // `text` made readable as a label on `background` (its hue kept): an
    // accent that is bright on the dark theme is darkened on a pale tint.
    Q_INVOKABLE QColor readableOn(const QColor& text, const QColor& background) const;

  signals:
    void velChanged();
    void isDarkChanged();
    void isRtlChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit Theme(const SettingsNotifier& settings);

    void applyBrightness(bool animate);
    void setVel(const VelColors& vel);

    const SettingsNotifier& m_settings;
    bool m_systemDark = false;
    bool m_isDark = true;
    bool m_isRtl = false;
    VelColors m_vel = VelColors::dark();
    VelColors m_from = m_vel;
    VelColors m_to = m_vel;
    QVariantAnimation m_transition;

    const QColor m_accent;
    const QColor m_sky;
    const QColor m_mint;
    const QColor m_violet;
    const QColor m_amber;
    const QColor m_danger;
    const QColor m_ink;
    const QVariantList m_accentGradient;
    const QVariantList m_redGradient;
    const QVariantList m_categoryPalette;
    const QString m_fontFamily;
    const QStringList m_fontFamilies;
    const QStringList m_monoFamilies;
    const int m_transitionMs = kTransitionMs;
};

} // namespace orvane::app
