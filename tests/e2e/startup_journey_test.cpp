// The startup journey, end to end, in the app's own window on the real host
// with temporary XDG folders: from the sidebar to the optimizer, the user
// switches a system autostart entry off (a user override with Hidden=true
// appears, the system file stays as it was) and on again (the override
// goes), then removes an entry of their own through its dialog. The files
// on disk are checked after each step; everything is driven by clicks.

#include "core/host_connection.h"
#include "core/i18n/i18n.h"
#include "core/providers/startup_notifier.h"
#include "core/theme/app_fonts.h"
#include "shell/main_window.h"
#include "startup_fixture.h"
#include "window_driver.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace orvane::e2e {
namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class StartupJourneyTest : public QObject {
    Q_OBJECT

  public:
    explicit StartupJourneyTest(const StartupFixture& fixture) : m_fixture(fixture) {}

  private slots:
    void initTestCase();
    void switchSystemEntryOffAndOnThenRemoveUserEntry();

  private:
    QQuickItem* find(const char* name) const { return findItem(m_window->contentItem(), name); }
    QQuickItem* inRow(const char* row, const char* name) const { return findItem(find(row), name); }
    void click(QQuickItem* item) { clickItem(*m_window, item); }
    // Clicks the switch of a row and waits for the host's answer.
    void flip(const char* row, bool expectChecked);

    const StartupFixture& m_fixture;
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
};

void StartupJourneyTest::initTestCase() {
    QVERIFY(m_fixture.isValid());
    app::loadAppFonts();
    app::I18n::instance().setLocale(QStringLiteral("en"));
    app::connectHostToEventLoop();
    m_window = app::loadMainWindow(m_engine);
    QVERIFY(m_window);
    m_window->resize(1280, 800);
    app::showMainWindow(*m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void StartupJourneyTest::flip(const char* row, bool expectChecked) {
    QSignalSpy answered(&app::StartupNotifier::instance(),
                        &app::StartupNotifier::setEnabledFinished);
    click(inRow(row, "switch"));
    QVERIFY(answered.wait(10000));
    QVERIFY(answered.first().at(1).toBool());
    QTRY_COMPARE(inRow(row, "switch")->property("checked").toBool(), expectChecked);
}

void StartupJourneyTest::switchSystemEntryOffAndOnThenRemoveUserEntry() {
    click(find("nav.optimize"));
    // A click on a page still rising into place could land beside its target.
    QTRY_VERIFY(find("optimizePage") && find("optimizePage")->opacity() == 1.0 &&
                find("optimizePage")->y() == 0.0);
    QTRY_VERIFY(find("startup_Updater") && find("startup_Notes"));
    QTRY_COMPARE(find("startup_Notes")->opacity(), 1.0);
    QVERIFY(inRow("startup_Updater", "switch")->property("checked").toBool());

    flip("startup_Updater", false);
    QVERIFY(contents(m_fixture.userOverride()).contains("\nHidden=true\n"));
    QCOMPARE(contents(m_fixture.systemEntry()), m_fixture.systemText());

    flip("startup_Updater", true);
    QVERIFY(!QFile::exists(m_fixture.userOverride()));
    QCOMPARE(contents(m_fixture.systemEntry()), m_fixture.systemText());

    QSignalSpy removed(&app::StartupNotifier::instance(), &app::StartupNotifier::removeFinished);
    click(inRow("startup_Notes", "removeButton"));
    QQuickItem* confirm = nullptr;
    QTRY_VERIFY((confirm = find("removeConfirmButton")) && confirm->width() > 0);
    click(confirm);
    QVERIFY(removed.wait(10000));
    QVERIFY(removed.first().at(1).toBool());
    QVERIFY(!QFile::exists(m_fixture.userEntry()));
    QTRY_VERIFY(!find("startup_Notes"));
    QVERIFY(find("startup_Updater"));
    QCOMPARE(contents(m_fixture.systemEntry()), m_fixture.systemText());
}

} // namespace orvane::e2e

int main(int argc, char* argv[]) {
    // Before the application: nothing may read the real home first.
    orvane::e2e::StartupFixture fixture;
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    orvane::e2e::StartupJourneyTest test(fixture);
    return QTest::qExec(&test, argc, argv);
}

#include "orvane_qml_modules.h"
#include "startup_journey_test.moc"
