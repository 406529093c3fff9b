// The scan, select and clean cycle that every tool's notifier shares, run on
// the junk notifier through a scripted host: what a busy notifier ignores,
// how errors show, and how a deletion shrinks the result by what went only.

#include "scan_notifier_test.h"

#include "support/host_scripts.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::test;

// The notifier is built on the bridge, settings and system info inside m_app, so the app is made
// first and, in cleanup(), released last.
void ScanNotifierTest::init() {
    m_app = std::make_unique<ScriptedApp>();
    m_junk = make<JunkNotifier>();
}

void ScanNotifierTest::cleanup() {
    m_junk.reset();
    m_app.reset();
}

// Leaves the notifier Done with its default selection: temp and browsers, 10 + 20 + 25 = 55 bytes.
// The trash is not selected, so a test that wants it toggles "recycle:".
void ScanNotifierTest::scanJunk() {
    const QByteArray report = R"({"total": 60, "categories": [
    {"id": "temp", "size": 30, "items": [{"path": "/t/1", "size": 10}, {"path": "/t/2", "size": 20}]},
    {"id": "trash", "size": 5, "items": [{"path": "recycle:", "size": 5}]},
    {"id": "browsers", "size": 25, "items": [{"path": "/b/1", "size": 25}]}]})";
    QVERIFY(host().load(reply("scanJunk", report)));
    // The spy exists before the scan starts, so the signal cannot slip by unseen.
    QSignalSpy finished(m_junk.get(), &ScanNotifier::scanFinished);
    m_junk->scan();
    QVERIFY(finished.wait());
}

void ScanNotifierTest::secondScanWhileScanningIsIgnored() {
    // The delay keeps the first scan running while the second is asked for.
    QVERIFY(host().load(script("scanJunk", "{\"delayMs\": 20, \"reply\": {}}")));
    QSignalSpy finished(m_junk.get(), &ScanNotifier::scanFinished);
    m_junk->scan();
    QCOMPARE(m_junk->status(), ScanStatus::Scanning);
    QVERIFY(m_junk->isBusy());
    m_junk->scan();
    QVERIFY(finished.wait());
    // The second call was dropped, not queued: it reached neither the host nor the listeners of
    // scanFinished.
    QCOMPARE(host().callCount("scanJunk"), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(m_junk->status(), ScanStatus::Done);
}

void ScanNotifierTest::progressOfOtherTasksIsIgnored() {
    QVERIFY(host().load(script("scanJunk", R"({"reply": {},
        "events": [{"task": "junk", "path": "/t/1", "count": 1, "bytes": 10},
                   {"task": "large", "path": "/big", "count": 9, "bytes": 99}]})")));
    QSignalSpy finished(m_junk.get(), &ScanNotifier::scanFinished);
    m_junk->scan();
    QVERIFY(finished.wait());
    QVERIFY(m_junk->hasProgress());
    // The "large" event is listed second, so without the check of the task its count of 9 would
    // have replaced the 1.
    QCOMPARE(m_junk->progress(), (ScanProgress{"junk", "/t/1", 1, 10}));
    // The listener is gone once the scan has finished.
    host().sendEvent(host::ValueMap{{"task", "junk"}, {"count", 5}});
    // The late event carries the notifier's own task, so the check of the task would let it
    // through with a count of 5; only the removed listener keeps the 1.
    QCOMPARE(m_junk->progress().count, 1);
}

void ScanNotifierTest::failedScanShowsTheErrorUntilTheNextChange() {
    QVERIFY(
        host().load(script("scanJunk", R"({"error": {"code": "E1", "message": "walk failed"}})")));
    QSignalSpy finished(m_junk.get(), &ScanNotifier::scanFinished);
    m_junk->scan();
    QVERIFY(finished.wait());
    QCOMPARE(m_junk->status(), ScanStatus::Error);
    QVERIFY(m_junk->error().contains("walk failed"));
    QVERIFY(!m_junk->hasResult());
    QSignalSpy errorChanged(m_junk.get(), &ScanNotifier::errorChanged);
    // The path belongs to no result; a change of the selection is enough to clear the message.
    m_junk->toggle("/x");
    QCOMPARE(m_junk->error(), QString());
    QCOMPARE(errorChanged.count(), 1);
    // Only the message goes. The status still says that the last scan failed.
    QCOMPARE(m_junk->status(), ScanStatus::Error);
}

void ScanNotifierTest::deletingNothingChangesNothing() {
    QSignalSpy finished(m_junk.get(), &ScanNotifier::deleteFinished);
    QSignalSpy status(m_junk.get(), &ScanNotifier::statusChanged);
    m_junk->deleteSelected(false);
    // With nothing selected the answer comes inside the call, so there is no wait. Callers that
    // rely on deleteFinished get one here too.
    QCOMPARE(finished.count(), 1);
    const auto result = finished.at(0).at(0).value<DeleteResult>();
    QCOMPARE(result, DeleteResult::nothing());
    QVERIFY(result.ok);
    QCOMPARE(status.count(), 0);
    QCOMPARE(host().callCount("deleteItems"), 0);
}

void ScanNotifierTest::deletionWhileBusyIsIgnored() {
    QVERIFY(host().load(script("scanJunk", "{\"delayMs\": 20, \"reply\": {}}")));
    QSignalSpy scanned(m_junk.get(), &ScanNotifier::scanFinished);
    QSignalSpy deleted(m_junk.get(), &ScanNotifier::deleteFinished);
    m_junk->scan();
    // Selected after scan() so that the running scan, not an empty selection, is what turns the
    // deletion away.
    m_junk->setSelected({"/t/1"});
    m_junk->deleteSelected(false);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).value<DeleteResult>(), DeleteResult::nothing());
    QCOMPARE(m_junk->status(), ScanStatus::Scanning);
    // Letting the scan end first shows that the deletion was not merely put off until then.
    QVERIFY(scanned.wait());
    QCOMPARE(host().callCount("deleteItems"), 0);
}

