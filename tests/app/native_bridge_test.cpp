/*
 * Exercises NativeBridge in both directions: the argument maps it sends for an operation, and the
 * records it makes from the host's replies. A test scripts a reply as JSON, calls the bridge with
 * itself as the caller, and waits on an Awaited, whose outcome holds either a value or an error
 * text. Replies are read leniently where something is absent and strictly where a field has the
 * wrong type, with exceptions that have tests of their own. Further tests cover the progress
 * events, the timing and lifetime of answers, and the conversion between Qt and host values.
 */
#include "core/native/value_convert.h"
#include "support/awaited.h"
#include "support/scripted_app.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvane;
using namespace orvane::app;
using test::Awaited;

namespace {

// Scripts one method's reply, given as JSON.
void replyWith(ScriptedHost& host, const char* method, const QByteArray& reply) {
    // The reply goes in as raw JSON, so a text has to bring its own quotes, as R"("/home/u")"
    // does.
    const QByteArray script =
        "{\"methods\": {\"" + QByteArray(method) + "\": {\"reply\": " + reply + "}}}";
    // A failure here marks the test as failed but returns only from this helper; the script is
    // printed as the message.
    QVERIFY2(host.load(script), script.constData());
}

} // namespace

// A test passes itself as the caller of its requests, which ties the answers to an object that
// outlives the wait.
class NativeBridgeTest : public QObject {
    Q_OBJECT

  private slots:
    // A new host for each test and each data row, so scripts and recorded arguments start empty of
    // what earlier tests did.
    void init() { m_app = std::make_unique<test::ScriptedApp>(); }
    void cleanup() { m_app.reset(); }

    void readsFieldsByTheRules_data();
    void readsFieldsByTheRules();
    void listElementThatIsNotAMapFails();
    void replyThatIsNotAMapReadsAsDefaults_data();
    void replyThatIsNotAMapReadsAsDefaults();
    void junkReportDropsEmptyCategoriesInHostOrder();
    void deleteAndStartupReadOkDifferently();
    void failedPathsReadAsText();
    void duplicateCopiesAreNamedBelowTheRoot();
    void historyAndRestoreRepliesRead();
    void systemDiskIsTheMarkedOneElseTheFirst_data();
    void systemDiskIsTheMarkedOneElseTheFirst();
    void brokenIconsNeverFailTheList();
    void sendsTheArgumentsOfEachOperation();
    void uninstallSendsTheSilentCommandWhenThereIsOne_data();
    void uninstallSendsTheSilentCommandWhenThereIsOne();
    void homeDirAndPickFolderReadNull();
    void channelErrorsAndMissingMethodsFail();
    void progressReachesEveryListener();
    void answersArriveAfterTheCallAndOnlyWhileTheCallerLives();
    void pagesGetNumberedReplies();
    void valuesConvertExactly();

  private:
    std::unique_ptr<test::ScriptedApp> m_app;
};

void NativeBridgeTest::readsFieldsByTheRules_data() {
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("size");
    QTest::newRow("integer") << QByteArray(R"({"size": 1900})") << true << qint64(1900);
    // Written with an exponent the number is read as floating point, 1900.0, and still lands in
    // the integer field.
    QTest::newRow("floating, truncated")
        << QByteArray(R"({"size": 1.9e3})") << true << qint64(1900);
    // Truncation gives -1, where rounding down would give -2.
    QTest::newRow("negative floating toward zero")
        << QByteArray(R"({"size": -1.9})") << true << qint64(-1);
    // This is 2^53 + 1, which a double cannot hold: read through one it would end in 992, so
    // integers have to stay integers all the way.
    QTest::newRow("beyond double precision, exact")
        << QByteArray(R"({"size": 9007199254740993})") << true << qint64(9007199254740993LL);
    // A null and a missing field both read as the default and do not fail the reply.
    QTest::newRow("null") << QByteArray(R"({"size": null})") << true << qint64(0);
    QTest::newRow("missing") << QByteArray(R"({})") << true << qint64(0);
    // A wrong type is not converted: "12" fails instead of becoming 12. The size column is not
    // compared in the rows that fail.
    QTest::newRow("text where a number belongs")
        << QByteArray(R"({"size": "12"})") << false << qint64(0);
    QTest::newRow("number where text belongs")
        << QByteArray(R"({"name": 5})") << false << qint64(0);
    QTest::newRow("number where a flag belongs")
        << QByteArray(R"({"isDir": 1})") << false << qint64(0);
}

