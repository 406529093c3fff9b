// The duplicates notifier through a scripted host: the automatic selections,
// groups shrunk or dropped by a deletion, and the groups it holds back when
// no kept copy is still on disk as the scan saw it.

#include "core/native/value_convert.h"
#include "core/providers/duplicates_notifier.h"
#include "scan_notifier_test.h"
#include "support/host_scripts.h"
#include "support/scanned_files.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::test;

// Three copies of 10 bytes waste 20. With one removed, the two left waste 10, since one of them is
// the copy worth having.
void ScanNotifierTest::duplicatesAfterDelete_data() {
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<qint64>("wasted");
    QTest::newRow("one of three") << QStringList{"1"} << QStringList{"2", "3"} << qint64(10);
    // A single file left is no duplicate, so the group goes. The wasted value of this row is not
    // compared, because there is no group to read it from.
    QTest::newRow("two of three, group dropped")
        << QStringList{"1", "3"} << QStringList{} << qint64(0);
}

// The copies are real files, since a deletion checks that a kept copy still matches what the scan
// reported.
void ScanNotifierTest::duplicatesAfterDelete() {
    QFETCH(QStringList, removed);
    QFETCH(QStringList, left);
    QFETCH(qint64, wasted);
    auto dupes = make<DuplicatesNotifier>();
    test::ScannedFiles disk;
    QVERIFY(host().load(reply(
        "scanDuplicates", R"({"groups": [{"size": 10, "wasted": 20, "hash": "h", )" +
                              test::ScannedFiles::copies(
                                  {disk.write("1", 10), disk.write("2", 10), disk.write("3", 10)}) +
                              "}]}")));
    // An empty reply names no failed path, so every path sent counts as deleted.
    QVERIFY(host().load(reply("deleteItems", "{}")));
    // Both spies exist before the calls they watch, so no signal can be missed.
    QSignalSpy scanned(dupes.get(), &ScanNotifier::scanFinished);
    QSignalSpy deleted(dupes.get(), &ScanNotifier::deleteFinished);
    dupes->scan("/d");
    QVERIFY(scanned.wait());
    // The 64-bit type matters: Value compares its variant, so an int32 holding the same number
    // would be unequal.
    QCOMPARE(host().lastArguments("scanDuplicates")["minSize"], host::Value(std::int64_t(1048576)));
    QStringList selected;
    for (const QString& name : removed)
        selected << disk.path(name);
    dupes->setSelected(selected);
    dupes->deleteSelected(false);
    QVERIFY(deleted.wait());
    QCOMPARE(host().callCount("deleteItems"), 1);
    // The folder given to scan comes back as the only root of the deletion.
    QCOMPARE(host().lastArguments("deleteItems")["roots"], host::Value(host::ValueList{"/d"}));
    const auto& groups = *dupes->state().result;
    QCOMPARE(groups.size(), left.isEmpty() ? 0 : 1);
    if (!left.isEmpty()) {
        QStringList leftPaths;
        for (const QString& name : left)
            leftPaths << disk.path(name);
        QCOMPARE(paths(groups[0].files), leftPaths);
        QCOMPARE(groups[0].wasted, wasted);
    }
}

// Both passes use one notifier, so the second shows that the setting is read at each scan and not
// once at construction.
void ScanNotifierTest::duplicatesScanKeepsDigestsAsTheSettingSays() {
    auto dupes = make<DuplicatesNotifier>();
    for (const bool keep : {false, true}) {
        settings().setKeepDigests(keep);
        QVERIFY(host().load(reply("scanDuplicates", R"({"groups": []})")));
        QSignalSpy scanned(dupes.get(), &ScanNotifier::scanFinished);
        dupes->scan("/d");
        QVERIFY(scanned.wait());
        QCOMPARE(host().lastArguments("scanDuplicates")["useCache"], host::Value(keep));
    }
}

// The selection runs away in time from the kept copy: keeping 300 selects 200 then 100, and
// keeping 100 selects 200 then 300. The comparison is on lists, so this order counts.
void ScanNotifierTest::autoSelectKeepsNewestOrOldest_data() {
    QTest::addColumn<bool>("keepNewest");
    QTest::addColumn<QStringList>("selected");
    QTest::newRow("keep newest") << true << QStringList{"/t200", "/t100"};
    QTest::newRow("keep oldest") << false << QStringList{"/t200", "/t300"};
}

