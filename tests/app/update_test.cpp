/*
 * Tests the update check from the raw server answer to the address opened in the browser. Most
 * tests start a local server with one prepared reply, build a notifier on its root, let runCheck
 * drive it to the end and then look at the resulting record. Dismissed versions live in QSettings,
 * which initTestCase moves to a temporary directory and init clears of the last dismissal. The
 * remaining tests cover which server roots are accepted and whether the user's setting permits a
 * check at start.
 */
#include "core/settings/settings_notifier.h"
#include "core/update/api_response.h"
#include "core/update/update_endpoint.h"
#include "core/update/update_notifier.h"
#include "support/canned_http_server.h"
#include "support/update_replies.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace std::chrono_literals;
using orvane::app::test::CannedHttpServer;
using orvane::app::test::jsonResponse;
using orvane::app::test::newerOptionalReply;

// Lets a test data column carry a prepared reply.
Q_DECLARE_METATYPE(CannedHttpServer::Response)

namespace orvane::app {
// Lets QCOMPARE print the records it compares.
char* toString(const UpdateInfo& info) {
    // The texts go in through a single arg() call, so a "%1" inside a changelog is printed as it
    // is and not replaced.
    const QString text =
        QStringLiteral("{%1, %2, %3, %4, %5, %6, %7}")
            .arg(info.available)
            .arg(info.mandatory)
            .arg(info.version, info.url, info.changelog, info.changelogEn, info.size);
    // QTest frees the returned text with delete[], so it has to be a heap copy made by qstrdup.
    return qstrdup(text.toUtf8().constData());
}
} // namespace orvane::app

using namespace orvane::app;

namespace {

// The first limit is for connecting, the second for the response.
constexpr ApiLimits testLimits{5s, 5s};

QByteArray json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// QSettings cannot be copied. Returning the temporary directly works because it is constructed in
// the caller's place. Objects with the same names share one store, so a value set through one call
// is seen by the next.
QSettings preferences() {
    return QSettings(QStringLiteral("Orvane"), QStringLiteral("Orvane"));
}

// Runs the notifier's check to its end.
void runCheck(UpdateNotifier& notifier) {
    // The spy is in place before the check starts, so no change can slip by.
    QSignalSpy changes(&notifier, &UpdateNotifier::stateChanged);
    notifier.check();
    // A check must report loading as soon as check() returns; refusedRootSendsNothing and
    // checksOncePerRun build on that. A failed QVERIFY in this helper leaves only the helper: the
    // test is marked as failed but carries on.
    QVERIFY(notifier.loading());
    // wait() does not count signals that were recorded before it was called. A change sent when
    // loading began is therefore not mistaken for the end of the check.
    QVERIFY(changes.wait(5000));
    QVERIFY(!notifier.loading());
}

// A reply offering version 2.0.0 for the two address keys given.
QJsonObject mandatoryReply(const QJsonValue& mandatoryUrl, const QJsonValue& latestUrl) {
    QJsonObject reply{{"ok", true}, {"update_available", true}, {"mandatory", true}};
    // An undefined value leaves the key out altogether, which is a different case from sending it
    // empty.
    if (!mandatoryUrl.isUndefined()) reply.insert("mandatory_url", mandatoryUrl);
    reply.insert("latest", QJsonObject{{"version", "2.0.0"}, {"url", latestUrl}});
    return reply;
}

// Shared by the tests that need an ordinary, optional update to 1.2.0.
const QJsonObject newerOptional = newerOptionalReply();

// The record that newerOptional must turn into, field by field. The two have to be changed
// together.
const UpdateInfo newerOptionalInfo{.available = true,
                                   .mandatory = false,
                                   .version = QStringLiteral("1.2.0"),
                                   .url = QStringLiteral("https://orvane.example/download/1.2.0"),
                                   .changelog = QString::fromUtf8("رفع اشکال"),
                                   .changelogEn = QStringLiteral("Fixes"),
                                   .size = QStringLiteral("48 MB")};

// A record without change notes or size.
UpdateInfo infoOf(bool available, bool mandatory, const char* version, const char* url = "") {
    UpdateInfo info;
    info.available = available;
    info.mandatory = mandatory;
    info.version = QString::fromUtf8(version);
    info.url = QString::fromUtf8(url);
    return info;
}

// Takes the URLs opened through QDesktopServices instead of a browser.
class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    // Stays empty if nothing was opened, so a test can also prove that an address was held back.
    QList<QUrl> opened;
  public slots:
    // Has to be a slot, since QDesktopServices calls its handler by method name.
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

class UpdateTest : public QObject {
    Q_OBJECT

  private slots:
    // Both formats are moved before any notifier exists. Otherwise the tests would read and change
    // the user's own preferences.
    void initTestCase() {
        QVERIFY(m_preferencesDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_preferencesDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_preferencesDir.path());
    }