void NativeBridgeTest::readsFieldsByTheRules() {
    QFETCH(QByteArray, item);
    QFETCH(bool, ok);
    QFETCH(qint64, size);
    // The item is the only element of the list, and one bad field in it fails the whole reply.
    replyWith(m_app->host, "scanLargeFiles", "{\"items\": [" + item + "]}");
    Awaited<QList<FileItem>> got;
    m_app->bridge.scanLargeFiles(this, "/r", 1, got.done());
    QVERIFY(got.wait());
    QCOMPARE(got.outcome->ok(), ok);
    if (!ok) {
        QVERIFY(!got.outcome->error().isEmpty());
        return;
    }
    QCOMPARE(got.value().size(), 1);
    QCOMPARE(got.value()[0].size, size);
    // The rows that succeed give at most a size, so the other fields show their defaults.
    QCOMPARE(got.value()[0].name, QString());
    QCOMPARE(got.value()[0].isDir, false);
}

void NativeBridgeTest::listElementThatIsNotAMapFails() {
    // The first element is a proper map, but the number after it fails the whole list; the bridge
    // does not return the part it could read.
    replyWith(m_app->host, "listApps", R"({"apps": [{"name": "a"}, 1]})");
    Awaited<QList<AppInfo>> got;
    m_app->bridge.listApps(this, got.done());
    QVERIFY(got.wait());
    QVERIFY(!got.outcome->ok());
}

// Only the outermost reply is treated this leniently: a null, a text or a list there gives a
// default record and a successful outcome, while an element of the wrong kind inside a list is an
// error.
void NativeBridgeTest::replyThatIsNotAMapReadsAsDefaults_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("null") << QByteArray("null");
    QTest::newRow("text") << QByteArray(R"("junk")");
    QTest::newRow("list") << QByteArray("[1, 2]");
}

void NativeBridgeTest::replyThatIsNotAMapReadsAsDefaults() {
    QFETCH(QByteArray, reply);
    replyWith(m_app->host, "scanJunk", reply);
    replyWith(m_app->host, "memoryInfo", reply);
    Awaited<JunkReport> junk;
    Awaited<MemoryInfo> memory;
    m_app->bridge.scanJunk(this, {}, junk.done());
    m_app->bridge.memoryInfo(this, memory.done());
    QVERIFY(junk.wait());
    QVERIFY(memory.wait());
    QCOMPARE(junk.value(), JunkReport());
    QCOMPARE(memory.value(), MemoryInfo());
}

void NativeBridgeTest::junkReportDropsEmptyCategoriesInHostOrder() {
    // The trash category has no items and is left out. The other two keep the host's order, and
    // the total stays at the host's 30.
    replyWith(m_app->host, "scanJunk", R"({"total": 30, "count": 3, "cancelled": false,
        "categories": [
            {"id": "temp", "size": 10, "items": [{"path": "/t/a", "size": 10}]},
            {"id": "trash", "size": 0, "items": []},
            {"id": "browsers", "size": 20, "items": [{"path": "/b/a", "size": 20}]}]})");
    Awaited<JunkReport> got;
    m_app->bridge.scanJunk(this, {}, got.done());
    QVERIFY(got.wait());
    QCOMPARE(got.value().categories.size(), 2);
    QCOMPARE(got.value().categories[0].id, "temp");
    QCOMPARE(got.value().categories[1].id, "browsers");
    QCOMPARE(got.value().categories[1].items[0].path, "/b/a");
    QCOMPARE(got.value().total, 30);
}

// Neither reply carries "ok". A deletion then counts as done, whereas a change to a startup item
// counts as refused, so the two must not share one default.
void NativeBridgeTest::deleteAndStartupReadOkDifferently() {
    replyWith(m_app->host, "deleteItems", R"({"freed": 5})");
    replyWith(m_app->host, "setStartupItem", "{}");
    Awaited<DeleteResult> deleted;
    Awaited<bool> set;
    m_app->bridge.deleteItems(this, {"/a"}, {}, {}, deleted.done());
    m_app->bridge.setStartupItem(this, StartupItem{}, true, set.done());
    QVERIFY(deleted.wait());
    QVERIFY(set.wait());
    QCOMPARE(deleted.value().ok, true);
    QCOMPARE(deleted.value().freed, 5);
    QCOMPARE(set.value(), false);
}

