/*
 * Runs the system summary, memory, startup and history notifiers against a scripted host and
 * checks what each one shows while loading, after a value and after a failure. A test loads JSON
 * answers, lets a notifier ask through the fixture's bridge, and waits on a signal or a condition,
 * since answers arrive through the event loop. The notifiers differ in what a failed refresh does:
 * the system summary drops its value, while memory, startup items and history keep what was shown.
 * Scripts have to be loaded before the request they are meant to answer.
 */
#include "core/i18n/i18n.h"
#include "core/providers/history_notifier.h"
#include "core/providers/memory_notifier.h"
#include "core/providers/startup_notifier.h"
#include "support/awaited.h"
#include "support/scripted_app.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvane;
using namespace orvane::app;
using namespace std::chrono_literals;

namespace {

// The answer is pasted in as raw JSON: one object, or a list whose entries answer successive calls
// in turn. Loading a script for another method leaves the ones already loaded in place, so a test
// can build its host up method by method.
QByteArray script(const QByteArray& method, const QByteArray& answer) {
    return "{\"methods\": {\"" + method + "\": " + answer + "}}";
}

// The tests switch off the first item, which starts enabled, and remove the second, so the order
// of the two matters.
const QByteArray kStartupList = R"({"reply": {"items": [
    {"id": "a.desktop", "name": "A", "kind": "loginItem", "enabled": true, "editable": true},
    {"id": "b.desktop", "name": "B", "kind": "daemon", "enabled": true}]}})";

// Kept without list brackets so that it can be a method's whole answer or one entry in a list of
// answers.
const QByteArray kFailure = R"({"error": {"code": "E", "message": "unavailable"}})";

} // namespace

// System summary, memory, startup items and the deletion history: loading,
// value and failure.
class InfoNotifiersTest : public QObject {
    Q_OBJECT

  private slots:
    // QTest calls init() and cleanup() around each test function and each data row, so scripts and
    // call counts do not carry over.
    void init() { m_app = std::make_unique<test::ScriptedApp>(); }
    void cleanup() { m_app.reset(); }

    void systemInfoReloadKeepsTheValueUntilTheNewOne();
    void systemInfoFailureClearsTheValue();
    void memoryPollsAndIgnoresFailedRefreshes();
    void memoryFirstFailureIsTheFailureState();
    void startupRefreshKeepsAShownListOnFailure();
    void startupFirstFailureIsTheFailureState();
    void startupAsksInTheInterfaceLanguageAndFollowsIt();
    void startupChangesFollowTheHost_data();
    void startupChangesFollowTheHost();
    void historyKeepsItsRunsOnAFailedReloadAndTheLatestRunOpen();
    void historyRestoreReadsTheRunsAgainBeforeItTells();

  private:
    // Notifiers built inside a test use this app's bridge; as locals they are destroyed before
    // cleanup() resets it.
    std::unique_ptr<test::ScriptedApp> m_app;
};

