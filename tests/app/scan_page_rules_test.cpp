/*
 * Checks the rules that decide what the scan page shows: its body, its selection bar, and its
 * banner with the news of kept or restored files. Each test is a pair of slots: the one ending in
 * _data fills a table, and Qt Test runs its partner once per row, where QFETCH reads the columns
 * by name. The rules take plain values, so no scan or window is needed and no row depends on
 * another.
 */
#include "features/scan_page/scan_page_rules.h"

#include <QTest>

using namespace orvane::app;
using scan_page::PageFacts;

// Test columns carry their values as QVariant, which needs the type declared as a metatype. The
// macro has to stand outside any namespace and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(orvane::app::scan_page::PageFacts)
Q_DECLARE_METATYPE(orvane::app::scan_page::KeptNews)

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
    // A running scan outranks an older result: three entries are still there, yet the body is
    // Scanning and hasResults is false.
    QTest::newRow("a rescan hides the last result")
        << PageFacts{true, true, 3, 3} << ScanPageBody::Scanning << false << false;
    // An empty result still counts as a result, so hasResults is true with 0 entries, while the
    // bar needs at least one entry.
    QTest::newRow("found nothing")
        << PageFacts{false, true, 0, 0} << ScanPageBody::AllClear << true << false;
    QTest::newRow("found some") << PageFacts{false, true, 3, 3} << ScanPageBody::Results << true
                                << true;
    // The body goes by the entries shown (0), the bar by the entries in the result (3).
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
    QTest::addColumn<qint64>("kept");
    QTest::addColumn<qint64>("restored");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<scan_page::KeptNews>("news");
    QTest::addColumn<bool>("newsLeads");
    using News = scan_page::KeptNews;
    // The casts matter, as QTest compares each value's type with its column and a plain 0 is an
    // int. newsLeads looks at freed and failed alone, so it is true here even without news.
    QTest::newRow("nothing to report")
        << qint64(0) << qint64(0) << qint64(0) << qint64(0) << true << false << News::None << true;
    QTest::newRow("freed") << qint64(1) << qint64(0) << qint64(0) << qint64(0) << true << true
                           << News::None << false;
    QTest::newRow("failed only") << qint64(0) << qint64(1) << qint64(0) << qint64(0) << true << true
                                 << News::None << false;
    // Closing the banner hides it whatever the counts are, but keptNews knows nothing of that and
    // still says Kept.
    QTest::newRow("closed by the user") << qint64(5) << qint64(1) << qint64(2) << qint64(0) << false
                                        << false << News::Kept << false;
    QTest::newRow("all kept in the bin")
        << qint64(0) << qint64(0) << qint64(3) << qint64(0) << true << true << News::Kept << true;
    QTest::newRow("kept beside freed")
        << qint64(9) << qint64(0) << qint64(3) << qint64(0) << true << true << News::Kept << false;
    // With 1 kept and 2 restored, the restored files decide the news.
    QTest::newRow("put back, some still kept") << qint64(0) << qint64(0) << qint64(1) << qint64(2)
                                               << true << true << News::Restored << true;
    QTest::newRow("all put back") << qint64(0) << qint64(0) << qint64(0) << qint64(3) << true
                                  << true << News::Restored << true;
}

void ScanPageRulesTest::bannerShowsWhileItHasSomethingToSay() {
    QFETCH(qint64, freed);
    QFETCH(qint64, failed);
    QFETCH(qint64, kept);
    QFETCH(qint64, restored);
    QFETCH(bool, visible);
    QFETCH(bool, shown);
    QFETCH(scan_page::KeptNews, news);
    QFETCH(bool, newsLeads);
    QCOMPARE(scan_page::bannerShown(freed, failed, kept, restored, visible), shown);
    QCOMPARE(scan_page::keptNews(kept, restored), news);
    QCOMPARE(scan_page::keptNewsLeads(freed, failed), newsLeads);
}

QTEST_GUILESS_MAIN(ScanPageRulesTest)
#include "scan_page_rules_test.moc"