// The host names each copy by its path below the root and its time; the
// record makes the full path, the name, the extension and the size.
void NativeBridgeTest::duplicateCopiesAreNamedBelowTheRoot() {
    // The root already ends in a slash, and joining it with "x/Photo.JPG" must not double it.
    replyWith(m_app->host, "scanDuplicates",
              R"({"root": "/data/", "groups": [{"size": 7, "wasted": 7, "hash": "ab",
                  "paths": ["x/Photo.JPG", "y"], "modified": [100, 200]}]})");
    Awaited<QList<DuplicateGroup>> got;
    m_app->bridge.scanDuplicates(this, "/data/", 1, true, got.done());
    QVERIFY(got.wait());
    QCOMPARE(got.value().size(), 1);
    const QList<FileItem>& files = got.value().front().files;
    QCOMPARE(files.size(), 2);
    QCOMPARE(files[0].path, "/data/x/Photo.JPG");
    QCOMPARE(files[0].name, "Photo.JPG");
    // The extension is lower-cased while the name and path keep their case, and the group's size
    // of 7 is given to each copy.
    QCOMPARE(files[0].ext, "jpg");
    QCOMPARE(files[0].size, 7);
    QCOMPARE(files[0].modified, 100);
    QCOMPARE(files[1].path, "/data/y");
    QCOMPARE(files[1].modified, 200);

    // Without a root the paths are taken as full; a time missing reads 0; a
    // path that is not text fails the reply.
    replyWith(m_app->host, "scanDuplicates",
              R"({"groups": [{"size": 1, "paths": ["/a/b", "/c"], "modified": [5]}]})");
    Awaited<QList<DuplicateGroup>> bare;
    m_app->bridge.scanDuplicates(this, "/", 1, true, bare.done());
    QVERIFY(bare.wait());
    QCOMPARE(bare.value().front().files[0].path, "/a/b");
    QCOMPARE(bare.value().front().files[1].modified, 0);
    replyWith(m_app->host, "scanDuplicates", R"({"groups": [{"paths": [3]}]})");
    Awaited<QList<DuplicateGroup>> broken;
    m_app->bridge.scanDuplicates(this, "/", 1, true, broken.done());
    QVERIFY(broken.wait());
    QVERIFY(!broken.outcome->ok());
}

// Entries of "failed" that are not text are turned into text, 7 into "7" and true into "true".
// This differs from the copies of scanDuplicates, where a number in place of a path fails the
// reply.
void NativeBridgeTest::failedPathsReadAsText() {
    replyWith(m_app->host, "deleteItems",
              R"({"ok": false, "failed": ["/a", 7, true], "error": "denied",
                  "inTrash": ["/b"], "inTrashBytes": 3})");
    Awaited<DeleteResult> got;
    m_app->bridge.deleteItems(this, {"/a"}, {true, false, {}, {}}, {}, got.done());
    QVERIFY(got.wait());
    QCOMPARE(got.value().failed, QStringList({"/a", "7", "true"}));
    QCOMPARE(got.value().ok, false);
    QCOMPARE(got.value().error, "denied");
    QCOMPARE(got.value().inTrash, QStringList({"/b"}));
    QCOMPARE(got.value().inTrashBytes, 3);
}

