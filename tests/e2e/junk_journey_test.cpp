// The first journey, end to end, in the app's own window on the real host:
// the dashboard's smart clean scans a temporary home, the user deselects the
// thumbnails and cleans through the confirmation, goes back to the dashboard
// through the sidebar, and the disk and the dashboard show exactly what went.
// Everything is driven by pointer clicks.

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/providers/junk_notifier.h"
#include "core/providers/nav_notifier.h"
#include "core/settings/settings_notifier.h"
#include "journey_main.h"
#include "junk_fixture.h"
#include "window_driver.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

namespace orvane::e2e {
namespace {

bool exists(const QString& path) {
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

} // namespace

class JunkJourneyTest : public QObject {
    Q_OBJECT

  public:
    explicit JunkJourneyTest(const JunkFixture& fixture) : m_fixture(fixture) {}

  private slots:
    void initTestCase();
    void scanDeselectCleanAndCount();

  private:
    QStringList fixtureSelection() const;
    qint64 sizeOf(const QStringList& paths) const;

    const JunkFixture& m_fixture;
    WindowDriver m_window;
};

void JunkJourneyTest::initTestCase() {
    QVERIFY(m_fixture.isValid());
    app::SettingsNotifier::instance().setConfirmDeletes(true);
    app::SettingsNotifier::instance().setToTrash(false);
    // Tall enough that every category card is on screen without scrolling.
    QVERIFY(m_window.open({1280, 1600}));
}

void JunkJourneyTest::scanDeselectCleanAndCount() {
    auto& junk = app::JunkNotifier::instance();
    auto& settings = app::SettingsNotifier::instance();

    // The dashboard enters just after the window's first frame; a click on it
    // while it still rises into place could land beside its target.
    QVERIFY(m_window.settledPage("dashboardPage"));
    m_window.click(m_window.find("smartCleanButton"));
    QCOMPARE(app::NavNotifier::instance().section(), app::AppSection::Junk);
    QTRY_COMPARE_WITH_TIMEOUT(junk.status(), app::ScanStatus::Done, 20000);

    // Only the fixture's junk is cleaned here, never anything of the machine.
    const QStringList inHome = fixtureSelection();
    for (const QString& path : m_fixture.selectedJunk() + m_fixture.thumbnails())
        QVERIFY2(inHome.contains(path), qPrintable(path + " was not selected by the scan"));
    junk.setSelected(inHome);
    QTRY_VERIFY(m_window.find("category_thumbnails", "categoryCheck"));
    // The cards slide into place as they appear; a click lands where they rest.
    QTRY_COMPARE(m_window.find("category_thumbnails")->opacity(), 1.0);
    m_window.click(m_window.find("category_thumbnails", "categoryCheck"));
    const QStringList selected = junk.selectedPaths();
    for (const QString& path : m_fixture.thumbnails())
        QVERIFY(!selected.contains(path));
    for (const QString& path : selected)
        QVERIFY2(path.startsWith(m_fixture.root() + u'/'), qPrintable(path));
    const qint64 selectedBytes = sizeOf(selected);
    QCOMPARE(junk.selectedBytes(), selectedBytes);
    const qint64 freedBefore = settings.totalFreed();

    QSignalSpy finished(&junk, &app::JunkNotifier::deleteFinished);
    m_window.confirm(m_window.find("selectionAction"), "deleteButton");
    QVERIFY(finished.wait(20000));
    const auto result = finished.first().first().value<app::DeleteResult>();

    QVERIFY2(result.failed.isEmpty(), qPrintable(result.failed.join(u',')));
    for (const QString& path : selected)
        QVERIFY2(!exists(path), qPrintable(path + " is still there"));
    for (const QString& path : m_fixture.keptFiles())
        QVERIFY2(exists(path), qPrintable(path + " was removed"));
    QCOMPARE(result.freed, selectedBytes);
    QCOMPARE(settings.totalFreed() - freedBefore, selectedBytes);

    m_window.click(m_window.find("nav.dashboard"));
    QTRY_VERIFY(m_window.find("totalFreedText"));
    QTRY_COMPARE(m_window.find("totalFreedText")->property("text").toString(),
                 app::I18n::instance().tr(QStringLiteral("dashboard.totalFreed")) +
                     QStringLiteral(": ") +
                     app::fmtBytes(app::I18n::instance().texts(), settings.totalFreed()));
}

QStringList JunkJourneyTest::fixtureSelection() const {
    QStringList paths;
    for (const QString& path : app::JunkNotifier::instance().selectedPaths())
        if (path.startsWith(m_fixture.root() + u'/')) paths.append(path);
    return paths;
}

qint64 JunkJourneyTest::sizeOf(const QStringList& paths) const {
    qint64 bytes = 0;
    const auto& report = app::JunkNotifier::instance().state().result;
    for (const app::JunkCategory& category : report->categories)
        for (const app::FileItem& item : category.items)
            if (paths.contains(item.path)) bytes += item.size;
    return bytes;
}

} // namespace orvane::e2e

ORVANE_JOURNEY_MAIN(JunkJourneyTest, JunkFixture)

#include "junk_journey_test.moc"
