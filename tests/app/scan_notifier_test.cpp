#include "core/native/value_convert.h"
#include "core/providers/apps_notifier.h"
#include "core/providers/disk_notifier.h"
#include "core/providers/duplicates_notifier.h"
#include "core/providers/junk_notifier.h"
#include "core/providers/large_files_notifier.h"
#include "support/scanned_files.h"
#include "support/scripted_app.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvane;
using namespace orvane::app;

namespace {

const QByteArray kJunkReport = R"({"total": 60, "categories": [
    {"id": "temp", "size": 30, "items": [{"path": "/t/1", "size": 10}, {"path": "/t/2", "size": 20}]},
    {"id": "trash", "size": 5, "items": [{"path": "recycle:", "size": 5}]},
    {"id": "browsers", "size": 25, "items": [{"path": "/b/1", "size": 25}]}]})";

QByteArray script(const QByteArray& method, const QByteArray& answer) {
    return "{\"methods\": {\"" + method + "\": " + answer + "}}";
}

QByteArray reply(const QByteArray& method, const QByteArray& value) {
    return script(method, "{\"reply\": " + value + "}");
}

QStringList paths(const QList<FileItem>& items) {
    QStringList out;
    for (const FileItem& item : items)
        out << item.path;
    return out;
}

} // namespace

// The scan, select and clean cycle of the tools, driven through a scripted host.
class ScanNotifierTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void secondScanWhileScanningIsIgnored();
    void scanSelectsTheDefaultCategories();
    void progressOfOtherTasksIsIgnored();
    void failedScanShowsTheErrorUntilTheNextChange();
    void deletingNothingChangesNothing();
    void deletionWhileBusyIsIgnored();
    void deletionShrinksResultAndSelectionByWhatWentOnly();
    void failedDeletionEndsDoneWithTheError();
    void junkAfterDelete();
    void largeFilesAfterDelete();
    void duplicatesAfterDelete_data();
    void duplicatesAfterDelete();
    void autoSelectKeepsNewestOrOldest_data();
    void autoSelectKeepsNewestOrOldest();
    void fullySelectedGroupsLeaveNoCopy();
    void keepCopiesInSelectsWhatIsOutsideTheFolder_data();
    void keepCopiesInSelectsWhatIsOutsideTheFolder();
    void deletionHoldsBackGroupsWithoutAKeptCopy_data();
    void deletionHoldsBackGroupsWithoutAKeptCopy();
    void deletionWithEverythingHeldBackSendsNothing();
    void toggleCategorySelectsAllThenNone();
    void removeAppDropsOnlyThatProgram();
    void rootIsRememberedAndDiskTreeKept();
    void cancelOnlyAsksTheHost();

  private:
    void scanJunk();
    template <typename Notifier> std::unique_ptr<Notifier> make();

    std::unique_ptr<test::ScriptedApp> m_app;
    std::unique_ptr<JunkNotifier> m_junk;
};

void ScanNotifierTest::init() {
    m_app = std::make_unique<test::ScriptedApp>();
    m_junk = make<JunkNotifier>();
}

void ScanNotifierTest::cleanup() {
    m_junk.reset();
    m_app.reset();
}

template <typename Notifier> std::unique_ptr<Notifier> ScanNotifierTest::make() {
    return std::make_unique<Notifier>(m_app->bridge, m_app->settings, m_app->systemInfo, nullptr);
}

void ScanNotifierTest::scanJunk() {
    QVERIFY(m_app->host.load(reply("scanJunk", kJunkReport)));
    QSignalSpy finished(m_junk.get(), &ScanNotifier::scanFinished);
    m_junk->scan();
    QVERIFY(finished.wait());
}

