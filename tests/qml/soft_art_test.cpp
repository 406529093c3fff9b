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
    // Compares the exact colour at fully opaque pixels. Those with partial alpha are passed over,
    // since rounding in the blend can shift their colour by a little.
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
        // Without this count an empty picture would pass, as the loop would compare nothing. More
        // than 100 of the 24 x 24 = 576 pixels must be opaque.
        QVERIFY(opaque > 100);
    }

    // Checks which colour dominates at two points, not exact values, as neither point lies at an
    // end of the gradient. Columns 10 and 38 are both 14 pixels from the middle of the 48-pixel
    // picture.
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

    // A name without an icon gives a null image, which callers can test for, and not a blank
    // picture of the asked size.
    void unknownIconIsNull() {
        QVERIFY(
            renderIcon(QStringLiteral("no_such_icon"), QSize(20, 20), {QColor(Qt::red)}).isNull());
    }

    void blurredDiscFadesOutwardAndIsSymmetric() {
        const QImage disc = blurredDisc(10, 6, QColor(Qt::white));
        // Samples are taken relative to the middle pixel: alpha must fall strictly from the centre
        // to 12 pixels out, and again to the last column. The points 8 to the left and 8 above
        // must agree exactly.
        const int c = disc.width() / 2;
        QCOMPARE(disc.width(), disc.height());
        QVERIFY(disc.pixelColor(c, c).alpha() > disc.pixelColor(c + 12, c).alpha());
        QVERIFY(disc.pixelColor(c + 12, c).alpha() > disc.pixelColor(disc.width() - 1, c).alpha());
        QCOMPARE(disc.pixelColor(c - 8, c).alpha(), disc.pixelColor(c, c - 8).alpha());
    }

    // A nine-patch keeps its corners and stretches its middle, so the shadow has to be constant
    // across the middle. Otherwise stretching would smear a slope over the whole side.
    void shadowPatchHasAFlatCentreToStretch() {
        const double radius = 20, sigma = 12;
        const QImage patch = shadowPatch(radius, sigma, QColor(Qt::black));
        const int border = shadowPatchBorder(radius, sigma);
        // One border on either side and a single pixel between them to stretch.
        QCOMPARE(patch.width(), 2 * border + 1);
        // Along the stretched middle row and column the shadow must not change.
        for (int i = border - 2; i <= border + 2; ++i) {
            // Row 3 and column 3 lie near the outer edge, where the shadow is still fading. Five
            // neighbouring pixels around the middle must have equal alpha there.
            QCOMPARE(patch.pixelColor(i, 3).alpha(), patch.pixelColor(border, 3).alpha());
            QCOMPARE(patch.pixelColor(3, i).alpha(), patch.pixelColor(3, border).alpha());
        }
        // The centre is at full strength and the corner has faded to nothing, so the shadow is not
        // cut off at the picture's edge.
        QCOMPARE(patch.pixelColor(border, border).alpha(), 255);
        QCOMPARE(patch.pixelColor(0, 0).alpha(), 0);
    }

    // A 120 x 42 box with radius 21 has no straight part on its short sides, as 42 - 2 * 21 = 0,
    // so a patch has nothing to stretch there. At 600 x 300 with radius 22 the short sides keep
    // 300 - 44 = 256 straight pixels, enough for the patch.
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
        // Maps item coordinates to picture pixels: 400 x 200 becomes the 100 x 50 picture asked
        // for below.
        const QTransform quarter = QTransform::fromScale(0.25, 0.25);
        const QImage plain =
            paintBackdrop(QSize(100, 50), quarter, item, {topLeft, bottomRight}, {});
        QVERIFY(!plain.hasAlphaChannel());
        // A few levels of slack per channel: the corner pixels are sampled at their centres, half
        // a pixel inside the gradient's ends, and the result is rounded.
        auto near = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
                   std::abs(a.blue() - b.blue()) <= 3;
        };
        QVERIFY(near(plain.pixelColor(0, 0), topLeft));
        QVERIFY(near(plain.pixelColor(99, 49), bottomRight));

        // A red glow centred on (300, 50) of the item: pixel (75, 12) of the picture.
        const BackdropGlow glow{QPointF(300, 50), 40, 24, QColor(255, 0, 0, 128)};
        const QImage lit =
            paintBackdrop(QSize(100, 50), quarter, item, {topLeft, bottomRight}, {glow});
        QVERIFY(lit.pixelColor(75, 12).red() > plain.pixelColor(75, 12).red() + 40);
        // Pixel (2, 47) is about (10, 190) in the item, some 320 units from the glow's centre. The
        // colours must be identical there, so a glow may not tint the picture beyond its reach.
        QCOMPARE(lit.pixelColor(2, 47), plain.pixelColor(2, 47));
    }

    // The window's own backdrop, drawn as vertex colours a mesh cell apart,
    // strays from the full picture by no more than a level or two anywhere.
    void backdropMeshMatchesTheFullPicture() {
        const QSizeF item(1280, 800);
        const QList<QColor> colors{QColor(0x07, 0x0d, 0x17), QColor(0x0b, 0x16, 0x26)};
        const QList<BackdropGlow> glows{
            {QPointF(1000, 96), 220, 132, QColor(0x19, 0xd3, 0xa2, 36)},
            {QPointF(448, 760), 260, 156, QColor(0x38, 0xbd, 0xf8, 28)},
            {QPointF(1216, 600), 180, 108, QColor(0x8b, 0x5c, 0xf6, 20)}};
        const QImage full = paintBackdrop(item.toSize(), QTransform(), item, colors, glows);
        // The grid is a small picture of the same backdrop with one pixel for each mesh vertex.
        // Painting it with the same function keeps the two comparable.
        const QSize gridSize = meshGridSize(item);
        const QImage grid =
            paintBackdrop(gridSize, meshGridTransform(gridSize, item), item, colors, glows);
        // The caller owns the geometry that newBackdropMesh returns.
        const std::unique_ptr<QSGGeometry> mesh(newBackdropMesh(grid, item));

        // Fill each triangle as a rasteriser would (barycentric, at pixel
        // centres) and keep the largest difference from the full picture.
        const QSGGeometry::ColoredPoint2D* v = mesh->vertexDataAsColoredPoint2D();
        const quint16* index = mesh->indexDataAsUShort();
        int worst = 0;
        // The indices are read as separate triangles, three at a time.
        for (int t = 0; t < mesh->indexCount(); t += 3) {
            const auto &a = v[index[t]], &b = v[index[t + 1]], &c = v[index[t + 2]];
            // Twice the triangle's area, with a sign that depends on the winding. Dividing by it
            // makes the weights positive inside for either winding. At corner a, for example, the
            // numerator of wa equals area, so wa is 1 and the other two are 0.
            const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
            const int x0 = int(std::min({a.x, b.x, c.x})), x1 = int(std::max({a.x, b.x, c.x}));
            const int y0 = int(std::min({a.y, b.y, c.y})), y1 = int(std::max({a.y, b.y, c.y}));
            for (int y = y0; y < std::min(y1, full.height()); ++y) {
                for (int x = x0; x < std::min(x1, full.width()); ++x) {
                    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                    const float wa = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
                    const float wb = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
                    const float wc = 1 - wa - wb;
                    // The pixel centre is outside the triangle. A centre on a shared edge is
                    // compared twice, which does not matter as only the maximum is kept.
                    if (wa < 0 || wb < 0 || wc < 0) continue;
                    const QRgb want = full.pixel(x, y);
                    // Rounds the interpolated channel to a whole level before comparing, since the
                    // full picture holds whole levels too.
                    auto channel = [&](uchar ca, uchar cb, uchar cc, int expected) {
                        return std::abs(int(std::lround(wa * ca + wb * cb + wc * cc)) - expected);
                    };
                    worst = std::max({worst, channel(a.r, b.r, c.r, qRed(want)),
                                      channel(a.g, b.g, c.g, qGreen(want)),
                                      channel(a.b, b.b, c.b, qBlue(want))});
                }
            }
        }
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("off by %1 levels").arg(worst)));
    }

    // The extremes of the grid size. A 16-bit index reaches 65535, so a mesh may have at most
    // 65536 vertices: at 40000 x 30000 square cells would have to be about 135 units wide or more.
    void backdropMeshSpansTheItemInTheGridsColours_data() {
        QTest::addColumn<QSizeF>("item");
        QTest::newRow("window") << QSizeF(1280, 800);
        QTest::newRow("one pixel") << QSizeF(1, 1);
        QTest::newRow("past 16-bit indices at the usual cell") << QSizeF(40000, 30000);
    }

    void backdropMeshSpansTheItemInTheGridsColours() {
        QFETCH(QSizeF, item);
        const QSize size = meshGridSize(item);
        // Fewer than two vertices along a side would leave no cell, and so no triangle.
        QVERIFY(size.width() >= 2 && size.height() >= 2);
        const QTransform toGrid = meshGridTransform(size, item);
        // The item's corners must fall on the centres of the grid's corner pixels, because a
        // pixel's colour is taken at its centre and its vertex sits on the corner itself. For a 2
        // x 2 grid over a 1 x 1 item, (1, 1) maps to (1.5, 1.5).
        QCOMPARE(toGrid.map(QPointF(0, 0)), QPointF(0.5, 0.5));
        QCOMPARE(toGrid.map(QPointF(item.width(), item.height())),
                 QPointF(size.width() - 0.5, size.height() - 0.5));

        QImage grid(size, QImage::Format_RGB32);
        // Red holds the column and green the row, modulo 256, so a vertex's colour tells which
        // pixel it was taken from.
        for (int j = 0; j < size.height(); ++j)
            for (int i = 0; i < size.width(); ++i)
                grid.setPixel(i, j, qRgb(i % 256, j % 256, 7));
        const std::unique_ptr<QSGGeometry> mesh(newBackdropMesh(grid, item));
        QCOMPARE(mesh->vertexCount(), size.width() * size.height());
        // Two triangles, six indices, for each cell between four neighbouring vertices: a 2 x 2
        // grid has 4 vertices and 6 indices.
        QCOMPARE(mesh->indexCount(), (size.width() - 1) * (size.height() - 1) * 6);
        const quint16* indices = mesh->indexDataAsUShort();
        QVERIFY(std::all_of(indices, indices + mesh->indexCount(),
                            [&](quint16 index) { return index < mesh->vertexCount(); }));

        const QSGGeometry::ColoredPoint2D* vertices = mesh->vertexDataAsColoredPoint2D();
        auto colourOf = [](const QSGGeometry::ColoredPoint2D& v) { return qRgb(v.r, v.g, v.b); };
        const QSGGeometry::ColoredPoint2D& first = vertices[0];
        // The first and last vertices must be opposite corners of both the item and the grid,
        // which catches a mesh that is flipped or stops short of the far edge.
        const QSGGeometry::ColoredPoint2D& last = vertices[mesh->vertexCount() - 1];
        QCOMPARE(QPointF(first.x, first.y), QPointF(0, 0));
        QCOMPARE(QPointF(last.x, last.y), QPointF(item.width(), item.height()));
        QCOMPARE(colourOf(first), grid.pixel(0, 0));
        QCOMPARE(colourOf(last), grid.pixel(size.width() - 1, size.height() - 1));
        // At alpha 255 premultiplied and plain colours are the same, so the grid's values can be
        // compared as they are.
        QVERIFY(std::all_of(vertices, vertices + mesh->vertexCount(),
                            [](const QSGGeometry::ColoredPoint2D& v) { return v.a == 255; }));
    }
};

QTEST_MAIN(SoftArtTest)
#include "soft_art_test.moc"