void NativeBridgeTest::historyAndRestoreRepliesRead() {
    // The second run gives only its id and tool, so its counts read as 0.
    replyWith(m_app->host, "listHistory", R"({"runs": [
        {"run": "b2", "time": 1700000100, "tool": "junk", "items": 3, "bytes": 30,
         "removed": 1, "inTrash": 2, "failed": 0, "restored": 0, "restorable": 1,
         "restorableBytes": 10},
        {"run": "a1", "tool": "cli"}]})");
    replyWith(m_app->host, "historyRun", R"({"ok": true, "run": "b2", "tool": "junk", "items": [
        {"path": "/t/1", "bytes": 10, "outcome": "inTrash", "where": "/T/files/1",
         "reason": "", "restorable": true},
        {"path": "/t/2", "bytes": 0, "outcome": "failed", "reason": "denied"}]})");
    // This reply has no "ok" either, and the result reads as ok, even with paths that could not be
    // restored.
    replyWith(m_app->host, "restoreItems", R"({"restored": ["/t/1"], "conflict": ["/t/3"],
        "gone": [], "failed": ["/t/4"], "reasons": ["link"], "restoredBytes": 10})");
    Awaited<QList<HistoryRunSummary>> runs;
    Awaited<HistoryRunDetail> run;
    Awaited<RestoreResult> restored;
    m_app->bridge.listHistory(this, runs.done());
    // The run is asked for as "b" and the reply names "b2"; the bridge reads what the host answers
    // without comparing the two.
    m_app->bridge.historyRun(this, "b", run.done());
    m_app->bridge.restoreItems(this, "b2", {}, restored.done());
    QVERIFY(runs.wait() && run.wait() && restored.wait());
    QCOMPARE(runs.value().size(), 2);
    QCOMPARE(runs.value()[0].restorable, 1);
    QCOMPARE(runs.value()[0].restorableBytes, 10);
    QCOMPARE(runs.value()[1].tool, "cli");
    QCOMPARE(runs.value()[1].items, 0);
    QVERIFY(run.value().ok);
    QCOMPARE(run.value().items.size(), 2);
    QVERIFY(run.value().items[0].restorable);
    QCOMPARE(run.value().items[1].reason, "denied");
    QCOMPARE(restored.value().restored, QStringList({"/t/1"}));
    // One conflict, none gone and one failed make 2 missed.
    QCOMPARE(restored.value().missedCount(), 2);
    QCOMPARE(restored.value().reasons, QStringList({"link"}));
    QVERIFY(restored.value().ok);
}

void NativeBridgeTest::systemDiskIsTheMarkedOneElseTheFirst_data() {
    QTest::addColumn<QByteArray>("disks");
    QTest::addColumn<QString>("expected"); // "" for none
    QTest::newRow("none marked") << QByteArray(R"([{"name": "A"}, {"name": "B"}])") << "A";
    // The mark wins over the position in the list; the first disk is only the fallback.
    QTest::newRow("second marked")
        << QByteArray(R"([{"name": "A"}, {"name": "B", "isSystem": true}])") << "B";
    QTest::newRow("no disks") << QByteArray("[]") << "";
}

void NativeBridgeTest::systemDiskIsTheMarkedOneElseTheFirst() {
    QFETCH(QByteArray, disks);
    QFETCH(QString, expected);
    replyWith(m_app->host, "systemInfo", "{\"disks\": " + disks + ", \"memUsed\": 1}");
    Awaited<SystemInfo> got;
    m_app->bridge.systemInfo(this, got.done());
    QVERIFY(got.wait());
    const auto disk = got.value().systemDisk();
    // An empty expectation stands for no disk at all, in which case systemDisk() has no value and
    // there is no name to compare.
    QCOMPARE(disk.has_value(), !expected.isEmpty());
    if (disk) QCOMPARE(disk->name, expected);
}

void NativeBridgeTest::brokenIconsNeverFailTheList() {
    // A broken icon is not treated like other malformed fields: the app stays in the list and only
    // its icon has no value.
    replyWith(m_app->host, "listApps", R"({"apps": [
        {"name": "good", "icon": "iVBORw0KGgo="},
        {"name": "empty", "icon": ""},
        {"name": "broken", "icon": "not base64 at all!"},
        {"name": "missing"}]})");
    Awaited<QList<AppInfo>> got;
    m_app->bridge.listApps(this, got.done());
    QVERIFY(got.wait());
    QVERIFY(got.outcome->ok());
    QCOMPARE(got.value().size(), 4);
    QCOMPARE(got.value()[0].icon, QByteArray("\x89PNG\r\n\x1a\n"));
    // Entries 1 to 3 are the empty, the undecodable and the missing icon, which all end the same
    // way.
    for (int i = 1; i < 4; ++i)
        QVERIFY(!got.value()[i].icon.has_value());
}

