/*
 * Pins down two decisions of the History view without a window: which state and icon an item of a
 * past run gets, and how the run's time is worded. Each _data function fills a table that the test
 * of the same name reads back with QFETCH, so column names and types must agree within a pair. The
 * current time is an argument, which keeps the results independent of the day the tests run.
 */
#include "core/i18n/translations.h"
#include "features/history/history_rules.h"

#include <QTest>

using namespace orvane::app;
using history::Shown;

Q_DECLARE_METATYPE(orvane::app::history::Shown)

// What the History view decides of a run or an item, apart from the view.
class HistoryRulesTest : public QObject {
    Q_OBJECT

  private slots:
    void itemsShowWhereTheyAreNow_data();
    void itemsShowWhereTheyAreNow();
    void runTimeReadsAsDatesDoWithTheTimeOfDay_data();
    void runTimeReadsAsDatesDoWithTheTimeOfDay();
};

void HistoryRulesTest::itemsShowWhereTheyAreNow_data() {
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("restorable");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<QString>("icon");
    QTest::newRow("in the bin") << "inTrash" << true << Shown::InTrash << "restore_from_trash";
    // The recorded outcome is still "inTrash"; only restorable turning false tells that the item
    // has left the bin.
    QTest::newRow("emptied from the bin since")
        << "inTrash" << false << Shown::Gone << "delete_outline";
    QTest::newRow("removed") << "removed" << false << Shown::Removed << "delete_forever";
    QTest::newRow("failed") << "failed" << false << Shown::Failed << "error_outline";
    QTest::newRow("put back") << "restored" << false << Shown::Restored << "check_circle";
    // An unknown outcome reads as Removed although restorable is true, so the flag alone does not
    // put an item in the bin.
    QTest::newRow("an outcome of a later version")
        << "archived" << true << Shown::Removed << "delete_forever";
}

void HistoryRulesTest::itemsShowWhereTheyAreNow() {
    QFETCH(QString, outcome);
    QFETCH(bool, restorable);
    QFETCH(Shown, shown);
    QFETCH(QString, icon);
    QCOMPARE(history::shownOutcome(outcome, restorable), shown);
    QCOMPARE(history::outcomeIcon(shown), icon);
}

void HistoryRulesTest::runTimeReadsAsDatesDoWithTheTimeOfDay_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QString>("expected");
    // Against 2026-12-18 20:00.
    QTest::newRow("today") << "en" << QDateTime(QDate(2026, 12, 18), QTime(9, 5)) << "Today, 09:05";
    // Only 20 hours and 1 minute before the reference, yet "Yesterday": the calendar day decides,
    // not the hours passed.
    QTest::newRow("yesterday") << "en" << QDateTime(QDate(2026, 12, 17), QTime(23, 59))
                               << "Yesterday, 23:59";
    // 77 days back the word gives way to a numeric date, and the time of day stays.
    QTest::newRow("long ago") << "en" << QDateTime(QDate(2026, 10, 2), QTime(7, 15))
                              << "2026/10/02, 07:15";
    QTest::newRow("Persian digits")
        << "fa" << QDateTime(QDate(2026, 12, 18), QTime(14, 30)) << "امروز، ۱۴:۳۰";
}

void HistoryRulesTest::runTimeReadsAsDatesDoWithTheTimeOfDay() {
    QFETCH(QString, language);
    QFETCH(QDateTime, at);
    QFETCH(QString, expected);
    const QDateTime now(QDate(2026, 12, 18), QTime(20, 0));
    QCOMPARE(history::runTime(Translations::fromResource(language), at.toSecsSinceEpoch(), now),
             expected);
}

QTEST_GUILESS_MAIN(HistoryRulesTest)
#include "history_rules_test.moc"
