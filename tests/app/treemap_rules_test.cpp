/*
 * Pins down the rules for using a finished treemap: which tile a point hits, where the hover card
 * goes, when a label is drawn and where the arrow keys lead. The functions under test take plain
 * geometry, so each test is a table of inputs and results, apart from a short one for the gap
 * around tiles. Hit testing and arrow movement share the small grid below and answer with an index
 * into it.
 */
#include "treemap_rules.h"

#include <QTest>

using namespace orvane::app::disk;

// Lets a test data column hold a Direction.
Q_DECLARE_METATYPE(orvane::app::disk::Direction)

namespace {

// Four tiles of a 200 x 100 map: a column on the left, and a 2 + 1 split of
// the rest.
//   +------+------+------+
//   |      |  1   |      |
//   |  0   +------+  3   |
//   |      |  2   |      |
//   +------+------+------+
const std::vector<TreemapTile> grid{
    {0, QRectF(0, 0, 80, 100), 0},
    {1, QRectF(80, 0, 60, 50), 0},
    {2, QRectF(80, 50, 60, 50), 0},
    {3, QRectF(140, 0, 60, 100), 0},
};

} // namespace

class TreemapRulesTest : public QObject {
    Q_OBJECT

  private slots:
    void pointsFallInTheFirstTileHoldingThem_data();
    void pointsFallInTheFirstTileHoldingThem();
    void hoverCardKeepsInsideTheMap_data();
    void hoverCardKeepsInsideTheMap();
    void labelsOnlyWhereTheyFit_data();
    void labelsOnlyWhereTheyFit();
    void arrowsMoveToTheNearestNeighbour_data();
    void arrowsMoveToTheNearestNeighbour();
    void tilesTooSmallForTheirGapDrawNothing();
};

// A tile owns its left and top edges but not its right and bottom ones. A point on a shared edge
// therefore has one owner, and x = 200 or y = 100 already lies outside the map, which gives -1.
void TreemapRulesTest::pointsFallInTheFirstTileHoldingThem_data() {
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("tile");
    QTest::newRow("top-left corner is inside") << QPointF(0, 0) << 0;
    QTest::newRow("a shared edge belongs to the right tile") << QPointF(80, 10) << 1;
    QTest::newRow("a shared edge belongs to the lower tile") << QPointF(100, 50) << 2;
    QTest::newRow("just left of the edge") << QPointF(79.999, 10) << 0;
    QTest::newRow("right edge of the map is outside") << QPointF(200, 10) << -1;
    QTest::newRow("bottom edge of the map is outside") << QPointF(10, 100) << -1;
    QTest::newRow("left of the map") << QPointF(-0.5, 10) << -1;
}

void TreemapRulesTest::pointsFallInTheFirstTileHoldingThem() {
    QFETCH(QPointF, point);
    QFETCH(int, tile);
    QCOMPARE(tileAt(grid, point), tile);
}

// The expected positions fit a card of 256 x 66 set 16 right of and 14 below the pointer. Flipped,
// it starts at 600 - 16 - 256 = 328 or 420 - 14 - 66 = 340. At 420 the unflipped card would end at
// 434 + 66 = 500, right on the map's edge, and that is already too far.
void TreemapRulesTest::hoverCardKeepsInsideTheMap_data() {
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<QSizeF>("map");
    QTest::addColumn<QPointF>("card");
    const QSizeF map(800, 500);
    QTest::newRow("right of and below the pointer")
        << QPointF(100, 100) << map << QPointF(116, 114);
    QTest::newRow("left of the pointer near the right edge")
        << QPointF(600, 100) << map << QPointF(328, 114);
    QTest::newRow("the card just fits on the right")
        << QPointF(524, 100) << map << QPointF(540, 114);
    QTest::newRow("above the pointer near the bottom")
        << QPointF(100, 420) << map << QPointF(116, 340);
    QTest::newRow("both near the bottom-right corner")
        << QPointF(790, 490) << map << QPointF(518, 410);
    // Neither side has room here: flipping gives 100 - 272 and 10 - 80, both negative, so both
    // coordinates are raised to 0.
    QTest::newRow("clamped into a narrow map")
        << QPointF(100, 10) << QSizeF(300, 60) << QPointF(0, 0);
    QTest::newRow("a map smaller than the card puts it at the corner")
        << QPointF(50, 20) << QSizeF(120, 40) << QPointF(0, 0);
}

