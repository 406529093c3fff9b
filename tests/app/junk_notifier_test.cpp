// The junk notifier through a scripted host: the categories it selects, a
// category toggled whole, and the categories left after a deletion.

#include "scan_notifier_test.h"
#include "support/host_scripts.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::test;

void ScanNotifierTest::scanSelectsTheDefaultCategories() {
    scanJunk();
    QCOMPARE(m_junk->selectedPaths(), QStringList({"/t/1", "/t/2", "/b/1"}));
    QVERIFY(!m_junk->isSelected("recycle:"));
    QCOMPARE(m_junk->selectedBytes(), 55);
    QCOMPARE(m_junk->total(), 60);
    QCOMPARE(m_junk->categories()->rowCount(), 3);
    QCOMPARE(m_junk->lastFreed(), 0);
}

void ScanNotifierTest::junkAfterDelete() {
    scanJunk();
    QVERIFY(host().load(reply("deleteItems", R"({"freed": 35})")));
    QSignalSpy removedRows(m_junk->categories(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(m_junk->categories(), &QAbstractItemModel::modelReset);
    QSignalSpy finished(m_junk.get(), &ScanNotifier::deleteFinished);
    m_junk->setSelected({"/t/2", "/b/1"});
    m_junk->deleteSelected(false);
    QVERIFY(finished.wait());
    const JunkReport& report = *m_junk->state().result;
    QCOMPARE(report.categories.size(), 2);
    QCOMPARE(report.categories[0].id, "temp");
    QCOMPARE(paths(report.categories[0].items), QStringList({"/t/1"}));
    QCOMPARE(report.categories[0].size, 10);
    QCOMPARE(report.categories[1].id, "trash");
    QCOMPARE(report.total, 15);
    // The list view loses exactly the emptied category's row.
    QCOMPARE(removedRows.count(), 1);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(m_junk->categories()->rowCount(), 2);
}

void ScanNotifierTest::toggleCategorySelectsAllThenNone() {
    scanJunk();
    m_junk->toggle("/t/1");
    QCOMPARE(m_junk->selectedPaths(), QStringList({"/t/2", "/b/1"}));
    m_junk->toggleCategory("temp");
    QVERIFY(m_junk->isSelected("/t/1") && m_junk->isSelected("/t/2"));
    m_junk->toggleCategory("temp");
    QCOMPARE(m_junk->selectedPaths(), QStringList({"/b/1"}));
    QCOMPARE(m_junk->selectedBytes(), 25);
    QCOMPARE(m_junk->allPaths(), QStringList({"/t/1", "/t/2", "recycle:", "/b/1"}));
}
