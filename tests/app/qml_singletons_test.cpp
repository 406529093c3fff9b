/*
 * Loads small QML documents from strings into one engine and reads their properties back through
 * QObject::property, so Orvane.Core is tested as QML meets it. The engine, the scripted host and
 * the process-wide singletons outlive each test function, so state set by one is still there for
 * the next. Qt Test runs the functions in the order of their declaration, after initTestCase has
 * redirected the settings and fixed the language to English.
 */
#include "core/build_info.h"
#include "core/i18n/i18n.h"
#include "core/providers/nav_notifier.h"
#include "host/dispatcher.h"
#include "testing/scripted_host.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace orvane::app;

// What QML sees of Orvane.Core: the singletons by their names, the enums by
// their values, and bindings that follow a change of language.
class QmlSingletonsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void singletonsAndEnumsAreReachable();
    void textBindingsFollowTheLanguage();
    void notifiersRunOnTheProcessChannels();

  private:
    std::unique_ptr<QObject> load(const QByteArray& qml);

    // Members are destroyed in reverse order, so the directory is removed only after the host and
    // the engine are gone.
    QTemporaryDir m_config;
    QQmlEngine m_engine;
    // In place of the real host, on the process's own channels, as a picture
    // tool would run the app.
    ScriptedHost m_host{orvane::host::Dispatcher::instance().nativeChannel(),
                        orvane::host::Dispatcher::instance().eventChannel()};
};

void QmlSingletonsTest::initTestCase() {
    QVERIFY(m_config.isValid());
    // QSettings objects that already exist keep their path, so this has to come before setLocale
    // touches I18n.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
    I18n::instance().setLocale(QStringLiteral("en"));
}

// Returns an object the caller owns, or null with the component's errors in the log. The object
// outlives the local component.
std::unique_ptr<QObject> QmlSingletonsTest::load(const QByteArray& qml) {
    QQmlComponent component(&m_engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/test.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object) qWarning() << component.errors();
    return object;
}

void QmlSingletonsTest::singletonsAndEnumsAreReachable() {
    const auto object = load(R"(
        import QtQml
        import Orvane.Core
        QtObject {
            property string size: Fmt.fmtBytes(1536)
            property bool dark: SettingsNotifier.themeMode === ThemeMode.Dark
            property bool onDashboard: NavNotifier.section === AppSection.Dashboard
            property string version: BuildInfo.version
            Component.onCompleted: NavNotifier.section = AppSection.Disk
        })");
    QVERIFY(object);
    // 1536 / 1024 = 1.5; the unit is looked up here too, so the check holds whatever the
    // translation says.
    QCOMPARE(object->property("size").toString(),
             I18n::instance().texts().tr("common.kb").prepend("1.5 "));
    QVERIFY(object->property("dark").toBool());
    // Completion handlers run inside create(), so the section is Disk by now and the binding has
    // followed it.
    QCOMPARE(object->property("onDashboard").toBool(), false);
    // The version the update check sends, for the about page.
    QCOMPARE(object->property("version").toString(), appVersion());
    // QML and C++ share one instance of each singleton.
    QCOMPARE(NavNotifier::instance().section(), AppSection::Disk);
}

void QmlSingletonsTest::textBindingsFollowTheLanguage() {
    // Bindings track the properties they read, not what a C++ method looks up. The comma
    // expression reads I18n.revision for that dependency alone and yields the text after it.
    const auto object = load(R"(
        import QtQml
        import Orvane.Core
        QtObject {
            property string today: I18n.revision, I18n.tr("common.today")
            property string days: I18n.revision, I18n.tr("common.daysAgo", {count: Fmt.localizeDigits("3")})
            property bool rtl: I18n.isRtl
        })");
    QVERIFY(object);

    QCOMPARE(object->property("today").toString(), "Today");
    // The object is not loaded again; its existing bindings have to rerun.
    I18n::instance().setLocale(QStringLiteral("fa"));
    QCOMPARE(object->property("today").toString(), QStringLiteral("امروز"));
    QVERIFY(object->property("days").toString().contains(QStringLiteral("۳")));
    QVERIFY(object->property("rtl").toBool());
    // I18n outlives this function, so the language is put back for the next one.
    I18n::instance().setLocale(QStringLiteral("en"));
}

void QmlSingletonsTest::notifiersRunOnTheProcessChannels() {
    // The replies must be in place before load(), because onCompleted starts the scan while the
    // object is being created.
    QVERIFY(m_host.load(R"({"methods": {
        "scanJunk": {"reply": {"total": 5, "categories": [
            {"id": "temp", "size": 5, "items": [{"path": "/tmp/x", "size": 5}]}]}},
        "memoryInfo": {"reply": {"total": 8, "used": 2}}}})"));
    const auto object = load(R"(
        import QtQml
        import Orvane.Core
        QtObject {
            property bool done: JunkNotifier.status === ScanStatus.Done
            property int rows: JunkNotifier.categories.rowCount()
            property real selected: JunkNotifier.selectedBytes
            property real memoryUsed: MemoryNotifier.value.used
            property bool startupLoading: StartupNotifier.loading
            Component.onCompleted: JunkNotifier.scan()
        })");
    QVERIFY(object);
    // Replies arrive through the event loop, which qWaitFor keeps running.
    QVERIFY(QTest::qWaitFor([&] { return object->property("done").toBool(); }));
    // Nothing was toggled: the scan itself selected the 5 bytes of "temp".
    QCOMPARE(object->property("selected").toLongLong(), 5);
    QVERIFY(QTest::qWaitFor([&] { return object->property("memoryUsed").toLongLong() == 2; }));
}

QTEST_MAIN(QmlSingletonsTest)
#include "orvane_qml_modules.h"
#include "qml_singletons_test.moc"