    // QTest calls this before each test function and each data row. A dismissal left over from one
    // row would hide the update that the next one expects.
    void init() { preferences().remove(QStringLiteral("update.dismissed")); }

    // The kind column names the expected result type. Message and code matter only for "api" rows,
    // so the row helper leaves them empty by default.
    void readsServerAnswers_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("code");
        auto row = [](const char* name, int status, const QByteArray& body, const char* kind,
                      const char* message = "", const char* code = "") {
            QTest::newRow(name) << status << body << kind << message << code;
        };
        row("ok", 200, json({{"ok", true}, {"latest", QJsonValue::Null}}), "object");
        // The server's own message and code are passed on. Where it sends none, the rows below
        // expect the first entry of "errors", then "Request failed", with "error" as the code.
        row("ok false with message and code", 429,
            json({{"ok", false}, {"message", "Slow down"}, {"code", "rate_limited"}}), "api",
            "Slow down", "rate_limited");
        row("ok false with errors", 422,
            json({{"ok", false}, {"errors", QJsonObject{{"version", "Unknown version"}}}}), "api",
            "Unknown version", "error");
        // An error value that is not text is shown as compact JSON.
        row("ok false with a list of errors", 422,
            json({{"ok", false}, {"errors", QJsonObject{{"v", QJsonArray{"a", "b"}}}}}), "api",
            "[\"a\",\"b\"]", "error");
        row("ok false alone", 500, json({{"ok", false}}), "api", "Request failed", "error");
        // Only the boolean true counts as success. The text "true" is a failure even with status
        // 200.
        row("ok as text", 200, json({{"ok", "true"}}), "api", "Request failed", "error");
        row("no ok", 200, json({{"update_available", true}}), "api", "Request failed", "error");
        // A body that is not a JSON object cannot explain itself, so the message carries the HTTP
        // status instead. The same goes for a list and an empty body.
        row("html page", 502, "<!DOCTYPE html><html><body>Bad gateway</body></html>", "api",
            "Unexpected server response (502)", "error");
        row("json list", 200, "[1, 2]", "api", "Unexpected server response (200)", "error");
        row("empty body", 204, "", "api", "Unexpected server response (204)", "error");
        // The bytes ff and fe never occur in UTF-8. Such a body counts as damaged in transit and
        // not as an answer from the server.
        row("not utf-8", 200, "{\"ok\": true, \"m\": \"\xff\xfe\"}", "transport");
    }

