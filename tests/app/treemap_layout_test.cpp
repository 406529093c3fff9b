/*
 * Checks how a list of sizes is turned into the coloured rectangles of a treemap. Fixed cases
 * compare placement and order with rectangles worked out by hand, and others look at the colours
 * and at the aspect ratio that decides how rows are formed. A randomised test then holds many
 * layouts to the general rule that tiles stay inside, do not overlap and fill the area. A tile
 * refers to its source by index, so the tests can follow items through the sorting.
 */
#include "core/theme/fixed_colors.h"
#include "treemap_layout.h"

#include <QRandomGenerator>
#include <QTest>

using namespace orvane::app;
using namespace orvane::app::disk;

// Registers the vector with Qt's meta-type system so that a test data column can carry it.
Q_DECLARE_METATYPE(std::vector<orvane::app::disk::TreemapItem>)

namespace {

// The second field marks the collective "other" entry, which is coloured differently. These items
// are all ordinary ones.
std::vector<TreemapItem> sized(std::initializer_list<qint64> sizes) {
    std::vector<TreemapItem> items;
    for (qint64 size : sizes)
        items.push_back({size, false});
    return items;
}

// Compares the four edges with a small tolerance, since expected values such as 1200/7 have no
// exact binary form.
bool near(const QRectF& a, const QRectF& b) {
    constexpr double tolerance = 0.05;
    return std::abs(a.left() - b.left()) < tolerance && std::abs(a.top() - b.top()) < tolerance &&
           std::abs(a.right() - b.right()) < tolerance &&
           std::abs(a.bottom() - b.bottom()) < tolerance;
}

QString described(const QRectF& r) {
    return QStringLiteral("(%1, %2, %3, %4)")
        .arg(r.left())
        .arg(r.top())
        .arg(r.right())
        .arg(r.bottom());
}

double overlap(const QRectF& a, const QRectF& b) {
    const QRectF both = a.intersected(b);
    // Tiles that merely share an edge intersect in a rectangle of zero width or height. That is
    // not valid, so it counts as no overlap.
    return both.isValid() ? both.width() * both.height() : 0;
}

} // namespace

class TreemapLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void tilesFallWhereExpected_data();
    void tilesFallWhereExpected();
    void zeroSizesGetNoTile();
    void otherNodeKeepsItsColourAndThePaletteRunsOn();
    void paletteCyclesAfterFourteen();
    void worstPrefersSquareRows();
    void randomSizesCoverTheAreaWithoutOverlap();
};

// Rectangles as left, top, right, bottom, in placement order.
void TreemapLayoutTest::tilesFallWhereExpected_data() {
    QTest::addColumn<std::vector<TreemapItem>>("items");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<QList<int>>("placedItems");
    QTest::addColumn<QList<QRectF>>("rects");

    // The sizes add up to 24 on 240000 square pixels, so one unit is 10000. The two sixes need
    // 120000 / 400 = 300 across, which leaves a 300 x 400 rest. There 4 + 3 take 70000 / 300 =
    // 233.3 down, and the 4 is 40000 / 233.3 = 1200/7 wide. The last 2, 2 and 1 share the
    // remaining height of 166.7, with widths 120, 120 and 60.
    const double strip = 700.0 / 3.0; // 4 + 3 of 24 in 600 x 400, across 300
    QTest::newRow("two sixes, then a strip, then single rows")
        << sized({6, 6, 4, 3, 2, 2, 1}) << QSizeF(600, 400) << QList<int>{0, 1, 2, 3, 4, 5, 6}
        << QList<QRectF>{QRectF(QPointF(0, 0), QPointF(300, 200)),
                         QRectF(QPointF(0, 200), QPointF(300, 400)),
                         QRectF(QPointF(300, 0), QPointF(300 + 1200.0 / 7.0, strip)),
                         QRectF(QPointF(300 + 1200.0 / 7.0, 0), QPointF(600, strip)),
                         QRectF(QPointF(300, strip), QPointF(420, 400)),
                         QRectF(QPointF(420, strip), QPointF(540, 400)),
                         QRectF(QPointF(540, strip), QPointF(600, 400))};
    QTest::newRow("a single child fills the map")
        << sized({42}) << QSizeF(320, 180) << QList<int>{0}
        << QList<QRectF>{QRectF(0, 0, 320, 180)};
    // The expected items are indices into the input. Size 3 stands at index 1, comes first and
    // gets three quarters of the 400 width.
    QTest::newRow("sorted largest first, whatever the order given")
        << sized({1, 3}) << QSizeF(400, 100) << QList<int>{1, 0}
        << QList<QRectF>{QRectF(0, 0, 300, 100), QRectF(300, 0, 100, 100)};
    // Equal sizes keep their input order, so item 0 lies above item 1.
    QTest::newRow("taller than wide: rows become strips along the top")
        << sized({1, 1}) << QSizeF(100, 400) << QList<int>{0, 1}
        << QList<QRectF>{QRectF(0, 0, 100, 200), QRectF(0, 200, 100, 200)};
    QTest::newRow("all sizes zero: no tiles")
        << sized({0, 0, 0}) << QSizeF(600, 400) << QList<int>{} << QList<QRectF>{};
    QTest::newRow("no children: no tiles")
        << sized({}) << QSizeF(600, 400) << QList<int>{} << QList<QRectF>{};
}

