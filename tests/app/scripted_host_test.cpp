/*
 * Runs the scripted host and the real NativeBridge against each other over one pair of in-process
 * channels, so a call passes the same path as in the app. Each test loads a script, makes a call,
 * and lets the event loop deliver the answer before it compares. The channels outlive the hosts,
 * so a host that left its handlers behind would disturb the next test.
 */
#include "core/native/native_bridge.h"
#include "support/awaited.h"
#include "testing/scripted_host.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;
using namespace orvane::app;

// The scripted host answers real calls from a JSON script.
class ScriptedHostTest : public QObject {
    Q_OBJECT

  private slots:
    void scriptFromAFileAnswersInTurn();
    void eventsComeBeforeTheReplyAfterTheDelay();
    void unscriptedMethodsAreNotImplemented();
    void brokenScriptIsRefused();
    void removesItsHandlersWhenGone();

  private:
    host::MethodChannel m_methods{"orvane/native"};
    host::EventChannel m_events{"orvane/events"};
};

void ScriptedHostTest::scriptFromAFileAnswersInTurn() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("state.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"methods": {"homeDir": [{"reply": "/first"}, {"reply": "/then"}]}})");
    // Closing writes out the buffered script before the host reads the file by its path.
    file.close();
    ScriptedHost host(m_methods, m_events);
    QString error;
    QVERIFY2(host.loadFile(path, &error), qPrintable(error));
    NativeBridge bridge(m_methods, m_events, nullptr);
    QStringList homes;
    // Three calls meet two answers: the third gets "/then" again, since the last answer repeats,
    // and it still counts as a call.
    for (int i = 0; i < 3; ++i) {
        // A new catcher for each call, because wait() returns at once when an outcome is already
        // there.
        test::Awaited<QString> home;
        bridge.homeDir(this, home.done());
        QVERIFY(home.wait());
        homes << home.value();
    }
    QCOMPARE(homes, QStringList({"/first", "/then", "/then"}));
    QCOMPARE(host.callCount("homeDir"), 3);
}

void ScriptedHostTest::eventsComeBeforeTheReplyAfterTheDelay() {
    ScriptedHost host(m_methods, m_events);
    QVERIFY(host.load(R"({"methods": {"scanJunk": {"delayMs": 5, "reply": {"total": 7},
        "events": [{"task": "junk", "count": 1}, {"task": "junk", "count": 2}]}}})"));
    NativeBridge bridge(m_methods, m_events, nullptr);
    QStringList arrivals;
    // Connected before the call, so that the first event cannot be missed.
    connect(&bridge, &NativeBridge::progress, this, [&arrivals](const ScanProgress& event) {
        arrivals << QStringLiteral("event %1").arg(event.count);
    });
    bool replied = false;
    bridge.scanJunk(this, {}, [&](const Outcome<JunkReport>& outcome) {
        arrivals << QStringLiteral("reply %1").arg(outcome.value().total);
        replied = true;
    });
    // Nothing may arrive inside the call itself; both events and the reply wait for the event
    // loop.
    QVERIFY(arrivals.isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return replied; }));
    QCOMPARE(arrivals, QStringList({"event 1", "event 2", "reply 7"}));
}

void ScriptedHostTest::unscriptedMethodsAreNotImplemented() {
    ScriptedHost host(m_methods, m_events);
    std::optional<host::MethodResult> result;
    m_methods.invokeMethod("listApps", {}, [&result](host::MethodResult r) { result = r; });
    QVERIFY(QTest::qWaitFor([&] { return result.has_value(); }));
    QCOMPARE(result->kind, host::MethodResult::Kind::NotImplemented);
}

void ScriptedHostTest::brokenScriptIsRefused() {
    ScriptedHost host(m_methods, m_events);
    QString error;
    // The JSON breaks off after the key, so loading must fail and say why.
    QVERIFY(!host.load("{\"methods\": ", &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!host.loadFile("/nonexistent/state.json", &error));
}

void ScriptedHostTest::removesItsHandlersWhenGone() {
    auto host = std::make_unique<ScriptedHost>(m_methods, m_events);
    QVERIFY(host->load(R"({"methods": {"homeDir": {"reply": "/h"}}})"));
    host.reset();
    std::optional<host::MethodResult> result;
    m_methods.invokeMethod("homeDir", {}, [&result](host::MethodResult r) { result = r; });
    // Checked without waiting: with no handler left, the channel has to answer within
    // invokeMethod, unlike the call to a living host above.
    QVERIFY(result.has_value());
    QCOMPARE(result->kind, host::MethodResult::Kind::NotImplemented);
}

QTEST_GUILESS_MAIN(ScriptedHostTest)
#include "scripted_host_test.moc"
