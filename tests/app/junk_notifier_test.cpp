// The junk notifier through a scripted host: the ages it asks for, the
// categories it selects, a
// category toggled whole, the categories left after a deletion, and the
// administrator's part of a clean.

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

// The settings' ages go with every scan, as orvane-cli sends its options, and
// the bin's only while the user limits it. Old downloads are the user's own
// files: listed, never chosen for them.
void ScanNotifierTest::scanAsksForTheAgesOfTheSettings() {
    settings().setTempAgeDays(3);
    settings().setTrashAgeDays(14);
    settings().setDownloadsAgeDays(90);
    for (const bool trashAgeOn : {false, true}) {
        settings().setTrashAgeOn(trashAgeOn);
        QVERIFY(host().load(reply("scanJunk", R"({"total": 9, "categories": [
    {"id": "temp", "size": 4, "items": [{"path": "/t/1", "size": 4}]},
    {"id": "oldDownloads", "size": 5, "items": [{"path": "/d/old.iso", "size": 5}]}]})")));
        QSignalSpy finished(m_junk.get(), &ScanNotifier::scanFinished);
        m_junk->scan();
        QVERIFY(finished.wait());
        host::ValueMap asked{{"tempAgeDays", std::int64_t(3)},
                             {"downloadsAgeDays", std::int64_t(90)}};
        if (trashAgeOn) asked["trashAgeDays"] = std::int64_t(14);
        QCOMPARE(host().lastArguments("scanJunk"), host::Value(asked));
        QCOMPARE(m_junk->selectedPaths(), QStringList({"/t/1"}));
        QCOMPARE(m_junk->categories()->rowCount(), 2);
    }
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

// The chosen items of categories that need an administrator go, category by
// category, to one elevated run after the rest; the clean reports the sum.
void ScanNotifierTest::administratorItemsGoInOneElevatedRun() {
    QVERIFY(host().load(reply("scanJunk", R"({"total": 90, "categories": [
    {"id": "temp", "size": 30, "items": [{"path": "/t/1", "size": 30}]},
    {"id": "systemCache", "size": 20, "needsAdmin": true, "items": [{"path": "/a/1.deb", "size": 20}]},
    {"id": "journal", "size": 30, "needsAdmin": true, "items": [{"path": "journal:", "size": 30}]},
    {"id": "rotatedLogs", "size": 10, "needsAdmin": true, "items": [{"path": "/l/x.1", "size": 10}]}]})")));
    QSignalSpy scanned(m_junk.get(), &ScanNotifier::scanFinished);
    m_junk->scan();
    QVERIFY(scanned.wait());
    QVERIFY(host().load(reply("deleteItems", R"({"freed": 30, "failed": []})")));
    QVERIFY(host().load(reply(
        "cleanAsAdmin", R"({"freed": 20, "failed": ["journal:"], "ok": true, "error": ""})")));
    m_junk->setSelected({"/t/1", "/a/1.deb", "journal:"});
    QSignalSpy finished(m_junk.get(), &ScanNotifier::deleteFinished);
    m_junk->deleteSelected(false);
    QVERIFY(finished.wait());

    QCOMPARE(host().lastArguments("deleteItems")["paths"], host::Value(host::ValueList{"/t/1"}));
    QCOMPARE(host().callCount("cleanAsAdmin"), 1);
    QCOMPARE(host().lastArguments("cleanAsAdmin"),
             host::Value(host::ValueMap{{"categories", host::ValueList{"systemCache", "journal"}},
                                        {"paths", host::ValueList{"/a/1.deb", "journal:"}}}));
    QCOMPARE(m_junk->lastFreed(), 50);
    QCOMPARE(m_junk->lastFailed(), 1);
    QCOMPARE(m_junk->selectedPaths(), QStringList({"journal:"}));

    // A run that fails as a call leaves every item it was given in place.
    QVERIFY(host().load(script("cleanAsAdmin", R"({"notImplemented": true})")));
    m_junk->setSelected({"journal:", "/l/x.1"});
    m_junk->deleteSelected(false);
    QVERIFY(finished.wait());
    QCOMPARE(m_junk->lastFreed(), 0);
    QCOMPARE(m_junk->lastFailed(), 2);
    QCOMPARE(m_junk->selectedPaths(), QStringList({"journal:", "/l/x.1"}));
}
