/*
 * Holds the live palette and decides between dark and light from the themeMode setting and the
 * platform palette. Setting changes and palette events both end in applyBrightness(), which picks
 * a target and either jumps to it or starts the transition. Each animation tick then passes an
 * interpolated palette to setVel(), whose velChanged signal refreshes both `vel` and `style` in
 * QML.
 */
#include "theme.h"

#include "app_fonts.h"
#include "contrast.h"
#include "core/providers/app_lifetime.h"
#include "core/settings/settings_notifier.h"
#include "fixed_colors.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace orvane::app {

namespace {

template <std::size_t N> QVariantList colorList(const std::array<QRgb, N>& values) {
    QVariantList list;
    for (QRgb value : values)
        list.append(fixed::color(value));
    return list;
}

// Qt 6.4 has no colour-scheme hint; a platform in dark mode hands out a palette
// whose text is lighter than its window.
bool platformPaletteIsDark() {
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::WindowText).lightness() >
           palette.color(QPalette::Window).lightness();
}

} // namespace

Theme::Theme(const SettingsNotifier& settings)
    : m_settings(settings), m_accent(fixed::color(fixed::accent)), m_sky(fixed::color(fixed::sky)),
      m_mint(fixed::color(fixed::mint)), m_violet(fixed::color(fixed::violet)),
      m_amber(fixed::color(fixed::amber)), m_danger(fixed::color(fixed::danger)),
      m_ink(fixed::color(fixed::ink)), m_accentGradient(colorList(fixed::accentGradient)),
      m_redGradient(colorList(fixed::redGradient)),
      m_categoryPalette(colorList(fixed::categoryPalette)),
      m_fontFamily(appFontFamilies().constFirst()), m_fontFamilies(appFontFamilies()),
      m_monoFamilies(monospaceFamilies()) {
    // This has to precede applyBrightness(), which reads the flag in System mode.
    m_systemDark = platformPaletteIsDark();
    m_isRtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    // The palette members start out dark, so a light start is applied at once here instead of
    // fading in from dark.
    applyBrightness(false);

    m_transition.setStartValue(0.0);
    m_transition.setEndValue(1.0);
    m_transition.setDuration(kTransitionMs);
    connect(&m_transition, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& t) { setVel(m_from.lerp(m_to, t.toDouble())); });

    connect(&settings, &SettingsNotifier::themeModeChanged, this,
            [this] { applyBrightness(true); });
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::layoutDirectionChanged, this,
            [this](Qt::LayoutDirection direction) {
                const bool rtl = direction == Qt::RightToLeft;
                if (rtl == m_isRtl) return;
                m_isRtl = rtl;
                emit isRtlChanged();
            });
}

Theme* Theme::instance() {
    static Theme* const theme = keepForRun(new Theme(SettingsNotifier::instance()));
    return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*) {
    return instance();
}

QColor Theme::readableOn(const QColor& text, const QColor& background) const {
    // The ratio needs an opaque background, so a translucent tint is first flattened onto the
    // palette's current background, which is an interpolated one during a transition.
    return contrast::readableOn(text, contrast::composite(background, m_vel.background),
                                contrast::kLabel);
}

// In C++ the remainder takes the sign of the dividend, hence the second step: index -1 gives -1,
// then 13, the last entry, and index 14 gives 0.
QColor Theme::categoryColor(int index) const {
    const int size = static_cast<int>(fixed::categoryPalette.size());
    return fixed::color(
        fixed::categoryPalette[static_cast<std::size_t>((index % size + size) % size)]);
}

bool Theme::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        // The flag is refreshed in every mode, so a later switch to System finds it current.
        m_systemDark = platformPaletteIsDark();
        applyBrightness(true);
    }
    return QObject::eventFilter(watched, event);
}

void Theme::applyBrightness(bool animate) {
    const ThemeMode::Value mode = m_settings.themeMode();
    const bool dark = mode == ThemeMode::Dark || (mode == ThemeMode::System && m_systemDark);
    const VelColors target = VelColors::forBrightness(dark);
    if (dark != m_isDark) {
        m_isDark = dark;
        emit isDarkChanged();
    }
    // An animated call leaves a transition alone that is already heading for this target. An
    // immediate call returns only if the palette has arrived, as it must otherwise cut the
    // transition short.
    if (target == m_to && (animate || m_vel == target)) return;
    m_transition.stop();
    // Starting from the palette on show, not from a full dark or light one, keeps a reversal
    // halfway through from jumping.
    m_from = m_vel;
    m_to = target;
    if (animate)
        m_transition.start();
    else
        setVel(target);
}

void Theme::setVel(const VelColors& vel) {
    if (vel == m_vel) return;
    m_vel = vel;
    emit velChanged();
}

} // namespace orvane::app
