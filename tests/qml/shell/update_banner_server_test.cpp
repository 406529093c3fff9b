// The update banner over a real check: an UpdateNotifier asks a server on
// this machine, and the banner shows what the check found, or nothing.

#include "core/update/update_notifier.h"
#include "orvane_qml_modules.h"
#include "support/canned_http_server.h"
#include "support/update_replies.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using orvane::app::ApiLimits;
using orvane::app::UpdateNotifier;
using orvane::app::test::CannedHttpServer;
using orvane::app::test::jsonResponse;
using orvane::app::test::newerOptionalReply;

// QTest data columns store their values as QVariant, so addColumn and QFETCH need this type known
// to the meta-object system.
Q_DECLARE_METATYPE(CannedHttpServer::Response)

namespace {

// The rows below count on this reply offering version 1.2.0: one row dismisses exactly that
// version, and the shown rows look for it in the banner's text.
const QJsonObject newerOptional = newerOptionalReply();

} // namespace

class UpdateBannerServerTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void showsWhatTheCheckFound_data();
    void showsWhatTheCheckFound();

  private:
    // Declared before the engine, so the directory is removed after the engine is gone.
    QTemporaryDir m_preferences;
    QQmlEngine m_engine;
};

void UpdateBannerServerTest::initTestCase() {
    // setPath has no effect on QSettings objects that already exist, so it comes before the test
    // makes its own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_preferences.path());
    m_engine.addImportPath(QStringLiteral("qrc:/"));
}

void UpdateBannerServerTest::showsWhatTheCheckFound_data() {
    QTest::addColumn<CannedHttpServer::Response>("response");
    QTest::addColumn<QString>("dismissed");
    QTest::addColumn<bool>("shown");

    QTest::newRow("newer version") << jsonResponse(newerOptional) << "" << true;
    // The dismissed 1.1.0 is older than the offered 1.2.0, so an earlier dismissal must not hide a
    // later version.
    QTest::newRow("newer than the dismissed one") << jsonResponse(newerOptional) << "1.1.0" << true;
    QTest::newRow("dismissed version") << jsonResponse(newerOptional) << "1.2.0" << false;
    QTest::newRow("no update") << jsonResponse({{"ok", true}, {"update_available", false}}) << ""
                               << false;
    QTest::newRow("ok false") << jsonResponse({{"ok", false}, {"message", "Maintenance"}}) << ""
                              << false;
    QTest::newRow("html error page")
        << CannedHttpServer::Response{502, "text/html", "<html><body>Bad gateway</body></html>"}
        << "" << false;
    // Both flags announce an update, but version is the number 2 and not a string, so nothing may
    // be shown.
    QTest::newRow("wrong kind of value")
        << jsonResponse(
               {{"ok", true}, {"update_available", true}, {"latest", QJsonObject{{"version", 2}}}})
        << "" << false;
}

void UpdateBannerServerTest::showsWhatTheCheckFound() {
    QFETCH(CannedHttpServer::Response, response);
    QFETCH(QString, dismissed);
    QFETCH(bool, shown);

    QSettings preferences(QStringLiteral("Orvane"), QStringLiteral("Orvane"));
    // The rows share one store, so the value left by the row before is cleared first.
    preferences.remove(QStringLiteral("update.dismissed"));
    if (!dismissed.isEmpty()) preferences.setValue(QStringLiteral("update.dismissed"), dismissed);
    preferences.sync();

    // Locals are destroyed in reverse order: the banner, which is handed a raw pointer to the
    // notifier, goes first, then the notifier, then the server.
    CannedHttpServer server(response);
    QVERIFY(server.isListening());
    UpdateNotifier notifier(server.root(), ApiLimits{5s, 5s});
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/Orvane/UpdateBanner.qml")));
    std::unique_ptr<QObject> banner(component.createWithInitialProperties(
        {{QStringLiteral("notifier"), QVariant::fromValue<QObject*>(&notifier)}}));
    QVERIFY2(banner, qPrintable(component.errorString()));
    // Hidden before the check, so a banner seen later is a result of it.
    QVERIFY(!banner->property("shown").toBool());

    QSignalSpy changes(&notifier, &UpdateNotifier::stateChanged);
    notifier.check();
    // wait counts emissions from this point on, not earlier ones. One state change need not be the
    // end of the check, so loading is polled as well.
    QVERIFY(changes.wait(5000));
    QTRY_VERIFY(!notifier.loading());

    QCOMPARE(banner->property("shown").toBool(), shown);
    // A hidden banner must also take no room in the layout, hence an implicit height of zero.
    QCOMPARE(banner->property("implicitHeight").toDouble() > 0, shown);
    if (shown) {
        auto* message = banner->findChild<QObject*>(QStringLiteral("message"));
        QVERIFY(message);
        QVERIFY(message->property("text").toString().contains(QLatin1String("1.2.0")));
    }
}

QTEST_MAIN(UpdateBannerServerTest)
#include "update_banner_server_test.moc"
