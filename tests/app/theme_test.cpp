/*
 * Checks the theme from its raw colours up to the running application: palettes, contrast,
 * blending, control styles, and how the shared Theme follows the settings, the platform palette
 * and the layout direction. The first tests work on plain values. The later ones use the Theme and
 * SettingsNotifier singletons, which live through the whole run, so the order of the slots counts
 * and a test that changes the mode has to leave it as the next one expects.
 */
#include "core/settings/settings_notifier.h"
#include "core/theme/app_fonts.h"
#include "core/theme/contrast.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/theme.h"
#include "core/theme/theme_style.h"
#include "core/theme/vel_colors.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QPalette>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane::app;

namespace {

// Reads a colour by its property name through the meta-object, so tables and loops can name fields
// as text. A misspelt name finds no property and gives an invalid QColor, which then fails the
// comparison.
QColor field(const VelColors& palette, const char* name) {
    const QMetaObject& meta = VelColors::staticMetaObject;
    return meta.property(meta.indexOfProperty(name)).readOnGadget(&palette).value<QColor>();
}

} // namespace

class ThemeTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void palettesHoldTheListedColours_data();
    void palettesHoldTheListedColours();
    void textIsReadableOnEveryGround();
    void colouredLabelsAreReadable();
    void lerpMovesEveryFieldLinearly();
    void lerpWithoutAnotherPaletteIsItself();
    void controlStylingFollowsThePalette();
    void categoryColoursCycle();
    // Has to stay ahead of the tests that set a mode: it expects a store and singletons that
    // nobody has changed yet.
    void firstRunIsDark();
    void modeChangeAnimatesThePalette();
    void systemModeFollowsThePlatformPalette();
    void directionFollowsTheApplication();
    void bundledFontBecomesTheDefault();

  private:
    QTemporaryDir m_config;
};

// Runs once before the first test. The store has to be redirected before anything creates the
// settings singleton, or that would open the user's own preferences.
void ThemeTest::initTestCase() {
    QVERIFY(m_config.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
}

void ThemeTest::palettesHoldTheListedColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("dark");
    QTest::addColumn<QRgb>("light");
    // Colours are written as 0xAARRGGBB with the alpha first: cardFill's 0x0F is 15 of 255, about
    // 6 %, and its 0xB3 is 179, about 70 %.
    QTest::newRow("background") << "background" << 0xFF070D17u << 0xFFF3F6FAu;
    QTest::newRow("background2") << "background2" << 0xFF0B1424u << 0xFFE9EFF6u;
    QTest::newRow("cardFill") << "cardFill" << 0x0FFFFFFFu << 0xB3FFFFFFu;
    QTest::newRow("surface") << "surface" << 0xFF111B2Cu << 0xFFFFFFFFu;
    QTest::newRow("border") << "border" << 0x14FFFFFFu << 0x14000000u;
    QTest::newRow("textPrimary") << "textPrimary" << 0xFFF2F6FAu << 0xFF0B1424u;
    QTest::newRow("textSecondary") << "textSecondary" << 0xFF9AA8BDu << 0xFF3E4C61u;
    QTest::newRow("textFaint") << "textFaint" << 0xFF7C8BA2u << 0xFF5C6C84u;
    QTest::newRow("sidebar") << "sidebar" << 0xFF080F1Bu << 0xFFFFFFFFu;
}

void ThemeTest::palettesHoldTheListedColours() {
    QFETCH(QString, name);
    QFETCH(QRgb, dark);
    QFETCH(QRgb, light);
    const QByteArray property = name.toLatin1();
    QCOMPARE(field(VelColors::dark(), property.constData()).rgba(), dark);
    QCOMPARE(field(VelColors::light(), property.constData()).rgba(), light);
}

// Body text at 4.5:1 at least on every ground it is drawn on: the window's
// two backgrounds, the dialogs' surface and a card over either background.
void ThemeTest::textIsReadableOnEveryGround() {
    for (const VelColors& palette : {VelColors::dark(), VelColors::light()}) {
        // The card's fill is translucent, so its contrast can be measured only after it is laid
        // over the background behind it.
        const QList<QColor> grounds = {palette.background, palette.background2, palette.surface,
                                       contrast::composite(palette.cardFill, palette.background),
                                       contrast::composite(palette.cardFill, palette.background2)};
        for (const char* text : {"textPrimary", "textSecondary", "textFaint"})
            for (const QColor& ground : grounds)
                QVERIFY2(contrast::ratio(field(palette, text), ground) >= contrast::kBodyText,
                         qPrintable(QStringLiteral("%1 on %2: %3:1")
                                        .arg(QString::fromLatin1(text), ground.name())
                                        .arg(contrast::ratio(field(palette, text), ground))));
    }
}

