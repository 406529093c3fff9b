// The drawn art of the shared components: tinted and gradient icons, blurred
// discs and shadow nine-patches.

#include "widgets/ui/art_provider.h"
#include "widgets/ui/soft_art.h"

#include <QGuiApplication>
#include <QTest>

using namespace orvane::app::ui;

class SoftArtTest : public QObject {
    Q_OBJECT

  private slots:
    void iconIsTintedWithTheGivenColour() {
        const QImage icon = renderIcon(QStringLiteral("folder"), QSize(24, 24), {QColor(0xFFB454)});
        QVERIFY(!icon.isNull());
        int opaque = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QColor pixel = icon.pixelColor(x, y);
                if (pixel.alpha() < 255) continue;
                ++opaque;
                QCOMPARE(pixel.rgb(), QColor(0xFFB454).rgb());
            }
        }
        QVERIFY(opaque > 100);
    }

    void gradientIconRunsFromFirstToLastColour() {
        const QImage icon = renderIcon(QStringLiteral("crop_square"), QSize(48, 48),
                                       {QColor(Qt::red), QColor(Qt::blue)});
        // The square's outline, on its left and on its right side.
        const QColor left = icon.pixelColor(10, 24), right = icon.pixelColor(38, 24);
        QCOMPARE(left.alpha(), 255);
        QCOMPARE(right.alpha(), 255);
        QVERIFY(left.red() > left.blue());
        QVERIFY(right.blue() > right.red());
    }

    void unknownIconIsNull() {
        QVERIFY(
            renderIcon(QStringLiteral("no_such_icon"), QSize(20, 20), {QColor(Qt::red)}).isNull());
    }

    void blurredDiscFadesOutwardAndIsSymmetric() {
        const QImage disc = blurredDisc(10, 6, QColor(Qt::white));
        const int c = disc.width() / 2;
        QCOMPARE(disc.width(), disc.height());
        QVERIFY(disc.pixelColor(c, c).alpha() > disc.pixelColor(c + 12, c).alpha());
        QVERIFY(disc.pixelColor(c + 12, c).alpha() > disc.pixelColor(disc.width() - 1, c).alpha());
        QCOMPARE(disc.pixelColor(c - 8, c).alpha(), disc.pixelColor(c, c - 8).alpha());
    }

    void shadowPatchHasAFlatCentreToStretch() {
        const double radius = 20, sigma = 12;
        const QImage patch = shadowPatch(radius, sigma, QColor(Qt::black));
        const int border = shadowPatchBorder(radius, sigma);
        QCOMPARE(patch.width(), 2 * border + 1);
        // Along the stretched middle row and column the shadow must not change.
        for (int i = border - 2; i <= border + 2; ++i) {
            QCOMPARE(patch.pixelColor(i, 3).alpha(), patch.pixelColor(border, 3).alpha());
            QCOMPARE(patch.pixelColor(3, i).alpha(), patch.pixelColor(3, border).alpha());
        }
        QCOMPARE(patch.pixelColor(border, border).alpha(), 255);
        QCOMPARE(patch.pixelColor(0, 0).alpha(), 0);
    }

    void smallBoxesGetTheirOwnShadow() {
        QVERIFY(!fitsShadowPatch(QSizeF(120, 42), 21, sigmaForBlurRadius(28)));
        QVERIFY(fitsShadowPatch(QSizeF(600, 300), 22, sigmaForBlurRadius(40)));
        const QImage shadow = boxShadow(QSizeF(120, 42), 21, 9, QColor(Qt::black));
        QVERIFY(!shadow.isNull());
        QVERIFY(shadow.width() > shadow.height());
    }
};

QTEST_MAIN(SoftArtTest)
#include "soft_art_test.moc"
