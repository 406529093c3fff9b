// The startup journey, end to end, in the app's own window on the real host
// with temporary XDG folders: from the sidebar to the optimizer, the user
// switches a system autostart entry off (a user override with Hidden=true
// appears, the system file stays as it was) and on again (the override
// goes), then removes an entry of their own through its dialog. The files
// on disk are checked after each step; everything is driven by clicks.

#include "core/providers/startup_notifier.h"
#include "journey_main.h"
#include "startup_fixture.h"
#include "window_driver.h"

#include <QFile>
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
    // Clicks the switch of a row and waits for the host's answer.
    void flip(const char* row, bool expectChecked);

    const StartupFixture& m_fixture;
    WindowDriver m_window;
};

void StartupJourneyTest::initTestCase() {
    QVERIFY(m_fixture.isValid());
    QVERIFY(m_window.open({1280, 800}));
}

void StartupJourneyTest::flip(const char* row, bool expectChecked) {
    QSignalSpy answered(&app::StartupNotifier::instance(),
                        &app::StartupNotifier::setEnabledFinished);
    m_window.click(m_window.find(row, "switch"));
    QVERIFY(answered.wait(10000));
    QVERIFY(answered.first().at(1).toBool());
    QTRY_COMPARE(m_window.find(row, "switch")->property("checked").toBool(), expectChecked);
}

void StartupJourneyTest::switchSystemEntryOffAndOnThenRemoveUserEntry() {
    QVERIFY(m_window.openPage("nav.optimize", "optimizePage"));
    QTRY_VERIFY(m_window.find("startup_Updater") && m_window.find("startup_Notes"));
    QTRY_COMPARE(m_window.find("startup_Notes")->opacity(), 1.0);
    QVERIFY(m_window.find("startup_Updater", "switch")->property("checked").toBool());

    flip("startup_Updater", false);
    QVERIFY(contents(m_fixture.userOverride()).contains("\nHidden=true\n"));
    QCOMPARE(contents(m_fixture.systemEntry()), m_fixture.systemText());

    flip("startup_Updater", true);
    QVERIFY(!QFile::exists(m_fixture.userOverride()));
    QCOMPARE(contents(m_fixture.systemEntry()), m_fixture.systemText());

    QSignalSpy removed(&app::StartupNotifier::instance(), &app::StartupNotifier::removeFinished);
    m_window.confirm(m_window.find("startup_Notes", "removeButton"), "removeConfirmButton");
    QVERIFY(removed.wait(10000));
    QVERIFY(removed.first().at(1).toBool());
    QVERIFY(!QFile::exists(m_fixture.userEntry()));
    QTRY_VERIFY(!m_window.find("startup_Notes"));
    QVERIFY(m_window.find("startup_Updater"));
    QCOMPARE(contents(m_fixture.systemEntry()), m_fixture.systemText());
}

} // namespace orvane::e2e

ORVANE_JOURNEY_MAIN(StartupJourneyTest, StartupFixture)

#include "startup_journey_test.moc"
