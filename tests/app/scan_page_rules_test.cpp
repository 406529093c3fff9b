#include "features/scan_page/scan_page_rules.h"

#include <QTest>

using namespace orvane::app;
using scan_page::PageFacts;

Q_DECLARE_METATYPE(orvane::app::scan_page::PageFacts)

class ScanPageRulesTest : public QObject {
    Q_OBJECT

  private slots:
    void pageFollowsItsScanState_data();
    void pageFollowsItsScanState();
    void bannerShowsWhileItHasSomethingToSay_data();
    void bannerShowsWhileItHasSomethingToSay();
};

// scanning, has a result, entries in it, entries shown.
void ScanPageRulesTest::pageFollowsItsScanState_data() {
    QTest::addColumn<PageFacts>("facts");
    QTest::addColumn<ScanPageBody::Value>("body");
    QTest::addColumn<bool>("hasResults");
    QTest::addColumn<bool>("barShown");
    QTest::newRow("before the first scan")
        << PageFacts{false, false, 0, 0} << ScanPageBody::Invitation << false << false;
    QTest::newRow("a scan runs") << PageFacts{true, false, 0, 0} << ScanPageBody::Scanning << false
                                 << false;
    QTest::newRow("a rescan hides the last result")
        << PageFacts{true, true, 3, 3} << ScanPageBody::Scanning << false << false;
    QTest::newRow("found nothing")
        << PageFacts{false, true, 0, 0} << ScanPageBody::AllClear << true << false;
    QTest::newRow("found some") << PageFacts{false, true, 3, 3} << ScanPageBody::Results << true
                                << true;
    QTest::newRow("a filter hides every entry, the bar stays")
        << PageFacts{false, true, 3, 0} << ScanPageBody::AllClear << true << true;
}

void ScanPageRulesTest::pageFollowsItsScanState() {
    QFETCH(PageFacts, facts);
    QFETCH(ScanPageBody::Value, body);
    QFETCH(bool, hasResults);
    QFETCH(bool, barShown);
    QCOMPARE(scan_page::bodyFor(facts), body);
    QCOMPARE(scan_page::hasResults(facts), hasResults);
    QCOMPARE(scan_page::selectionBarShown(facts), barShown);
}

void ScanPageRulesTest::bannerShowsWhileItHasSomethingToSay_data() {
    QTest::addColumn<qint64>("freed");
    QTest::addColumn<qint64>("failed");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("shown");
    QTest::newRow("nothing to report") << qint64(0) << qint64(0) << true << false;
    QTest::newRow("freed") << qint64(1) << qint64(0) << true << true;
    QTest::newRow("failed only") << qint64(0) << qint64(1) << true << true;
    QTest::newRow("closed by the user") << qint64(5) << qint64(1) << false << false;
}

void ScanPageRulesTest::bannerShowsWhileItHasSomethingToSay() {
    QFETCH(qint64, freed);
    QFETCH(qint64, failed);
    QFETCH(bool, visible);
    QFETCH(bool, shown);
    QCOMPARE(scan_page::bannerShown(freed, failed, visible), shown);
}

QTEST_GUILESS_MAIN(ScanPageRulesTest)
#include "scan_page_rules_test.moc"