void InfoNotifiersTest::systemInfoReloadKeepsTheValueUntilTheNewOne() {
    // The fixture's notifier asked at construction, before anything was scripted.
    auto& info = m_app->systemInfo;
    // Letting that first request end keeps its outcome from being taken for one of the two
    // scripted below.
    QVERIFY(QTest::qWaitFor([&] { return !info.loading(); }));
    QVERIFY(m_app->host.load(script("systemInfo", R"([{"reply": {"host": "one"}},
        {"reply": {"host": "two"}, "delayMs": 10}])")));
    QSignalSpy changed(&info, &SystemInfoNotifier::valueChanged);
    info.reload();
    QVERIFY(changed.wait());
    QCOMPARE(info.state().value->host, "one");
    info.reload();
    // The second answer is delayed, so this looks at the time between asking and answering:
    // loading() is already true and "one" is still readable.
    QVERIFY(info.loading());
    QCOMPARE(info.state().value->host, "one");
    QVERIFY(changed.wait());
    QCOMPARE(info.state().value->host, "two");
    QVERIFY(!info.loading());
}

void InfoNotifiersTest::systemInfoFailureClearsTheValue() {
    auto& info = m_app->systemInfo;
    // The first call succeeds with an empty map, which still counts as a value; the second call
    // fails.
    QVERIFY(m_app->host.load(script("systemInfo", "[{\"reply\": {}}, " + kFailure + "]")));
    QSignalSpy changed(&info, &SystemInfoNotifier::valueChanged);
    info.reload();
    QVERIFY(changed.wait());
    QVERIFY(info.hasValue());
    // The failed reload is awaited through errorChanged, and by then the earlier value has to be
    // gone.
    QSignalSpy failed(&info, &SystemInfoNotifier::errorChanged);
    info.reload();
    QVERIFY(failed.wait());
    QVERIFY(!info.hasValue());
    QVERIFY(info.error().contains("unavailable"));
}

void InfoNotifiersTest::memoryPollsAndIgnoresFailedRefreshes() {
    QVERIFY(m_app->host.load(
        script("memoryInfo", "[{\"reply\": {\"total\": 100, \"used\": 40}}, " + kFailure + "]")));
    // Polling every 5 ms brings the third call quickly. The first call gives used = 40 and the
    // second is scripted to fail, so the value checked below has to outlive a failed refresh, and
    // no error may show.
    MemoryNotifier memory(m_app->bridge, nullptr, 5ms);
    QVERIFY(memory.loading());
    QVERIFY(QTest::qWaitFor([&] { return m_app->host.callCount("memoryInfo") >= 3; }));
    QVERIFY(memory.hasValue());
    QCOMPARE(memory.state().value->used, 40);
    QCOMPARE(memory.error(), QString());
    // The test passes its own interval, so the default is checked as a constant.
    QCOMPARE(MemoryNotifier::kPollInterval, 4000ms);
}

void InfoNotifiersTest::memoryFirstFailureIsTheFailureState() {
    QVERIFY(m_app->host.load(script("memoryInfo", kFailure)));
    // With an hour between polls no second request falls within the test, so the state seen is
    // that of the first failure alone.
    MemoryNotifier memory(m_app->bridge, nullptr, 1h);
    QSignalSpy changed(&memory, &MemoryNotifier::stateChanged);
    QVERIFY(changed.wait());
    QVERIFY(!memory.loading());
    QVERIFY(!memory.hasValue());
    QVERIFY(memory.error().contains("unavailable"));
}

void InfoNotifiersTest::startupRefreshKeepsAShownListOnFailure() {
    QVERIFY(
        m_app->host.load(script("listStartupItems", "[" + kStartupList + ", " + kFailure + "]")));
    StartupNotifier startup(m_app->bridge, nullptr);
    QSignalSpy changed(&startup, &StartupNotifier::stateChanged);
    QVERIFY(changed.wait());
    QCOMPARE(startup.items()->rowCount(), 2);
    startup.refresh();
    // Answers come in the order asked: once this one is in, so is the refresh's.
    test::Awaited<QString> marker;
    // This request serves only as a marker of order. wait() accepts a failed outcome too, so
    // homeDir needs no script here.
    m_app->bridge.homeDir(this, marker.done());
    QVERIFY(marker.wait());
    QCOMPARE(m_app->host.callCount("listStartupItems"), 2);
    // The one change counted is the first load; the failed refresh announces nothing.
    QCOMPARE(changed.count(), 1);
    QVERIFY(startup.hasValue());
    QCOMPARE(startup.error(), QString());
}

void InfoNotifiersTest::startupFirstFailureIsTheFailureState() {
    QVERIFY(m_app->host.load(script("listStartupItems", kFailure)));
    StartupNotifier startup(m_app->bridge, nullptr);
    // Nothing has called refresh() yet: the constructor itself sends the first request.
    QVERIFY(startup.loading());
    QSignalSpy changed(&startup, &StartupNotifier::stateChanged);
    QVERIFY(changed.wait());
    QVERIFY(!startup.hasValue());
    QVERIFY(startup.error().contains("unavailable"));
}

void InfoNotifiersTest::startupAsksInTheInterfaceLanguageAndFollowsIt() {
    // This instance is shared by the whole test program. The language is set before the notifier
    // is built because construction already sends a request carrying it.
    I18n& languages = I18n::instance();
    languages.setLocale(QStringLiteral("fa"));
    QVERIFY(m_app->host.load(script("listStartupItems", kStartupList)));
    StartupNotifier startup(m_app->bridge, nullptr);
    QSignalSpy changed(&startup, &StartupNotifier::stateChanged);
    QVERIFY(changed.wait());
    QCOMPARE(m_app->host.lastArguments("listStartupItems"),
             host::Value(host::ValueMap{{"locale", "fa"}}));

    languages.setLocale(QStringLiteral("en"));
    // No refresh() is called here; the change of language alone has to lead to the second request.
    QVERIFY(QTest::qWaitFor([&] { return m_app->host.callCount("listStartupItems") == 2; }));
    QCOMPARE(m_app->host.lastArguments("listStartupItems"),
             host::Value(host::ValueMap{{"locale", "en"}}));
}

void InfoNotifiersTest::startupChangesFollowTheHost_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("ok");
    QTest::newRow("confirmed") << QByteArray(R"({"reply": {"ok": true}})") << true;
    QTest::newRow("refused") << QByteArray(R"({"reply": {"ok": false, "error": "root"}})") << false;
    // A reply without "ok" counts as a refusal.
    QTest::newRow("no ok") << QByteArray(R"({"reply": {}})") << false;
    // An error of the call itself ends like a refusal: the finished signal still comes, with
    // false.
    QTest::newRow("channel error") << kFailure << false;
}