void TreemapRulesTest::hoverCardKeepsInsideTheMap() {
    QFETCH(QPointF, pointer);
    QFETCH(QSizeF, map);
    QFETCH(QPointF, card);
    QCOMPARE(hoverCardPosition(pointer, map), card);
}

// The tiles are given before the gap takes 3 px off each dimension, so 57 wide is drawn 54 wide.
// The limits are strict: 40 - 32 leaves exactly 8 px and fails, while 40.5 - 31.9 leaves 8.6 and
// passes.
void TreemapRulesTest::labelsOnlyWhereTheyFit_data() {
    QTest::addColumn<QRectF>("tile");
    QTest::addColumn<double>("labelHeight");
    QTest::addColumn<bool>("fits");
    QTest::newRow("roomy") << QRectF(0, 0, 120, 80) << 32.0 << true;
    QTest::newRow("drawn box 54 wide is too narrow") << QRectF(0, 0, 57, 80) << 32.0 << false;
    QTest::newRow("drawn box 54.5 wide is enough") << QRectF(0, 0, 57.5, 80) << 20.0 << true;
    QTest::newRow("drawn box 30 high is too short") << QRectF(0, 0, 120, 33) << 10.0 << false;
    QTest::newRow("label needs the last 8 px") << QRectF(0, 0, 120, 43) << 32.0 << false;
    QTest::newRow("label leaves 8 px") << QRectF(0, 0, 120, 43.5) << 31.9 << true;
}

void TreemapRulesTest::labelsOnlyWhereTheyFit() {
    QFETCH(QRectF, tile);
    QFETCH(double, labelHeight);
    QFETCH(bool, fits);
    QCOMPARE(labelFits(insetTile(tile), labelHeight), fits);
}

// Movement is judged from the middle of the current tile. The middle of tile 0 is at y = 50,
// exactly between tiles 1 and 2, and the tie goes to the first. Without a neighbour in that
// direction the answer is the starting tile, so the selection is not lost.
void TreemapRulesTest::arrowsMoveToTheNearestNeighbour_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("to");
    QTest::newRow("nothing current: the first tile") << -1 << Direction::Down << 0;
    QTest::newRow("right from the column meets the tile at its middle")
        << 0 << Direction::Right << 1;
    QTest::newRow("right again") << 1 << Direction::Right << 3;
    QTest::newRow("down within the split") << 1 << Direction::Down << 2;
    QTest::newRow("up within the split") << 2 << Direction::Up << 1;
    QTest::newRow("left from the right column") << 3 << Direction::Left << 1;
    QTest::newRow("left from the lower tile") << 2 << Direction::Left << 0;
    QTest::newRow("no tile further left: stays") << 0 << Direction::Left << 0;
    QTest::newRow("no tile below: stays") << 3 << Direction::Down << 3;
}

void TreemapRulesTest::arrowsMoveToTheNearestNeighbour() {
    QFETCH(int, from);
    QFETCH(Direction, direction);
    QFETCH(int, to);
    QCOMPARE(neighbourTile(grid, from, direction), to);
}

void TreemapRulesTest::tilesTooSmallForTheirGapDrawNothing() {
    // isNull() holds only when width and height are both zero. Shrinking 3 x 40 gives 0 x 37, so
    // an empty rectangle has to be returned on purpose, as it must for the negative height in the
    // next case.
    QVERIFY(insetTile(QRectF(10, 10, 3, 40)).isNull());
    QVERIFY(insetTile(QRectF(10, 10, 40, 2.5)).isNull());
    // 1.5 px go from each side: the corner moves to 11.5 and 40 x 20 shrinks to 37 x 17.
    QCOMPARE(insetTile(QRectF(10, 10, 40, 20)), QRectF(11.5, 11.5, 37, 17));
}

QTEST_APPLESS_MAIN(TreemapRulesTest)
#include "treemap_rules_test.moc"