void TreemapLayoutTest::tilesFallWhereExpected() {
    QFETCH(std::vector<TreemapItem>, items);
    QFETCH(QSizeF, area);
    QFETCH(QList<int>, placedItems);
    QFETCH(QList<QRectF>, rects);

    const std::vector<TreemapTile> tiles = layoutTreemap(items, area);
    // Comparing the counts first keeps the indexing below in range, because a failed QCOMPARE
    // returns.
    QCOMPARE(qsizetype(tiles.size()), rects.size());
    for (qsizetype i = 0; i < rects.size(); ++i) {
        const TreemapTile& tile = tiles[size_t(i)];
        QCOMPARE(tile.item, placedItems[i]);
        QVERIFY2(near(tile.rect, rects[i]),
                 qPrintable(QStringLiteral("tile %1 is %2, expected %3")
                                .arg(i)
                                .arg(described(tile.rect), described(rects[i]))));
    }
}

void TreemapLayoutTest::zeroSizesGetNoTile() {
    // The two fives get 100 x 100 each, side by side, so their widths add up to the full 200.
    // Their items must still be 1 and 3: dropping the zeros may not renumber what is left.
    const std::vector<TreemapTile> tiles = layoutTreemap(sized({0, 5, 0, 5}), QSizeF(200, 100));
    QCOMPARE(tiles.size(), size_t(2));
    QCOMPARE(tiles[0].rect.width() + tiles[1].rect.width(), 200.0);
    for (const TreemapTile& tile : tiles)
        QVERIFY(tile.item == 1 || tile.item == 3);
}

void TreemapLayoutTest::otherNodeKeepsItsColourAndThePaletteRunsOn() {
    // With the entry of 30 inserted, the sizes run 50, 40, 30, 5. They already fall, so tile order
    // equals item order and the colours can be checked by index.
    std::vector<TreemapItem> items = sized({50, 40, 5});
    items.insert(items.begin() + 2, TreemapItem{30, true});
    const std::vector<TreemapTile> tiles = layoutTreemap(items, QSizeF(500, 300));
    QCOMPARE(tiles.size(), size_t(4));
    QCOMPARE(tiles[0].color, fixed::categoryPalette[0]);
    QCOMPARE(tiles[1].color, fixed::categoryPalette[1]);
    QCOMPARE(tiles[2].item, 2);
    QCOMPARE(tiles[2].color, otherTileColor);
    // The "other" tile uses up no palette entry. The fourth tile therefore takes the third colour
    // and not the fourth.
    QCOMPARE(tiles[3].color, fixed::categoryPalette[2]);
}