void NativeBridgeTest::sendsTheArgumentsOfEachOperation() {
    auto& bridge = m_app->bridge;
    auto& host = m_app->host;
    // One generic lambda fits the callbacks of all these operations, whatever their result type,
    // because only what is sent matters here.
    const auto ignore = [](const auto&) {};
    AppInfo app;
    app.name = "App";
    app.path = "/opt/app";
    app.bundleId = "dpkg:app";
    app.publisher = "Maker";
    StartupItem loginItem;
    loginItem.id = "x.desktop";
    loginItem.kind = "loginItem";
    StartupItem daemon;
    daemon.id = "y.desktop";
    daemon.kind = "daemon";
    // The calls go out in a row and are compared without waiting, since the host records the
    // arguments when the call is made. The 5000000000 does not fit in 32 bits, so the size has to
    // travel as a 64-bit integer.
    bridge.scanLargeFiles(this, "/data", 5000000000LL, ignore);
    bridge.scanDuplicates(this, "/data", 1048576, false, ignore);
    bridge.analyzeDisk(this, "/data", ignore);
    bridge.deleteItems(this, {"/a", "/b"}, {true, true, "dupes", "run7"}, {"/data"}, ignore);
    bridge.historyRun(this, "run7", ignore);
    bridge.exportHistoryRun(this, "run7", "/exports", ignore);
    bridge.restoreItems(this, "run7", {"/a"}, ignore);
    bridge.appLeftovers(this, app, ignore);
    bridge.setStartupItem(this, loginItem, false, ignore);
    bridge.removeStartupItem(this, daemon, ignore);
    bridge.reveal("/a b");
    const host::ValueList paths{"/a", "/b"};
    QCOMPARE(host.lastArguments("scanLargeFiles"),
             host::Value(host::ValueMap{{"root", "/data"}, {"minSize", std::int64_t(5000000000)}}));
    QCOMPARE(host.lastArguments("scanDuplicates"),
             host::Value(host::ValueMap{
                 {"root", "/data"}, {"minSize", std::int64_t(1048576)}, {"useCache", false}}));
    // The caller gives only the path; the depth of 5 is added by the bridge.
    QCOMPARE(host.lastArguments("analyzeDisk"),
             host::Value(host::ValueMap{{"path", "/data"}, {"depth", std::int64_t(5)}}));
    // The last two options arrive as "tool" and "run", and the separate list of folders as
    // "roots". "allowAdmin" is not among the values passed in: the bridge adds it.
    QCOMPARE(host.lastArguments("deleteItems"),
             host::Value(host::ValueMap{{"paths", paths},
                                        {"toTrash", true},
                                        {"keepInTrash", true},
                                        {"tool", "dupes"},
                                        {"run", "run7"},
                                        {"roots", host::ValueList{"/data"}},
                                        {"allowAdmin", true}}));
    QCOMPARE(host.lastArguments("historyRun"), host::Value(host::ValueMap{{"run", "run7"}}));
    QCOMPARE(host.lastArguments("exportHistoryRun"),
             host::Value(host::ValueMap{{"run", "run7"}, {"folder", "/exports"}}));
    QCOMPARE(host.lastArguments("restoreItems"),
             host::Value(host::ValueMap{{"run", "run7"}, {"paths", host::ValueList{"/a"}}}));
    // Leftovers are looked up by bundle id, name and publisher; the app's path is set above but
    // not sent.
    QCOMPARE(host.lastArguments("appLeftovers"),
             host::Value(host::ValueMap{
                 {"bundleId", "dpkg:app"}, {"name", "App"}, {"publisher", "Maker"}}));
    QCOMPARE(host.lastArguments("setStartupItem"),
             host::Value(
                 host::ValueMap{{"id", "x.desktop"}, {"kind", "loginItem"}, {"enabled", false}}));
    // A removal names the item by id and kind only, without the "enabled" that a change carries.
    QCOMPARE(host.lastArguments("removeStartupItem"),
             host::Value(host::ValueMap{{"id", "y.desktop"}, {"kind", "daemon"}}));
    // The space goes through as it is, with no quoting or escaping.
    QCOMPARE(host.lastArguments("revealPath"), host::Value(host::ValueMap{{"path", "/a b"}}));
    bridge.openTrash();
    // The bin has no method of its own: it is opened through openPath with a fixed shell name.
    QCOMPARE(host.lastArguments("openPath"),
             host::Value(host::ValueMap{{"path", "shell:RecycleBinFolder"}}));
    bridge.cancel();
    // cancel carries no arguments, so the call count below is what shows that it was sent.
    QVERIFY(host.lastArguments("cancel").isNull());
    QCOMPARE(host.callCount("cancel"), 1);
}

void NativeBridgeTest::uninstallSendsTheSilentCommandWhenThereIsOne_data() {
    QTest::addColumn<QString>("quiet");
    QTest::addColumn<QString>("expected");
    QTest::newRow("silent") << "remove --quiet"
                            << "remove --quiet";
    QTest::newRow("plain") << ""
                           << "remove";
}