void ScanNotifierTest::secondScanWhileScanningIsIgnored() {
    QVERIFY(m_app->host.load(script("scanJunk", "{\"delayMs\": 20, \"reply\": {}}")));
    QSignalSpy finished(m_junk.get(), &ScanNotifier::scanFinished);
    m_junk->scan();
    QCOMPARE(m_junk->status(), ScanStatus::Scanning);
    QVERIFY(m_junk->isBusy());
    m_junk->scan();
    QVERIFY(finished.wait());
    QCOMPARE(m_app->host.callCount("scanJunk"), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(m_junk->status(), ScanStatus::Done);
}

void ScanNotifierTest::scanSelectsTheDefaultCategories() {
    scanJunk();
    QCOMPARE(m_junk->selectedPaths(), QStringList({"/t/1", "/t/2", "/b/1"}));
    QVERIFY(!m_junk->isSelected("recycle:"));
    QCOMPARE(m_junk->selectedBytes(), 55);
    QCOMPARE(m_junk->total(), 60);
    QCOMPARE(m_junk->categories()->rowCount(), 3);
    QCOMPARE(m_junk->lastFreed(), 0);
}

void ScanNotifierTest::progressOfOtherTasksIsIgnored() {
    QVERIFY(m_app->host.load(script("scanJunk", R"({"reply": {},
        "events": [{"task": "junk", "path": "/t/1", "count": 1, "bytes": 10},
                   {"task": "large", "path": "/big", "count": 9, "bytes": 99}]})")));
    QSignalSpy finished(m_junk.get(), &ScanNotifier::scanFinished);
    m_junk->scan();
    QVERIFY(finished.wait());
    QVERIFY(m_junk->hasProgress());
    QCOMPARE(m_junk->progress(), (ScanProgress{"junk", "/t/1", 1, 10}));
    // The listener is gone once the scan has finished.
    m_app->host.sendEvent(host::ValueMap{{"task", "junk"}, {"count", 5}});
    QCOMPARE(m_junk->progress().count, 1);
}

void ScanNotifierTest::failedScanShowsTheErrorUntilTheNextChange() {
    QVERIFY(m_app->host.load(
        script("scanJunk", R"({"error": {"code": "E1", "message": "walk failed"}})")));
    QSignalSpy finished(m_junk.get(), &ScanNotifier::scanFinished);
    m_junk->scan();
    QVERIFY(finished.wait());
    QCOMPARE(m_junk->status(), ScanStatus::Error);
    QVERIFY(m_junk->error().contains("walk failed"));
    QVERIFY(!m_junk->hasResult());
    QSignalSpy errorChanged(m_junk.get(), &ScanNotifier::errorChanged);
    m_junk->toggle("/x");
    QCOMPARE(m_junk->error(), QString());
    QCOMPARE(errorChanged.count(), 1);
    QCOMPARE(m_junk->status(), ScanStatus::Error);
}

void ScanNotifierTest::deletingNothingChangesNothing() {
    QSignalSpy finished(m_junk.get(), &ScanNotifier::deleteFinished);
    QSignalSpy status(m_junk.get(), &ScanNotifier::statusChanged);
    m_junk->deleteSelected(false);
    QCOMPARE(finished.count(), 1);
    const auto result = finished.at(0).at(0).value<DeleteResult>();
    QCOMPARE(result, DeleteResult::nothing());
    QVERIFY(result.ok);
    QCOMPARE(status.count(), 0);
    QCOMPARE(m_app->host.callCount("deleteItems"), 0);
}

void ScanNotifierTest::deletionWhileBusyIsIgnored() {
    QVERIFY(m_app->host.load(script("scanJunk", "{\"delayMs\": 20, \"reply\": {}}")));
    QSignalSpy scanned(m_junk.get(), &ScanNotifier::scanFinished);
    QSignalSpy deleted(m_junk.get(), &ScanNotifier::deleteFinished);
    m_junk->scan();
    m_junk->setSelected({"/t/1"});
    m_junk->deleteSelected(false);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).value<DeleteResult>(), DeleteResult::nothing());
    QCOMPARE(m_junk->status(), ScanStatus::Scanning);
    QVERIFY(scanned.wait());
    QCOMPARE(m_app->host.callCount("deleteItems"), 0);
}