void TreemapLayoutTest::paletteCyclesAfterFourteen() {
    std::vector<TreemapItem> items;
    // Sizes fall from 20 to 1, so sorting leaves them in place. Tile 14 starts the palette again
    // and tile 19 gets entry 19 - 14 = 5.
    for (qint64 size = 20; size > 0; --size)
        items.push_back({size, false});
    const std::vector<TreemapTile> tiles = layoutTreemap(items, QSizeF(800, 500));
    QCOMPARE(tiles.size(), size_t(20));
    QCOMPARE(tiles[13].color, fixed::categoryPalette[13]);
    QCOMPARE(tiles[14].color, fixed::categoryPalette[0]);
    QCOMPARE(tiles[19].color, fixed::categoryPalette[5]);
}

// The arguments are the areas in a row and the length of the side they are laid along. One area of
// 100 on a side of 10 is 10 x 10, ratio 1. Two of them on a side of 20 make a strip 200 / 20 = 10
// deep, which again gives squares.
void TreemapLayoutTest::worstPrefersSquareRows() {
    const std::vector<double> square{100};
    QCOMPARE(worstAspect(square, 10), 1.0);
    const std::vector<double> flat{100, 100};
    // Two 10 x 10 areas against a side of 10 make a 5 x 20 pair: ratio 4.
    QCOMPARE(worstAspect(flat, 10), 4.0);
    const std::vector<double> longSide{100, 100};
    QCOMPARE(worstAspect(longSide, 20), 1.0);
}

// Whatever the sizes, the tiles stay inside the area, do not overlap, and
// their areas add up to it.
void TreemapLayoutTest::randomSizesCoverTheAreaWithoutOverlap() {
    // The fixed seed repeats the same sequence in each run, so a failing round can be reproduced.
    QRandomGenerator random(20261215);
    for (int round = 0; round < 300; ++round) {
        // The upper bound is exclusive, which gives 1 to 41 items.
        const int count = random.bounded(1, 42);
        std::vector<TreemapItem> items;
        for (int i = 0; i < count; ++i) {
            // Spread over many orders of magnitude, with some zeros.
            const qint64 size = random.bounded(6) == 0 ? 0 : qint64(1) << random.bounded(40);
            // The random addition can lift a zero base, so an item is zero only when both draws
            // are. The last item plays the "other" entry once there are more than three.
            items.push_back({size + random.bounded(1000), i == count - 1 && count > 3});
        }
        const QSizeF area(random.bounded(40, 1600), random.bounded(40, 1000));
        const std::vector<TreemapTile> tiles = layoutTreemap(items, area);
        // With a total of zero there is nothing to share out and no tile is expected. The coverage
        // check would fail on such a round, hence the continue.
        const bool allZero = std::all_of(items.begin(), items.end(),
                                         [](const TreemapItem& item) { return item.size == 0; });
        if (allZero) {
            QVERIFY(tiles.empty());
            continue;
        }
        const QString where = QStringLiteral("round %1, %2 items in %3 x %4")
                                  .arg(round)
                                  .arg(count)
                                  .arg(area.width())
                                  .arg(area.height());

        double covered = 0;
        // Widened by a millionth on each side, so that rounding at the outer edges does not count
        // as leaving the area.
        const QRectF bounds = QRectF(QPointF(0, 0), area).adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
        for (size_t i = 0; i < tiles.size(); ++i) {
            const QRectF& rect = tiles[i].rect;
            QVERIFY2(bounds.contains(rect), qPrintable(where + QStringLiteral(": outside")));
            covered += rect.width() * rect.height();
            // Starting at i + 1 compares a pair once and never a tile with itself.
            for (size_t j = i + 1; j < tiles.size(); ++j)
                QVERIFY2(
                    overlap(rect, tiles[j].rect) < 1e-6 * area.width() * area.height(),
                    qPrintable(where + QStringLiteral(": tiles %1 and %2 overlap").arg(i).arg(j)));
        }
        // The tolerance grows with the map: for 800 x 500 it is 0.4 square pixels. Together with
        // the two checks above, a matching sum means that no gap is left.
        QVERIFY2(std::abs(covered - area.width() * area.height()) <
                     1e-6 * area.width() * area.height(),
                 qPrintable(where + QStringLiteral(": covers %1").arg(covered)));
    }
}

// The layout is plain arithmetic, so no application object is created.
QTEST_APPLESS_MAIN(TreemapLayoutTest)
#include "treemap_layout_test.moc"