void ScanNotifierTest::deletionShrinksResultAndSelectionByWhatWentOnly() {
    scanJunk();
    // Adds the one item the scan left out, so all 60 bytes are selected and its path goes last in
    // the request.
    m_junk->toggle("recycle:");
    // The freed bytes are the host's own figure, not a sum: the items that went make 10 + 25 + 5 =
    // 40, yet 30 is what must show up below. The event's task is "delete", which a deletion
    // follows in place of "junk".
    QVERIFY(host().load(script("deleteItems", R"({"reply":
        {"freed": 30, "failed": ["/t/2"], "error": "permission denied", "inTrash": []},
        "events": [{"task": "delete", "path": "/t/1", "count": 1, "bytes": 10}]})")));
    QSignalSpy finished(m_junk.get(), &ScanNotifier::deleteFinished);
    QSignalSpy progressed(m_junk.get(), &ScanNotifier::progressChanged);
    // Counted beforehand because the app may have asked already; only the one request that follows
    // the deletion matters.
    const int systemLoads = host().callCount("systemInfo");
    m_junk->deleteSelected(true);
    QCOMPARE(m_junk->status(), ScanStatus::Cleaning);
    QVERIFY(finished.wait());

    QCOMPARE(host().lastArguments("deleteItems")["toTrash"], host::Value(true));
    QCOMPARE(host().lastArguments("deleteItems")["paths"],
             host::Value(host::ValueList{"/t/1", "/t/2", "/b/1", "recycle:"}));
    // The host knows the junk roots itself.
    QCOMPARE(host().lastArguments("deleteItems")["roots"], host::Value(host::ValueList{}));
    QCOMPARE(finished.at(0).at(0).value<DeleteResult>().freed, 30);
    QCOMPARE(m_junk->status(), ScanStatus::Done);
    // What failed stays both in the result and in the selection.
    QCOMPARE(m_junk->selectedPaths(), QStringList({"/t/2"}));
    QCOMPARE(paths(m_junk->state().result->categories[0].items), QStringList({"/t/2"}));
    QCOMPARE(m_junk->lastFreed(), 30);
    QCOMPARE(m_junk->lastFailed(), 1);
    QCOMPARE(m_junk->error(), "permission denied");
    QVERIFY(!m_junk->hasProgress());
    QCOMPARE(progressed.count(), 2); // the "delete" event, then cleared
    QCOMPARE(settings().totalFreed(), 30);
    QCOMPARE(host().callCount("systemInfo"), systemLoads + 1);
}

void ScanNotifierTest::failedDeletionEndsDoneWithTheError() {
    scanJunk();
    // A first deletion that succeeds gives lastFreed and the total a value other than zero, so
    // that the failure below can be seen to leave them alone.
    QVERIFY(host().load(reply("deleteItems", R"({"freed": 10})")));
    m_junk->setSelected({"/t/1"});
    QSignalSpy finished(m_junk.get(), &ScanNotifier::deleteFinished);
    m_junk->deleteSelected(false);
    QVERIFY(finished.wait());
    QVERIFY(
        host().load(script("deleteItems", R"({"error": {"code": "E9", "message": "host gone"}})")));
    m_junk->setSelected({"/t/2"});
    // A copy, not a reference, so that it keeps the report as it was before the failure.
    const JunkReport before = *m_junk->state().result;
    m_junk->deleteSelected(false);
    QVERIFY(finished.wait());
    // The spy collects both deletions, so the second one is at index 1.
    const auto result = finished.at(1).at(0).value<DeleteResult>();
    QCOMPARE(result.ok, false);
    QCOMPARE(result.freed, 0);
    QVERIFY(result.error.contains("host gone"));
    // Unlike a failed scan, a failed deletion still has a valid result to show, so the status
    // returns to Done and only the error text tells of it.
    QCOMPARE(m_junk->status(), ScanStatus::Done);
    QCOMPARE(m_junk->error(), result.error);
    QCOMPARE(*m_junk->state().result, before);
    QCOMPARE(m_junk->selectedPaths(), QStringList({"/t/2"}));
    QCOMPARE(m_junk->lastFreed(), 10); // from the deletion before
    QCOMPARE(settings().totalFreed(), 10);
}

void ScanNotifierTest::cancelOnlyAsksTheHost() {
    QSignalSpy status(m_junk.get(), &ScanNotifier::statusChanged);
    // No scan is running, yet the request goes out at once and the notifier's own status does not
    // move.
    m_junk->cancel();
    QCOMPARE(host().callCount("cancel"), 1);
    QCOMPARE(status.count(), 0);
}

QTEST_GUILESS_MAIN(ScanNotifierTest)

// A deletion that keeps its items in the bin is one run of the history;
// its undo restores that run and puts what came back into the result and
// the selection. What cannot come back is not offered again.
void ScanNotifierTest::keptDeletionIsUndoneIntoTheResult() {
    scanJunk();
    settings().setKeepInTrash(true);
    // The kept bytes are 10 + 20 + 25 = 55, while freed is 0 because the items still take up room
    // in the bin.
    QVERIFY(host().load(reply("deleteItems", R"({"freed": 0, "failed": [],
        "inTrash": ["/t/1", "/t/2", "/b/1"], "inTrashBytes": 55})")));
    QSignalSpy deleted(m_junk.get(), &ScanNotifier::deleteFinished);
    m_junk->deleteSelected(true);
    QVERIFY(deleted.wait());
    const host::Value sent = host().lastArguments("deleteItems");
    QCOMPARE(sent["keepInTrash"], host::Value(true));
    QCOMPARE(sent["tool"], host::Value("junk"));
    // The reply does not name the run: the notifier makes the id, sends it with the deletion and
    // must send the same one to undo it.
    const QString run = QString::fromStdString(sent["run"].as<std::string>());
    QCOMPARE(run.size(), 8);
    QCOMPARE(m_junk->lastKept(), 3);
    QCOMPARE(m_junk->lastKeptBytes(), 55);
    QVERIFY(m_junk->canUndo());
    QCOMPARE(m_junk->state().result->categories.size(), 1); // only the trash is left
    QCOMPARE(settings().totalFreed(), 0);

    // The delay makes the restoring state visible and leaves time for a second undo. Two items
    // come back, 20 + 25 = 45 bytes; "/t/1" is in conflict.
    QVERIFY(host().load(
        script("restoreItems", R"({"delayMs": 10, "reply": {"restored": ["/t/2", "/b/1"],
        "conflict": ["/t/1"], "gone": [], "failed": [], "reasons": [], "restoredBytes": 45}})")));
    QSignalSpy undone(m_junk.get(), &ScanNotifier::undoFinished);
    m_junk->undoLastDelete();
    QVERIFY(m_junk->restoring());
    QVERIFY(m_junk->isBusy());
    m_junk->undoLastDelete(); // ignored while busy, answered at once
    QVERIFY(undone.wait());
    // One signal answers the ignored call, the other the real undo, though the host was asked
    // once.
    QCOMPARE(undone.count(), 2);
    QCOMPARE(host().callCount("restoreItems"), 1);
    QCOMPARE(host().lastArguments("restoreItems"),
             host::Value(host::ValueMap{{"run", run.toStdString()}}));
    QCOMPARE(m_junk->lastRestored(), 2);
    // "/t/1" did not come back, but it no longer counts as kept, so no undo is left to offer.
    QCOMPARE(m_junk->lastKept(), 0);
    QVERIFY(!m_junk->canUndo());
    const JunkReport& report = *m_junk->state().result;
    QCOMPARE(report.categories.size(), 3);
    // Categories emptied by the deletion return to their old places, temp first again.
    QCOMPARE(paths(report.categories[0].items), QStringList({"/t/2"}));
    // The trash that stayed, 5, plus the 45 restored; the 10 of "/t/1" stay out.
    QCOMPARE(report.total, 50);
    QCOMPARE(m_junk->selectedPaths(), QStringList({"/t/2", "/b/1"}));
}

void ScanNotifierTest::undoOffersOnlyWhatWasKeptOnPurpose_data() {
    QTest::addColumn<bool>("toTrash");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("keptSent");
    QTest::addColumn<bool>("undoable");
    // The setting matters only for a deletion through the bin: keptSent is true just where toTrash
    // and keep both are.
    QTest::newRow("for good") << false << true << false << false;
    QTest::newRow("through the bin, not kept") << true << false << false << false;
    QTest::newRow("kept in the bin") << true << true << true << true;
}

// The bin's own failure to purge leaves items there too, but only a
// deletion asked to keep them offers the undo.
void ScanNotifierTest::undoOffersOnlyWhatWasKeptOnPurpose() {
    QFETCH(bool, toTrash);
    QFETCH(bool, keep);
    QFETCH(bool, keptSent);
    QFETCH(bool, undoable);
    scanJunk();
    settings().setKeepInTrash(keep);
    // Every row gets this same reply with an item left in the bin, so only what was asked for can
    // make the difference.
    QVERIFY(host().load(
        reply("deleteItems", R"({"freed": 0, "inTrash": ["/t/1"], "inTrashBytes": 10})")));
    QSignalSpy deleted(m_junk.get(), &ScanNotifier::deleteFinished);
    m_junk->setSelected({"/t/1"});
    m_junk->deleteSelected(toTrash);
    QVERIFY(deleted.wait());
    QCOMPARE(host().lastArguments("deleteItems")["keepInTrash"], host::Value(keptSent));
    QCOMPARE(m_junk->canUndo(), undoable);
    QSignalSpy undone(m_junk.get(), &ScanNotifier::undoFinished);
    m_junk->undoLastDelete();
    // A refused undo is answered inside the call. A real one has only been sent at this point, and
    // its answer needs the event loop, so the count is still 0.
    QCOMPARE(undone.count(), undoable ? 0 : 1);
    QCOMPARE(host().callCount("restoreItems"), undoable ? 1 : 0);
}