void ScanNotifierTest::deletionShrinksResultAndSelectionByWhatWentOnly() {
    scanJunk();
    m_junk->toggle("recycle:");
    QVERIFY(m_app->host.load(script("deleteItems", R"({"reply":
        {"freed": 30, "failed": ["/t/2"], "error": "permission denied", "inTrash": []},
        "events": [{"task": "delete", "path": "/t/1", "count": 1, "bytes": 10}]})")));
    QSignalSpy finished(m_junk.get(), &ScanNotifier::deleteFinished);
    QSignalSpy progressed(m_junk.get(), &ScanNotifier::progressChanged);
    const int systemLoads = m_app->host.callCount("systemInfo");
    m_junk->deleteSelected(true);
    QCOMPARE(m_junk->status(), ScanStatus::Cleaning);
    QVERIFY(finished.wait());

    QCOMPARE(m_app->host.lastArguments("deleteItems")["toTrash"], host::Value(true));
    QCOMPARE(m_app->host.lastArguments("deleteItems")["paths"],
             host::Value(host::ValueList{"/t/1", "/t/2", "/b/1", "recycle:"}));
    // The host knows the junk roots itself.
    QCOMPARE(m_app->host.lastArguments("deleteItems")["roots"], host::Value(host::ValueList{}));
    QCOMPARE(finished.at(0).at(0).value<DeleteResult>().freed, 30);
    QCOMPARE(m_junk->status(), ScanStatus::Done);
    QCOMPARE(m_junk->selectedPaths(), QStringList({"/t/2"}));
    QCOMPARE(paths(m_junk->state().result->categories[0].items), QStringList({"/t/2"}));
    QCOMPARE(m_junk->lastFreed(), 30);
    QCOMPARE(m_junk->lastFailed(), 1);
    QCOMPARE(m_junk->error(), "permission denied");
    QVERIFY(!m_junk->hasProgress());
    QCOMPARE(progressed.count(), 2); // the "delete" event, then cleared
    QCOMPARE(m_app->settings.totalFreed(), 30);
    QCOMPARE(m_app->host.callCount("systemInfo"), systemLoads + 1);
}

void ScanNotifierTest::failedDeletionEndsDoneWithTheError() {
    scanJunk();
    QVERIFY(m_app->host.load(reply("deleteItems", R"({"freed": 10})")));
    m_junk->setSelected({"/t/1"});
    QSignalSpy finished(m_junk.get(), &ScanNotifier::deleteFinished);
    m_junk->deleteSelected(false);
    QVERIFY(finished.wait());
    QVERIFY(m_app->host.load(
        script("deleteItems", R"({"error": {"code": "E9", "message": "host gone"}})")));
    m_junk->setSelected({"/t/2"});
    const JunkReport before = *m_junk->state().result;
    m_junk->deleteSelected(false);
    QVERIFY(finished.wait());
    const auto result = finished.at(1).at(0).value<DeleteResult>();
    QCOMPARE(result.ok, false);
    QCOMPARE(result.freed, 0);
    QVERIFY(result.error.contains("host gone"));
    QCOMPARE(m_junk->status(), ScanStatus::Done);
    QCOMPARE(m_junk->error(), result.error);
    QCOMPARE(*m_junk->state().result, before);
    QCOMPARE(m_junk->selectedPaths(), QStringList({"/t/2"}));
    QCOMPARE(m_junk->lastFreed(), 10); // from the deletion before
    QCOMPARE(m_app->settings.totalFreed(), 10);
}

void ScanNotifierTest::junkAfterDelete() {
    scanJunk();
    QVERIFY(m_app->host.load(reply("deleteItems", R"({"freed": 35})")));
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

void ScanNotifierTest::largeFilesAfterDelete() {
    auto large = make<LargeFilesNotifier>();
    QVERIFY(m_app->host.load(reply("scanLargeFiles", R"({"items": [
        {"path": "/a", "size": 30}, {"path": "/b", "size": 20}, {"path": "/c", "size": 10}]})")));
    QVERIFY(m_app->host.load(reply("deleteItems", R"({"freed": 20})")));
    QSignalSpy scanned(large.get(), &ScanNotifier::scanFinished);
    QSignalSpy deleted(large.get(), &ScanNotifier::deleteFinished);
    large->scan("/home/u", 5);
    QVERIFY(scanned.wait());
    QVERIFY(large->selectedPaths().isEmpty());
    large->toggle("/b");
    large->deleteSelected(false);
    QVERIFY(deleted.wait());
    // The host reaches the deleted paths from the folder the scan walked.
    QCOMPARE(m_app->host.lastArguments("deleteItems")["roots"],
             host::Value(host::ValueList{"/home/u"}));
    QCOMPARE(paths(*large->state().result), QStringList({"/a", "/c"}));
    QCOMPARE(large->items()->rowCount(), 2);
}

void ScanNotifierTest::duplicatesAfterDelete_data() {
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<qint64>("wasted");
    QTest::newRow("one of three") << QStringList{"1"} << QStringList{"2", "3"} << qint64(10);
    QTest::newRow("two of three, group dropped")
        << QStringList{"1", "3"} << QStringList{} << qint64(0);
}

void ScanNotifierTest::duplicatesAfterDelete() {
    QFETCH(QStringList, removed);
    QFETCH(QStringList, left);
    QFETCH(qint64, wasted);
    auto dupes = make<DuplicatesNotifier>();
    test::ScannedFiles disk;
    QVERIFY(m_app->host.load(reply("scanDuplicates", R"({"groups": [{"size": 10, "wasted": 20,
        "hash": "h", "files": [)" + disk.write("1", 10) + ", " +
                                                         disk.write("2", 10) + ", " +
                                                         disk.write("3", 10) + "]}]}")));
    QVERIFY(m_app->host.load(reply("deleteItems", "{}")));
    QSignalSpy scanned(dupes.get(), &ScanNotifier::scanFinished);
    QSignalSpy deleted(dupes.get(), &ScanNotifier::deleteFinished);
    dupes->scan("/d");
    QVERIFY(scanned.wait());
    QCOMPARE(m_app->host.lastArguments("scanDuplicates")["minSize"],
             host::Value(std::int64_t(1048576)));
    QStringList selected;
    for (const QString& name : removed)
        selected << disk.path(name);
    dupes->setSelected(selected);
    dupes->deleteSelected(false);
    QVERIFY(deleted.wait());
    QCOMPARE(m_app->host.callCount("deleteItems"), 1);
    QCOMPARE(m_app->host.lastArguments("deleteItems")["roots"], host::Value(host::ValueList{"/d"}));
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
    dupes->autoSelect(keepNewest);
    QVERIFY(dupes->selectedPaths().isEmpty());
    QVERIFY(m_app->host.load(reply("scanDuplicates", R"({"groups": [{"size": 1, "hash": "h",
        "files": [{"path": "/t100", "modified": 100}, {"path": "/t300", "modified": 300},
                  {"path": "/t200", "modified": 200}]}]})")));
    QSignalSpy scanned(dupes.get(), &ScanNotifier::scanFinished);
    dupes->scan("/d");
    QVERIFY(scanned.wait());
    dupes->setSelected({"/elsewhere"});
    dupes->autoSelect(keepNewest);
    QCOMPARE(dupes->selectedPaths(), selected);
}

void ScanNotifierTest::fullySelectedGroupsLeaveNoCopy() {
    auto dupes = make<DuplicatesNotifier>();
    QVERIFY(dupes->fullySelectedGroups().isEmpty());
    QVERIFY(m_app->host.load(reply("scanDuplicates", R"({"groups": [
        {"hash": "a", "files": [{"path": "/a1"}, {"path": "/a2"}]},
        {"hash": "b", "files": [{"path": "/b1"}, {"path": "/b2"}]}]})")));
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
    const QStringList outsideOfKeep = {"/other/b1", "/other/a2", "/other/a3"};
    QTest::newRow("folder") << "/keep" << outsideOfKeep;
    QTest::newRow("trailing separator") << "/keep/" << outsideOfKeep;
    QTest::newRow("a name's prefix is no folder") << "/ke" << QStringList{"/other/b1", "/keep/a1"};
    QTest::newRow("the root holds every copy") << "/" << QStringList{};
}

// Group a has one copy inside /keep, group b none, group c only copies inside.
void ScanNotifierTest::keepCopiesInSelectsWhatIsOutsideTheFolder() {
    QFETCH(QString, folder);
    QFETCH(QStringList, selected);
    auto dupes = make<DuplicatesNotifier>();
    QVERIFY(m_app->host.load(reply("scanDuplicates", R"({"groups": [
        {"hash": "a", "files": [{"path": "/keep/a1"}, {"path": "/other/a2"}, {"path": "/other/a3"}]},
        {"hash": "b", "files": [{"path": "/other/b1"}, {"path": "/other/b2"}]},
        {"hash": "c", "files": [{"path": "/keep/c1"}, {"path": "/keep/sub/c2"}]}]})")));
    QSignalSpy scanned(dupes.get(), &ScanNotifier::scanFinished);
    dupes->scan("/");
    QVERIFY(scanned.wait());
    dupes->setSelected({"/other/b1", "/keep/a1"});
    dupes->keepCopiesIn(folder);
    QCOMPARE(dupes->selectedPaths(), selected);
}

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
    QVERIFY(m_app->host.load(reply(
        "scanDuplicates", R"({"groups": [{"size": 10, "hash": "a", "files": [)" +
                              disk.write("a1", 10) + ", " + disk.write("a2", 10) + ", " +
                              disk.write("a3", 10) + R"(]}, {"size": 10, "hash": "b", "files": [)" +
                              disk.write("b1", 10) + ", " + disk.write("b2", 10) + "]}]}")));
    QVERIFY(m_app->host.load(reply("deleteItems", "{}")));
    QSignalSpy scanned(dupes.get(), &ScanNotifier::scanFinished);
    dupes->scan(disk.path(""));
    QVERIFY(scanned.wait());
    const auto change = [&disk](const QString& name, const QString& how) {
        if (how == "touched") disk.setModified(name, 1'700'000'060);
        if (how == "grown") disk.write(name, 11);
        if (how == "removed" || how == "link") QFile::remove(disk.path(name));
        // A link to an identical copy of the same size and time.
        if (how == "link") QFile::link(disk.path("b2"), disk.path(name));
    };
    change("a2", second);
    change("a3", third);

    QSignalSpy missing(dupes.get(), &DuplicatesNotifier::keptCopiesMissing);
    QSignalSpy deleted(dupes.get(), &ScanNotifier::deleteFinished);
    dupes->setSelected({disk.path("a1"), disk.path("b1")});
    dupes->deleteSelected(false);
    QCOMPARE(dupes->status(), ScanStatus::Cleaning);
    QVERIFY(deleted.wait());
    const host::ValueList sent =
        m_app->host.lastArguments("deleteItems")["paths"].as<host::ValueList>();
    QCOMPARE(sent.size(), heldBack ? 1 : 2);
    QCOMPARE(sent.back(), host::Value(toUtf8(disk.path("b1"))));
    QCOMPARE(missing.count(), heldBack ? 1 : 0);
    if (heldBack) QCOMPARE(missing.first().first().toInt(), 1);
    QCOMPARE(dupes->isSelected(disk.path("a1")), heldBack);
    // Group b is gone with its copy; group a keeps every file it held back.
    QCOMPARE(dupes->state().result->size(), 1);
    QCOMPARE(dupes->state().result->front().files.size(), heldBack ? 3 : 2);
}

void ScanNotifierTest::deletionWithEverythingHeldBackSendsNothing() {
    auto dupes = make<DuplicatesNotifier>();
    test::ScannedFiles disk;
    QVERIFY(m_app->host.load(reply("scanDuplicates", R"({"groups": [{"size": 10, "hash": "a",
        "files": [)" + disk.write("a1", 10) + ", " + disk.write("a2", 10) +
                                                         "]}]}")));
    QSignalSpy scanned(dupes.get(), &ScanNotifier::scanFinished);
    dupes->scan(disk.path(""));
    QVERIFY(scanned.wait());
    QFile::remove(disk.path("a2"));
    QSignalSpy deleted(dupes.get(), &ScanNotifier::deleteFinished);
    dupes->setSelected({disk.path("a1")});
    dupes->deleteSelected(false);
    QVERIFY(deleted.wait());
    QCOMPARE(deleted.first().first().value<DeleteResult>(), DeleteResult::nothing());
    QCOMPARE(m_app->host.callCount("deleteItems"), 0);
    QCOMPARE(dupes->status(), ScanStatus::Done);
    QCOMPARE(dupes->selectedPaths(), QStringList{disk.path("a1")});
    QCOMPARE(dupes->lastFreed(), 0);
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

void ScanNotifierTest::removeAppDropsOnlyThatProgram() {
    auto apps = make<AppsNotifier>();
    QVERIFY(m_app->host.load(reply("listApps", R"({"apps": [
        {"name": "A", "path": "/opt/a", "bundleId": "dpkg:a"},
        {"name": "A too", "path": "/opt/a", "bundleId": "flatpak:a"},
        {"name": "B", "path": "/opt/b", "bundleId": "dpkg:b"}]})")));
    QSignalSpy scanned(apps.get(), &ScanNotifier::scanFinished);
    apps->scan();
    QVERIFY(scanned.wait());
    apps->removeApp(apps->state().result->at(0));
    QCOMPARE(apps->state().result->size(), 2);
    QCOMPARE(apps->state().result->at(0).name, "A too");
    QCOMPARE(apps->status(), ScanStatus::Done);
    QCOMPARE(apps->apps()->rowCount(), 2);
}

void ScanNotifierTest::rootIsRememberedAndDiskTreeKept() {
    auto disk = make<DiskNotifier>();
    QCOMPARE(disk->lastRoot(), QString());
    QVERIFY(m_app->host.load(reply("analyzeDisk", R"({"name": "u", "path": "/home/u",
        "size": 30, "isDir": true, "children": [{"name": "…", "isOther": true, "size": 30}]})")));
    QSignalSpy scanned(disk.get(), &ScanNotifier::scanFinished);
    disk->analyze("/home/u");
    QCOMPARE(disk->lastRoot(), "/home/u");
    QVERIFY(scanned.wait());
    QCOMPARE(disk->root().children.size(), size_t(1));
    QVERIFY(disk->root().children[0].isOther);
}

void ScanNotifierTest::cancelOnlyAsksTheHost() {
    QSignalSpy status(m_junk.get(), &ScanNotifier::statusChanged);
    m_junk->cancel();
    QCOMPARE(m_app->host.callCount("cancel"), 1);
    QCOMPARE(status.count(), 0);
}

QTEST_GUILESS_MAIN(ScanNotifierTest)
#include "scan_notifier_test.moc"