// Only one command reaches the host, always under "command", so the host does not learn whether it
// is the silent or the plain one.
void NativeBridgeTest::uninstallSendsTheSilentCommandWhenThereIsOne() {
    QFETCH(QString, quiet);
    QFETCH(QString, expected);
    AppInfo app;
    app.bundleId = "dpkg:app";
    app.uninstall = "remove";
    app.quietUninstall = quiet;
    m_app->bridge.uninstallApp(this, app, {"vim"}, {"/left"}, {false, false, {}, "run1"},
                               [](const auto&) {});
    // The app's bundle id travels as "regKey". The comparison covers the whole map, so a key too
    // many fails as well: the tool left unset in the options does not appear.
    QCOMPARE(m_app->host.lastArguments("uninstallApp"),
             host::Value(host::ValueMap{{"packages", host::ValueList{"vim"}},
                                        {"paths", host::ValueList{"/left"}},
                                        {"toTrash", false},
                                        {"keepInTrash", false},
                                        {"run", "run1"},
                                        {"command", toUtf8(expected)},
                                        {"regKey", "dpkg:app"}}));
}

void NativeBridgeTest::homeDirAndPickFolderReadNull() {
    // Null is a successful answer to both calls but reads differently: an empty text for the home
    // folder, and no value for the picked folder, which keeps "nothing chosen" apart from any
    // path.
    replyWith(m_app->host, "homeDir", "null");
    replyWith(m_app->host, "pickFolder", "null");
    Awaited<QString> home;
    Awaited<std::optional<QString>> picked;
    m_app->bridge.homeDir(this, home.done());
    m_app->bridge.pickFolder(this, picked.done());
    QVERIFY(home.wait());
    QVERIFY(picked.wait());
    QCOMPARE(home.value(), QString());
    QVERIFY(!picked.value().has_value());

    // Loading again replaces the earlier answer of the same method.
    replyWith(m_app->host, "pickFolder", R"("/chosen")");
    Awaited<std::optional<QString>> chosen;
    m_app->bridge.pickFolder(this, chosen.done());
    QVERIFY(chosen.wait());
    QCOMPARE(chosen.value(), QString("/chosen"));
}

void NativeBridgeTest::channelErrorsAndMissingMethodsFail() {
    QVERIFY(m_app->host.load(
        R"({"methods": {"systemInfo": {"error": {"code": "E42", "message": "no luck"}}}})"));
    Awaited<SystemInfo> failed;
    Awaited<JunkReport> missing;
    m_app->bridge.systemInfo(this, failed.done());
    // scanJunk has no script in this test, and the failure has to name the method that went
    // unanswered.
    m_app->bridge.scanJunk(this, {}, missing.done());
    QVERIFY(failed.wait());
    QVERIFY(missing.wait());
    QVERIFY(!failed.outcome->ok());
    QVERIFY(failed.outcome->error().contains("E42"));
    QVERIFY(failed.outcome->error().contains("no luck"));
    QVERIFY(!missing.outcome->ok());
    QVERIFY(missing.outcome->error().contains("scanJunk"));
}

void NativeBridgeTest::progressReachesEveryListener() {
    // Two spies on one signal stand for two listeners; each has to get every event that is passed
    // on.
    QSignalSpy first(&m_app->bridge, &NativeBridge::progress);
    QSignalSpy second(&m_app->bridge, &NativeBridge::progress);
    // Of the four events sent, two are passed on. The plain text and the map whose count is a text
    // are dropped without a signal. The counts are checked straight away, so events are delivered
    // during sendEvent().
    m_app->host.sendEvent(host::ValueMap{{"task", "junk"}, {"path", "/x"}, {"count", 3}});
    m_app->host.sendEvent("not a map");
    m_app->host.sendEvent(host::ValueMap{{"task", "junk"}, {"count", "three"}});
    m_app->host.sendEvent(host::ValueMap{{"task", "large"}, {"bytes", std::int64_t(9)}});
    QCOMPARE(first.count(), 2);
    QCOMPARE(second.count(), 2);
    const auto event = first.at(0).at(0).value<ScanProgress>();
    // The event gave no bytes, which reads as 0.
    QCOMPARE(event, (ScanProgress{"junk", "/x", 3, 0}));
    QCOMPARE(second.at(1).at(0).value<ScanProgress>().bytes, 9);
}