// Labels drawn in a colour of their own reach 3:1: a selected chip's label on
// its tint, and a treemap tile's label on the tile, in every palette colour.
void ThemeTest::colouredLabelsAreReadable() {
    for (const VelColors& palette : {VelColors::dark(), VelColors::light()}) {
        for (const QRgb rgb : fixed::categoryPalette) {
            // The chip's tint is the colour itself at 18 % over the background. A label in that
            // same colour may be too close to it, which is why readableOn is asked for a readable
            // one.
            const QColor tint =
                contrast::composite(fixed::withAlpha(rgb, 0.18), palette.background);
            const QColor label = contrast::readableOn(fixed::color(rgb), tint, contrast::kLabel);
            QVERIFY(contrast::ratio(label, tint) >= contrast::kLabel);
            // The label may become lighter or darker, but it must keep its hue, so that it still
            // matches its category.
            QCOMPARE(label.hslHue(), fixed::color(rgb).hslHue());
            // The tiles are checked at a weaker and a stronger alpha, as the background shows
            // through each by a different amount.
            for (const double alpha : {0.78, 0.95}) {
                const QColor tile =
                    contrast::composite(fixed::withAlpha(rgb, alpha), palette.background);
                QVERIFY2(contrast::ratio(contrast::inkOrWhiteOn(tile), tile) >= contrast::kLabel,
                         qPrintable(tile.name()));
            }
        }
    }
}

void ThemeTest::lerpMovesEveryFieldLinearly() {
    const VelColors dark = VelColors::dark();
    const VelColors light = VelColors::light();
    // Both ends must be exact, with no rounding error, because a finished transition is compared
    // with the target palette.
    QCOMPARE(dark.lerp(light, 0.0), dark);
    QCOMPARE(dark.lerp(light, 1.0), light);

    // Halfway, each channel is the mean of both palettes: red of the background goes from 7 and
    // 243 to 125, green from 13 and 246 to 129.5, so 130. The alpha of cardFill goes from 15 and
    // 179 to 97.
    const VelColors half = dark.lerp(light, 0.5);
    // #070D17 to #F3F6FA; halves round up.
    QCOMPARE(half.background, QColor(125, 130, 137));
    // White at 6 % to white at 70 %: only alpha moves.
    QCOMPARE(half.cardFill, QColor(255, 255, 255, 97));
    // White at 8 % to black at 8 %: only the colour moves.
    QCOMPARE(half.border, QColor(128, 128, 128, 20));
    // Red (242 + 11) / 2 is 126.5 and rounds to 127; green is 133 and blue 143 without rounding.
    QCOMPARE(half.textPrimary, QColor(127, 133, 143));
}

void ThemeTest::lerpWithoutAnotherPaletteIsItself() {
    // The other palette is optional; without one the position is ignored, even at 0.5.
    QCOMPARE(VelColors::dark().lerp(std::nullopt, 0.5), VelColors::dark());
}

void ThemeTest::controlStylingFollowsThePalette() {
    const VelColors light = VelColors::light();
    const ThemeStyle style = ThemeStyle::build(light, false);
    QCOMPARE(style.tooltipFill, light.surface);
    QCOMPARE(style.dialogContent, light.textSecondary);
    QCOMPARE(style.checkBoxOn.rgba(), fixed::accent);
    QCOMPARE(style.checkMark.rgba(), fixed::ink);
    QCOMPARE(style.checkBoxBorder, light.textFaint);
    QCOMPARE(style.switchThumbOn.rgba(), fixed::ink);
    QCOMPARE(style.switchThumbOff, light.textSecondary);
    QCOMPARE(style.switchTrackOff, light.border);
    QCOMPARE(style.sliderThumb.rgba(), fixed::mint);
    // 0.15 * 255 is 38.25, so 38.
    QCOMPARE(style.sliderOverlay.alpha(), 38); // accent at 15 %
    // rgb() leaves the alpha out, so this compares the colour alone; the alpha of 127.5, rounded
    // to 128, is checked on its own below.
    QCOMPARE(style.scrollBarThumb.rgb(), light.textFaint.rgb());
    QCOMPARE(style.scrollBarThumb.alpha(), 128); // textFaint at 50 %
    QCOMPARE(style.sidebarOpacity, 0.85);
    QCOMPARE(ThemeStyle::build(VelColors::dark(), true).sidebarOpacity, 0.72);
}