void InfoNotifiersTest::startupChangesFollowTheHost() {
    QFETCH(QByteArray, answer);
    QFETCH(bool, ok);
    QVERIFY(m_app->host.load(script("listStartupItems", kStartupList)));
    QVERIFY(m_app->host.load(script("setStartupItem", answer)));
    QVERIFY(m_app->host.load(script("removeStartupItem", answer)));
    StartupNotifier startup(m_app->bridge, nullptr);
    QSignalSpy changed(&startup, &StartupNotifier::stateChanged);
    QVERIFY(changed.wait());
    // Taken as a copy, since the notifier's own list changes below; before[1] still names the
    // second item after the first was altered.
    const QList<StartupItem> before = *startup.state().value;

    QSignalSpy enabled(&startup, &StartupNotifier::setEnabledFinished);
    startup.setEnabled(before[0], false);
    QVERIFY(enabled.wait());
    // Argument 1 of both finished signals tells whether the host confirmed the change.
    QCOMPARE(enabled.at(0).at(1).toBool(), ok);
    // The item starts enabled and is asked to be off. A confirmed change gives false and a refused
    // one leaves true, hence !ok.
    QCOMPARE(startup.state().value->at(0).enabled, !ok);
    QCOMPARE(startup.state().value->at(0).name, "A");

    QSignalSpy removed(&startup, &StartupNotifier::removeFinished);
    startup.remove(before[1]);
    QVERIFY(removed.wait());
    QCOMPARE(removed.at(0).at(1).toBool(), ok);
    // Only a confirmed removal takes the item out, 2 to 1, and the state and the row model have to
    // agree on it.
    QCOMPARE(startup.state().value->size(), ok ? 1 : 2);
    QCOMPARE(startup.items()->rowCount(), ok ? 1 : 2);
}

void InfoNotifiersTest::historyKeepsItsRunsOnAFailedReloadAndTheLatestRunOpen() {
    HistoryNotifier history(m_app->bridge, nullptr);
    QVERIFY(m_app->host.load(
        script("listHistory", R"([{"reply": {"runs": [{"run": "r1"}, {"run": "r2"}]}},
        {"error": {"code": "E", "message": "unreadable"}}])")));
    // The first call, for r1, is answered after 30 ms and the second, for r2, at once, so the
    // answers arrive in the reverse order of the requests.
    QVERIFY(m_app->host.load(script("historyRun", R"([
        {"delayMs": 30, "reply": {"ok": true, "run": "r1", "items": [{"path": "/one"}]}},
        {"reply": {"ok": true, "run": "r2", "items": [{"path": "/two"}, {"path": "/three"}]}}])")));
    history.reload();
    // loading() alone could be false before a first load has happened; loaded() makes sure a list
    // has come in.
    QVERIFY(QTest::qWaitFor([&] { return history.loaded() && !history.loading(); }));
    QCOMPARE(history.runs()->rowCount(), 2);
    history.reload();
    QVERIFY(QTest::qWaitFor([&] { return !history.loading(); }));
    // The error text joins the code and the message with ": ", while both runs of the first load
    // stay listed.
    QCOMPARE(history.error(), "E: unreadable");
    QCOMPARE(history.runs()->rowCount(), 2);

    // r1's items come after r2 was opened: only r2's are shown.
    history.open("r1");
    history.open("r2");
    QVERIFY(history.openLoading());
    QVERIFY(QTest::qWaitFor([&] { return !history.openLoading(); }));
    // The spy starts once r2 is shown, and the wait of 100 ms outlasts r1's delay of 30 ms, so a
    // signal caught here would come from the late answer.
    QSignalSpy changed(&history, &HistoryNotifier::stateChanged);
    QVERIFY(!changed.wait(100)); // r1's late answer changes nothing
    QCOMPARE(history.openRun(), "r2");
    QCOMPARE(history.openItems()->rowCount(), 2);
    // Opening the run that is already open closes it, which clears both its id and its items.
    history.open("r2");
    QCOMPARE(history.openRun(), "");
    QCOMPARE(history.openItems()->rowCount(), 0);
}

void InfoNotifiersTest::historyRestoreReadsTheRunsAgainBeforeItTells() {
    HistoryNotifier history(m_app->bridge, nullptr);
    QVERIFY(m_app->host.load(
        script("listHistory", R"({"reply": {"runs": [{"run": "r1", "restorable": 1}]}})")));
    // The delay keeps the notifier busy long enough for the second restore to be tried.
    QVERIFY(m_app->host.load(
        script("restoreItems", R"({"delayMs": 10, "reply": {"restored": ["/a"]}})")));
    QSignalSpy finished(&history, &HistoryNotifier::restoreFinished);
    history.restoreItem("r1", "/a");
    QVERIFY(history.busy());
    history.restoreRun("r1"); // ignored while busy
    QVERIFY(finished.wait());
    QCOMPARE(m_app->host.callCount("restoreItems"), 1);
    QCOMPARE(m_app->host.lastArguments("restoreItems"),
             host::Value(host::ValueMap{{"run", "r1"}, {"paths", host::ValueList{"/a"}}}));
    // This test never calls reload(), so the one listHistory call comes from the restore. The row
    // is there as soon as restoreFinished arrives: the list is read first and the signal follows.
    QCOMPARE(m_app->host.callCount("listHistory"), 1);
    QCOMPARE(history.runs()->rowCount(), 1);
    QVERIFY(!history.busy());
}

QTEST_GUILESS_MAIN(InfoNotifiersTest)
#include "info_notifiers_test.moc"
