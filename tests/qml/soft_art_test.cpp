// The drawn art of the shared components: tinted and gradient icons, blurred
// discs and shadow nine-patches.

#include "widgets/ui/art_provider.h"
#include "widgets/ui/backdrop_mesh.h"
#include "widgets/ui/backdrop_picture.h"
#include "widgets/ui/soft_art.h"

#include <QGuiApplication>
#include <QSGGeometry>
#include <QTest>
#include <algorithm>
#include <memory>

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

    void backdropIsAnOpaqueDiagonalGradientUnderItsGlows() {
        const QSizeF item(400, 200);
        const QColor topLeft(0x10, 0x20, 0x30), bottomRight(0x50, 0x60, 0x70);
        const QImage plain = paintBackdrop(QSize(100, 50), item, {topLeft, bottomRight}, {});
        QVERIFY(!plain.hasAlphaChannel());
        auto near = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
                   std::abs(a.blue() - b.blue()) <= 3;
        };
        QVERIFY(near(plain.pixelColor(0, 0), topLeft));
        QVERIFY(near(plain.pixelColor(99, 49), bottomRight));

        // A red glow centred on (300, 50) of the item: pixel (75, 12) of the picture.
        const BackdropGlow glow{QPointF(300, 50), 40, 24, QColor(255, 0, 0, 128)};
        const QImage lit = paintBackdrop(QSize(100, 50), item, {topLeft, bottomRight}, {glow});
        QVERIFY(lit.pixelColor(75, 12).red() > plain.pixelColor(75, 12).red() + 40);
        QCOMPARE(lit.pixelColor(2, 47), plain.pixelColor(2, 47));
    }

    void backdropMeshSpansTheItemInTheSamplesColours_data() {
        QTest::addColumn<QSizeF>("item");
        QTest::newRow("window") << QSizeF(1280, 800);
        QTest::newRow("one pixel") << QSizeF(1, 1);
        QTest::newRow("past 16-bit indices at the usual cell") << QSizeF(16000, 9000);
    }

    void backdropMeshSpansTheItemInTheSamplesColours() {
        QFETCH(QSizeF, item);
        const QSize size = meshSampleSize(item);
        QImage samples(size, QImage::Format_RGB32);
        for (int j = 0; j < size.height(); ++j)
            for (int i = 0; i < size.width(); ++i)
                samples.setPixel(i, j, qRgb(i % 256, j % 256, 7));
        const std::unique_ptr<QSGGeometry> mesh(newBackdropMesh(samples, item));

        const int across = size.width() + 2, down = size.height() + 2;
        QCOMPARE(mesh->vertexCount(), across * down);
        QCOMPARE(mesh->indexCount(), (across - 1) * (down - 1) * 6);
        const quint16* indices = mesh->indexDataAsUShort();
        QVERIFY(std::all_of(indices, indices + mesh->indexCount(),
                            [&](quint16 index) { return index < mesh->vertexCount(); }));

        const QSGGeometry::ColoredPoint2D* vertices = mesh->vertexDataAsColoredPoint2D();
        auto colourOf = [](const QSGGeometry::ColoredPoint2D& v) { return qRgb(v.r, v.g, v.b); };
        const QSGGeometry::ColoredPoint2D& first = vertices[0];
        const QSGGeometry::ColoredPoint2D& last = vertices[mesh->vertexCount() - 1];
        QCOMPARE(QPointF(first.x, first.y), QPointF(0, 0));
        QCOMPARE(QPointF(last.x, last.y), QPointF(item.width(), item.height()));
        QCOMPARE(colourOf(first), samples.pixel(0, 0));
        QCOMPARE(colourOf(last), samples.pixel(size.width() - 1, size.height() - 1));
        // The first inner vertex stands at the centre of the first sample.
        const QSGGeometry::ColoredPoint2D& inner = vertices[across + 1];
        QCOMPARE(inner.x, float(0.5 * item.width() / size.width()));
        QCOMPARE(inner.y, float(0.5 * item.height() / size.height()));
        QCOMPARE(colourOf(inner), samples.pixel(0, 0));
        QVERIFY(std::all_of(vertices, vertices + mesh->vertexCount(),
                            [](const QSGGeometry::ColoredPoint2D& v) { return v.a == 255; }));
    }
};

QTEST_MAIN(SoftArtTest)
#include "soft_art_test.moc"