void ThemeTest::categoryColoursCycle() {
    const Theme& theme = *Theme::instance();
    QCOMPARE(theme.categoryColor(0).rgba(), 0xFF19D3A2u);
    QCOMPARE(theme.categoryColor(13).rgba(), 0xFFC084FCu);
    QCOMPARE(theme.categoryColor(15).rgba(), 0xFF0EA5E9u);
}

void ThemeTest::firstRunIsDark() {
    const Theme& theme = *Theme::instance();
    QCOMPARE(SettingsNotifier::instance().themeMode(), ThemeMode::Dark);
    QVERIFY(theme.isDark());
    QCOMPARE(theme.vel(), VelColors::dark()); // at once: no transition at start
}

void ThemeTest::modeChangeAnimatesThePalette() {
    const Theme& theme = *Theme::instance();
    SettingsNotifier& settings = SettingsNotifier::instance();
    // Sets the starting point itself and waits until the palette has arrived, so a transition
    // still running from an earlier test cannot disturb the count below.
    settings.setThemeMode(ThemeMode::Dark);
    QTRY_COMPARE(theme.vel(), VelColors::dark());

    // Created only after the palette has settled, so it counts the steps towards Light alone.
    QSignalSpy paletteSteps(&theme, &Theme::velChanged);
    settings.setThemeMode(ThemeMode::Light);
    // Two speeds: isDark() changes together with the mode, while vel() moves later, on the event
    // loop. That is why the final palette needs QTRY_COMPARE, which keeps the loop running until
    // it matches.
    QVERIFY(!theme.isDark());
    QCOMPARE(theme.vel(), VelColors::dark()); // the move starts from where it was
    QTRY_COMPARE(theme.vel(), VelColors::light());
    QVERIFY(paletteSteps.count() > 1); // passed through in-between palettes

    // The way back is checked too, and it leaves the singletons in the default mode for the next
    // test.
    settings.setThemeMode(ThemeMode::Dark);
    QVERIFY(theme.isDark());
    QTRY_COMPARE(theme.vel(), VelColors::dark());
}

void ThemeTest::systemModeFollowsThePlatformPalette() {
    const Theme& theme = *Theme::instance();
    SettingsNotifier& settings = SettingsNotifier::instance();
    // Kept so that the application's palette can be put back at the end.
    const QPalette platform = QGuiApplication::palette();
    QPalette dark = platform;
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    QPalette light = platform;
    light.setColor(QPalette::Window, Qt::white);
    light.setColor(QPalette::WindowText, Qt::black);

    // The platform is made light before the mode becomes System, so the switch itself must read
    // the current palette; the change to dark further down must be noticed while the mode is
    // already on.
    QGuiApplication::setPalette(light);
    settings.setThemeMode(ThemeMode::System);
    QVERIFY(!theme.isDark());
    QGuiApplication::setPalette(dark);
    QVERIFY(theme.isDark());
    QTRY_COMPARE(theme.vel(), VelColors::dark());

    // The platform palette is still the dark one here, so only the chosen mode can make isDark()
    // false.
    settings.setThemeMode(ThemeMode::Light); // a chosen mode ignores the platform
    QVERIFY(!theme.isDark());
    // Restored while a fixed mode is chosen, then the default mode is set again for the tests that
    // follow.
    QGuiApplication::setPalette(platform);
    settings.setThemeMode(ThemeMode::Dark);
}

void ThemeTest::directionFollowsTheApplication() {
    Theme& theme = *Theme::instance();
    // Both calls below must be real changes to give two signals, so the application has to start
    // left to right; the last call leaves it that way.
    QSignalSpy changed(&theme, &Theme::isRtlChanged);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QVERIFY(theme.isRtl());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(!theme.isRtl());
    QCOMPARE(changed.count(), 2);
}

void ThemeTest::bundledFontBecomesTheDefault() {
    // Has to come first: it registers the bundled font and makes it the application's default,
    // which the next line reads.
    QVERIFY(loadAppFonts());
    const QFont font = QGuiApplication::font();
    QCOMPARE(font.families(),
             QStringList({"Vazirmatn", "SF Pro Text", "Segoe UI", "Tahoma", "Arial"}));
    // families() only lists what is asked for, in order of preference, while QFontInfo names the
    // font really in use. A bundled font that failed to load would show here as one of the others.
    QCOMPARE(QFontInfo(font).family(), "Vazirmatn");
    QFont heavy = font;
    heavy.setWeight(QFont::ExtraBold);
    // The matched font must offer the extra bold weight itself, not a nearby one.
    QCOMPARE(QFontInfo(heavy).weight(), int(QFont::ExtraBold));
}

// Palettes and fonts need a GUI application, so the guiless main of the other tests would not do
// here.
QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