void ScanNotifierTest::autoSelectKeepsNewestOrOldest() {
    QFETCH(bool, keepNewest);
    QFETCH(QStringList, selected);
    auto dupes = make<DuplicatesNotifier>();
    // Before a scan there are no groups, and the call must leave the selection empty.
    dupes->autoSelect(keepNewest);
    QVERIFY(dupes->selectedPaths().isEmpty());
    // The newest copy stands in the middle of the reply, so picking by position instead of by
    // modified time would fail the "keep newest" row.
    QVERIFY(host().load(reply("scanDuplicates", R"({"groups": [{"size": 1, "hash": "h",
        "paths": ["/t100", "/t300", "/t200"], "modified": [100, 300, 200]}]})")));
    QSignalSpy scanned(dupes.get(), &ScanNotifier::scanFinished);
    dupes->scan("/d");
    QVERIFY(scanned.wait());
    // An earlier choice that belongs to no group must be replaced by the automatic one, not added
    // to.
    dupes->setSelected({"/elsewhere"});
    dupes->autoSelect(keepNewest);
    QCOMPARE(dupes->selectedPaths(), selected);
}

// Before a scan the answer is empty. Afterwards group a has one of its two copies selected and
// stays out, while group b has both selected and is the one returned.
void ScanNotifierTest::fullySelectedGroupsLeaveNoCopy() {
    auto dupes = make<DuplicatesNotifier>();
    QVERIFY(dupes->fullySelectedGroups().isEmpty());
    QVERIFY(host().load(reply("scanDuplicates", R"({"groups": [
        {"hash": "a", "paths": ["/a1", "/a2"]},
        {"hash": "b", "paths": ["/b1", "/b2"]}]})")));
    QSignalSpy scanned(dupes.get(), &ScanNotifier::scanFinished);
    dupes->scan("/d");
    QVERIFY(scanned.wait());
    dupes->setSelected({"/a1", "/b1", "/b2"});
    const auto full = dupes->fullySelectedGroups();
    QCOMPARE(full.size(), 1);
    QCOMPARE(full[0].hash, "b");
}

void ScanNotifierTest::keepCopiesInSelectsWhatIsOutsideTheFolder_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("selected");
    // /other/b1 comes first because it was selected beforehand and its group has no copy in the
    // folder, so that choice stands. Then a2 and a3 are added, while the earlier choice of
    // /keep/a1 is taken back.
    const QStringList outsideOfKeep = {"/other/b1", "/other/a2", "/other/a3"};
    QTest::newRow("folder") << "/keep" << outsideOfKeep;
    QTest::newRow("trailing separator") << "/keep/" << outsideOfKeep;
    // No path lies in a folder named /ke, so no group changes and the earlier selection stays,
    // /keep/a1 included. A plain prefix test would match /keep and fail here.
    QTest::newRow("a name's prefix is no folder") << "/ke" << QStringList{"/other/b1", "/keep/a1"};
    // With every copy inside the folder there is nothing to select, and both earlier choices are
    // cleared.
    QTest::newRow("the root holds every copy") << "/" << QStringList{};
}

// Group a has one copy inside /keep, group b none, group c only copies inside.
void ScanNotifierTest::keepCopiesInSelectsWhatIsOutsideTheFolder() {
    QFETCH(QString, folder);
    QFETCH(QStringList, selected);
    auto dupes = make<DuplicatesNotifier>();
    QVERIFY(host().load(reply("scanDuplicates", R"({"groups": [
        {"hash": "a", "paths": ["/keep/a1", "/other/a2", "/other/a3"]},
        {"hash": "b", "paths": ["/other/b1", "/other/b2"]},
        {"hash": "c", "paths": ["/keep/c1", "/keep/sub/c2"]}]})")));
    QSignalSpy scanned(dupes.get(), &ScanNotifier::scanFinished);
    dupes->scan("/");
    QVERIFY(scanned.wait());
    dupes->setSelected({"/other/b1", "/keep/a1"});
    dupes->keepCopiesIn(folder);
    QCOMPARE(dupes->selectedPaths(), selected);
}

// The columns second and third say what happens to a2 and a3 between scan and deletion; an empty
// text leaves the file alone. One kept copy that still matches the scan is enough to let the group
// through.
void ScanNotifierTest::deletionHoldsBackGroupsWithoutAKeptCopy_data() {
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("third");
    QTest::addColumn<bool>("heldBack");
    QTest::newRow("kept copies as scanned") << ""
                                            << "" << false;
    QTest::newRow("one kept copy gone, one left") << "removed"
                                                  << "" << false;
    QTest::newRow("both edited since") << "touched"
                                       << "touched" << true;
    QTest::newRow("grown and gone") << "grown"
                                    << "removed" << true;
    QTest::newRow("both gone") << "removed"
                               << "removed" << true;
    // Following the link would find the scanned size and time, so this row passes only if the link
    // itself does not count as a kept copy.
    QTest::newRow("a link in its place") << "link"
                                         << "removed" << true;
}