    void readsServerAnswers() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QString, code);
        const ApiResult result = readApiResponse(status, body);
        if (kind == QLatin1String("object")) {
            QVERIFY(std::holds_alternative<QJsonObject>(result));
            QCOMPARE(std::get<QJsonObject>(result).value("ok"), QJsonValue(true));
        } else if (kind == QLatin1String("api")) {
            // The type is checked before std::get, which would throw on the wrong alternative; a
            // failed QVERIFY returns first.
            QVERIFY(std::holds_alternative<ApiException>(result));
            const auto& error = std::get<ApiException>(result);
            QCOMPARE(error.message, message);
            QCOMPARE(error.code, code);
            QCOMPARE(error.status, status);
        } else {
            QVERIFY(std::holds_alternative<TransportError>(result));
        }
    }

    void sendsPlatformAndVersion() {
        CannedHttpServer server(jsonResponse(newerOptional));
        QVERIFY(server.isListening());
        UpdateNotifier notifier(server.root(), testLimits);
        runCheck(notifier);
        const QByteArray head = server.lastRequestHead();
        // The build's own version, the one the about page shows.
        QVERIFY2(head.startsWith(
                     "GET /api/orvane/v1/check-update?platform=linux&version=1.0.0 HTTP/1.1\r\n"),
                 head.constData());
        // The line breaks on both sides make sure that the whole header line matches and not just
        // a part of it.
        QVERIFY2(head.contains("\r\nAccept: application/json\r\n"), head.constData());
        QVERIFY2(head.contains("\r\nUser-Agent: Orvane/linux\r\n"), head.constData());
    }

    // The rows pair a reply with a version dismissed earlier. Where present is false the record
    // must equal a default one, so no half-read data remains visible.
    void checkResult_data() {
        QTest::addColumn<CannedHttpServer::Response>("response");
        QTest::addColumn<QString>("dismissed");
        QTest::addColumn<bool>("present");
        QTest::addColumn<UpdateInfo>("info");
        const UpdateInfo none;
        const QJsonValue noKey(QJsonValue::Undefined);

        // Failed checks stay quiet: a refusal, an error page or a malformed answer leaves the
        // notifier without a record.
        QTest::newRow("ok false") << jsonResponse({{"ok", false}, {"message", "Maintenance"}}) << ""
                                  << false << none;
        QTest::newRow("html error page")
            << CannedHttpServer::Response{502, "text/html", "<html><body>Bad gateway</body></html>"}
            << "" << false << none;
        QTest::newRow("no latest")
            << jsonResponse({{"ok", true}, {"update_available", false}}) << "" << false << none;
        // The version is the number 2 where text is expected, and that discards the whole answer,
        // not just the field.
        QTest::newRow("value of the wrong kind")
            << jsonResponse({{"ok", true}, {"latest", QJsonObject{{"version", 2}}}}) << "" << false
            << none;
        // An optional update is hidden when its version equals the dismissed one. The next row
        // shows that an older dismissal, 1.1.0, does not hide 1.2.0.
        QTest::newRow("dismissed version")
            << jsonResponse(newerOptional) << "1.2.0" << false << none;
        QTest::newRow("newer than the dismissed one")
            << jsonResponse(newerOptional) << "1.1.0" << true << newerOptionalInfo;
        // A successful check that finds nothing newer still yields a record, with available false
        // and the latest version filled in.
        QTest::newRow("nothing newer")
            << jsonResponse({{"ok", true},
                             {"update_available", false},
                             {"latest", QJsonObject{{"version", "0.1.0"}}}})
            << "" << true << infoOf(false, false, "0.1.0");
        // Version 2.0.0 was dismissed, yet the record is present: a mandatory update cannot be
        // hidden. The empty address does not void it either.
        QTest::newRow("mandatory with an empty address, dismissed before")
            << jsonResponse(mandatoryReply(noKey, "")) << "2.0.0" << true
            << infoOf(true, true, "2.0.0");
        QTest::newRow("mandatory_url overrides url")
            << jsonResponse(mandatoryReply("https://get.orvane.example/now", "https://o.example/d"))
            << "" << true << infoOf(true, true, "2.0.0", "https://get.orvane.example/now");
        // The unsuitable address is blanked and not replaced by the usable one under "latest". The
        // rest of the record survives.
        QTest::newRow("address of another scheme")
            << jsonResponse(mandatoryReply("smb://server/share/setup.exe", "https://o.example/d"))
            << "" << true << infoOf(true, true, "2.0.0");
    }

    void checkResult() {
        QFETCH(CannedHttpServer::Response, response);
        QFETCH(QString, dismissed);
        QFETCH(bool, present);
        QFETCH(UpdateInfo, info);
        // Stored before the notifier is built, as if an earlier run had left it behind.
        if (!dismissed.isEmpty()) preferences().setValue("update.dismissed", dismissed);

        CannedHttpServer server(response);
        QVERIFY(server.isListening());
        UpdateNotifier notifier(server.root(), testLimits);
        runCheck(notifier);
        QCOMPARE(notifier.present(), present);
        QCOMPARE(notifier.info(), info);
    }

    void silentServerTimesOut() {
        // Without a reply to send, the server takes the request and stays silent.
        CannedHttpServer server(std::nullopt);
        QVERIFY(server.isListening());
        // Only the response limit is short: ending well before the connection
        // limit shows that it is the one that ended the wait.
        UpdateNotifier notifier(server.root(), ApiLimits{10s, 200ms});
        runCheck(notifier);
        // The request did arrive, so the time ran out while waiting for the response. The
        // connection limit of 10 s could not have ended the wait within the 5 s that runCheck
        // allows.
        QVERIFY(!server.lastRequestHead().isEmpty());
        QVERIFY(!notifier.present());
    }

    void dismissHidesAndIsRemembered() {
        CannedHttpServer server(jsonResponse(newerOptional));
        UpdateNotifier notifier(server.root(), testLimits);
        runCheck(notifier);
        QVERIFY(notifier.present());

        // A fresh spy counts only what dismiss() sends. The count is read without running the
        // event loop, so the signal has to come during the call.
        QSignalSpy changes(&notifier, &UpdateNotifier::stateChanged);
        notifier.dismiss("1.2.0");
        QCOMPARE(changes.count(), 1);
        QVERIFY(!notifier.present());
        QCOMPARE(preferences().value("update.dismissed").toString(), QStringLiteral("1.2.0"));
        QVERIFY(notifier.isDismissed("1.2.0"));
        // Versions are compared as a whole, so "1.2" does not match the stored "1.2.0".
        QVERIFY(!notifier.isDismissed("1.2"));

        // A second notifier stands for the next start of the app. It gets the same offer and has
        // to learn of the dismissal from the stored preferences.
        UpdateNotifier nextRun(server.root(), testLimits);
        runCheck(nextRun);
        QVERIFY(!nextRun.present());
    }

    void checksOncePerRun() {
        CannedHttpServer server(jsonResponse(newerOptional));
        UpdateNotifier notifier(server.root(), testLimits);
        runCheck(notifier);
        QSignalSpy changes(&notifier, &UpdateNotifier::stateChanged);
        // The same notifier ignores a second call: it neither goes back to loading nor signals a
        // change.
        notifier.check();
        QVERIFY(!notifier.loading());
        QCOMPARE(changes.count(), 0);
    }

    // https is accepted for any host, plain http only for this machine. QUrl lower-cases scheme
    // and host, so the spelling in capitals passes as well, and a root without a host is refused.
    void serverRoots_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://orvane.example" << true;
        QTest::newRow("https, upper case, with a path") << "HTTPS://Orvane.Example/base/" << true;
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:8080" << true;
        QTest::newRow("http to localhost") << "http://localhost:1" << true;
        QTest::newRow("http elsewhere") << "http://orvane.example" << false;
        QTest::newRow("ftp") << "ftp://orvane.example" << false;
        QTest::newRow("file") << "file:///tmp" << false;
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("empty") << "" << false;
    }

    void serverRoots() {
        QFETCH(QString, root);
        QFETCH(bool, accepted);
        QCOMPARE(isAcceptedServerRoot(QUrl(root)), accepted);
    }

    void refusedRootSendsNothing() {
        // The address is plain http to another host. Since a check would report loading at once,
        // seeing no loading here is enough to know that none was started.
        UpdateNotifier notifier(QUrl("http://orvane.example"), testLimits);
        notifier.check();
        QVERIFY(!notifier.loading());
        QVERIFY(!notifier.present());
    }

    void environmentOverridesServerRoot() {
        // Nothing is sent to this address; only the value read back matters. Once the variable is
        // gone, the next call returns the built-in default, so the result is not kept between
        // calls.
        qputenv("ORVANE_UPDATE_URL", "http://127.0.0.1:9");
        QCOMPARE(updateServerRoot(), QUrl("http://127.0.0.1:9"));
        qunsetenv("ORVANE_UPDATE_URL");
        QCOMPARE(updateServerRoot(), QUrl(ORVANE_DEFAULT_UPDATE_URL));
    }

    void opensOnlyWebAddresses() {
        UrlRecorder recorder;
        // smb is caught as well, so a wrongly opened share address would land in the recorder and
        // not on the desktop.
        const QStringList schemes{"https", "http", "smb"};
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &recorder, "open");

        CannedHttpServer server(jsonResponse(newerOptional));
        UpdateNotifier notifier(server.root(), testLimits);
        runCheck(notifier);
        notifier.openDownload();
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl(newerOptionalInfo.url)});

        CannedHttpServer elsewhere(
            jsonResponse(mandatoryReply("smb://server/share/setup.exe", "https://o.example/d")));
        UpdateNotifier other(elsewhere.root(), testLimits);
        runCheck(other);
        other.openDownload();
        // Still one entry: the second notifier's address was blanked during its check, so opening
        // the download did nothing.
        QCOMPARE(recorder.opened.size(), 1);

        // Handlers are registered for the whole process and point at the local recorder, so they
        // are removed before it goes out of scope.
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // The app's own notifier asks the server at start only while the user
    // lets it. A check marks itself loading before its request goes out, so
    // a notifier that is not loading at once never asked.
    void startCheckFollowsTheSetting_data() {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }

    void startCheckFollowsTheSetting() {
        QFETCH(bool, allowed);
        CannedHttpServer server(jsonResponse(newerOptional));
        // The root and the setting must be in place before create(), which decides there and then
        // whether to ask. The variable can be removed right afterwards.
        qputenv("ORVANE_UPDATE_URL", server.root().toString().toUtf8());
        SettingsNotifier::instance().setCheckUpdates(allowed);
        std::unique_ptr<UpdateNotifier> notifier(UpdateNotifier::create(nullptr, nullptr));
        qunsetenv("ORVANE_UPDATE_URL");
        QCOMPARE(notifier->loading(), allowed);
        // With the setting off there is no request to wait for.
        if (!allowed) return;
        // Runs the event loop until the reply has been handled, or fails after the macro's default
        // timeout.
        QTRY_VERIFY(!notifier->loading());
        QCOMPARE(notifier->info(), newerOptionalInfo);
        QVERIFY(server.lastRequestHead().startsWith("GET /api/orvane/v1/check-update?"));
    }

  private:
    // A member and not a local, because the directory is deleted with its object and the settings
    // path has to stay valid for the whole run.
    QTemporaryDir m_preferencesDir;
};

// QDesktopServices belongs to Qt Gui, so the tests run with a full application object, unlike the
// guiless ones.
QTEST_MAIN(UpdateTest)
#include "update_test.moc"