void NativeBridgeTest::answersArriveAfterTheCallAndOnlyWhileTheCallerLives() {
    replyWith(m_app->host, "homeDir", R"("/home/u")");
    // A host that answers during the call, as the real one does for homeDir.
    host::MethodChannel immediate("orvane/native");
    host::EventChannel events("orvane/events");
    immediate.setMethodCallHandler(
        [](const std::string&, const host::Value&, auto reply) { reply->success("/home/now"); });
    NativeBridge bridge(immediate, events, nullptr);
    Awaited<QString> now;
    bridge.homeDir(this, now.done());
    // The host has already replied at this point, yet the callback has not run: the bridge hands
    // the answer over later, from the event loop. Callers can therefore finish their own setup
    // after making a request.
    QVERIFY(!now.outcome.has_value());
    QVERIFY(now.wait());
    QCOMPARE(now.value(), "/home/now");

    // The first argument of a request decides how long its answer is wanted; here that object is
    // destroyed while the answer is still on its way.
    auto gone = std::make_unique<QObject>();
    bool called = false;
    m_app->bridge.homeDir(gone.get(), [&called](const auto&) { called = true; });
    gone.reset();
    Awaited<QString> later;
    // A second request on the same channel marks the time: once its answer is in, the earlier one
    // has had its turn, and the callback of the destroyed caller must not have run.
    m_app->bridge.homeDir(this, later.done());
    QVERIFY(later.wait());
    QVERIFY(!called);
}

void NativeBridgeTest::pagesGetNumberedReplies() {
    replyWith(m_app->host, "homeDir", R"("/home/u")");
    replyWith(m_app->host, "appLeftovers", R"({"items": [{"path": "/l", "weak": true}]})");
    QSignalSpy replied(&m_app->bridge, &NativeBridge::replied);
    // The request functions take no callback. They return a number, and the answer comes through
    // replied() with that number, the value and an error text, in this order.
    const int home = m_app->bridge.requestHomeDir();
    const int leftovers = m_app->bridge.requestAppLeftovers(AppInfo{});
    QVERIFY(home != leftovers);
    QVERIFY(QTest::qWaitFor([&] { return replied.count() == 2; }));
    // Replies are matched by number and not by position, so the test does not depend on which one
    // comes first.
    for (const QList<QVariant>& reply : replied) {
        QCOMPARE(reply.at(2).toString(), QString());
        if (reply.at(0).toInt() == home) QCOMPARE(reply.at(1).toString(), "/home/u");
        if (reply.at(0).toInt() == leftovers) {
            // A list of records arrives as a list of variants, from which each FileItem can be
            // taken out whole.
            const QVariantList items = reply.at(1).toList();
            QCOMPARE(items.size(), 1);
            QCOMPARE(items[0].value<FileItem>().weak, true);
        }
    }
}

void NativeBridgeTest::valuesConvertExactly() {
    // The largest 64-bit value would change if it passed through a double on the way, so it shows
    // up any such detour in either direction.
    const qint64 big = std::numeric_limits<qint64>::max();
    QCOMPARE(toHostValue(QVariant(big)), host::Value(std::int64_t(big)));
    // A plain int becomes a 32-bit host integer, while a qint64 stays 64 bits wide.
    QCOMPARE(toHostValue(QVariant(7)), host::Value(std::int32_t(7)));
    QCOMPARE(toHostValue(QVariant(QStringLiteral("فارسی"))), host::Value("فارسی"));
    // Lists and maps are converted at every depth, and an invalid QVariant inside a list becomes a
    // null and keeps its place.
    const QVariantMap nested{{"list", QVariantList{1, "a", QVariant()}}, {"flag", true}};
    const host::Value converted = toHostValue(nested);
    QCOMPARE(converted,
             host::Value(host::ValueMap{{"list", host::ValueList{std::int32_t(1), "a", nullptr}},
                                        {"flag", true}}));
    QCOMPARE(toVariant(host::Value(std::int64_t(big))).toLongLong(), big);
    QCOMPARE(toVariant(host::Value("فارسی")).toString(), QStringLiteral("فارسی"));
}

QTEST_GUILESS_MAIN(NativeBridgeTest)
#include "native_bridge_test.moc"