// Group a: a1 selected, a2 and a3 kept and then changed as the row says.
// Group b: b1 selected, b2 kept as it was.
void ScanNotifierTest::deletionHoldsBackGroupsWithoutAKeptCopy() {
    QFETCH(QString, second);
    QFETCH(QString, third);
    QFETCH(bool, heldBack);
    auto dupes = make<DuplicatesNotifier>();
    test::ScannedFiles disk;
    QVERIFY(host().load(reply(
        "scanDuplicates",
        R"({"groups": [{"size": 10, "hash": "a", )" +
            test::ScannedFiles::copies(
                {disk.write("a1", 10), disk.write("a2", 10), disk.write("a3", 10)}) +
            R"(}, {"size": 10, "hash": "b", )" +
            test::ScannedFiles::copies({disk.write("b1", 10), disk.write("b2", 10)}) + "}]}")));
    QVERIFY(host().load(reply("deleteItems", "{}")));
    QSignalSpy scanned(dupes.get(), &ScanNotifier::scanFinished);
    dupes->scan(disk.path(""));
    QVERIFY(scanned.wait());
    const auto change = [&disk](const QString& name, const QString& how) {
        // The size stays at 10 bytes, so the modification time alone gives this edit away.
        if (how == "touched") disk.setModified(name, 1'700'000'060);
        // Writes 11 bytes where the scan reported 10.
        if (how == "grown") disk.write(name, 11);
        // The link case removes the file first, because QFile::link does not overwrite an existing
        // name.
        if (how == "removed" || how == "link") QFile::remove(disk.path(name));
        // A link to an identical copy of the same size and time.
        if (how == "link") QFile::link(disk.path("b2"), disk.path(name));
    };
    // Done after the scan, so the notifier still holds the old sizes and times and has to look at
    // the disk again to notice.
    change("a2", second);
    change("a3", third);

    QSignalSpy missing(dupes.get(), &DuplicatesNotifier::keptCopiesMissing);
    QSignalSpy deleted(dupes.get(), &ScanNotifier::deleteFinished);
    dupes->setSelected({disk.path("a1"), disk.path("b1")});
    dupes->deleteSelected(false);
    // Checked without waiting: the status has already changed when deleteSelected returns, before
    // the reply is in.
    QCOMPARE(dupes->status(), ScanStatus::Cleaning);
    QVERIFY(deleted.wait());
    const host::ValueList sent = host().lastArguments("deleteItems")["paths"].as<host::ValueList>();
    // A held-back group a leaves just b1 to send; otherwise a1 goes too. In both cases b1 is the
    // last path, which the next check relies on.
    QCOMPARE(sent.size(), heldBack ? 1 : 2);
    QCOMPARE(sent.back(), host::Value(toUtf8(disk.path("b1"))));
    QCOMPARE(missing.count(), heldBack ? 1 : 0);
    // The signal's first argument is 1 here, for the one group held back.
    if (heldBack) QCOMPARE(missing.first().first().toInt(), 1);
    // A held-back file stays selected, while a deleted one leaves the selection.
    QCOMPARE(dupes->isSelected(disk.path("a1")), heldBack);
    // Group b is gone with its copy; group a keeps every file it held back.
    QCOMPARE(dupes->state().result->size(), 1);
    // Only deleted paths leave a group. When a2 was removed behind the notifier's back, it is
    // still listed beside a3, which gives 2.
    QCOMPARE(dupes->state().result->front().files.size(), heldBack ? 3 : 2);
}

// The group's only kept copy vanishes, so a1 may be the last one and must not be deleted.
void ScanNotifierTest::deletionWithEverythingHeldBackSendsNothing() {
    auto dupes = make<DuplicatesNotifier>();
    test::ScannedFiles disk;
    QVERIFY(host().load(reply(
        "scanDuplicates",
        R"({"groups": [{"size": 10, "hash": "a", )" +
            test::ScannedFiles::copies({disk.write("a1", 10), disk.write("a2", 10)}) + "}]}")));
    QSignalSpy scanned(dupes.get(), &ScanNotifier::scanFinished);
    dupes->scan(disk.path(""));
    QVERIFY(scanned.wait());
    QFile::remove(disk.path("a2"));
    QSignalSpy deleted(dupes.get(), &ScanNotifier::deleteFinished);
    dupes->setSelected({disk.path("a1")});
    dupes->deleteSelected(false);
    QVERIFY(deleted.wait());
    // The finish signal comes even though the host was never called, so whoever waits for it is
    // released.
    QCOMPARE(deleted.first().first().value<DeleteResult>(), DeleteResult::nothing());
    QCOMPARE(host().callCount("deleteItems"), 0);
    // The status must return from Cleaning to Done, and the selection must survive for another
    // try.
    QCOMPARE(dupes->status(), ScanStatus::Done);
    QCOMPARE(dupes->selectedPaths(), QStringList{disk.path("a1")});
    QCOMPARE(dupes->lastFreed(), 0);
}
