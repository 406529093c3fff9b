// The first journey, end to end, in the app's own window on the real host:
// the dashboard's smart clean scans a temporary home, the user deselects the
// thumbnails and cleans through the confirmation, goes back to the dashboard
// through the sidebar, and the disk and the dashboard show exactly what went.
// Everything is driven by pointer clicks.

#include "core/format/format.h"
#include "core/host_connection.h"
#include "core/i18n/i18n.h"
#include "core/providers/junk_notifier.h"
#include "core/providers/nav_notifier.h"
#include "core/settings/settings_notifier.h"
#include "core/theme/app_fonts.h"
#include "junk_fixture.h"
#include "orvane_qml_modules.h"
#include "shell/main_window.h"
#include "window_driver.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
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
    QQuickItem* find(const char* name) const { return findItem(m_window->contentItem(), name); }
    void click(QQuickItem* item) { clickItem(*m_window, item); }
    QStringList fixtureSelection() const;
    qint64 sizeOf(const QStringList& paths) const;

    const JunkFixture& m_fixture;
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
};

void JunkJourneyTest::initTestCase() {
    QVERIFY(m_fixture.isValid());
    app::loadAppFonts();
    app::I18n::instance().setLocale(QStringLiteral("en"));
    app::connectHostToEventLoop();
    app::SettingsNotifier::instance().setConfirmDeletes(true);
    app::SettingsNotifier::instance().setToTrash(false);
    m_window = app::loadMainWindow(m_engine);
    QVERIFY(m_window);
    // Tall enough that every category card is on screen without scrolling.
    m_window->resize(1280, 1600);
    app::showMainWindow(*m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void JunkJourneyTest::scanDeselectCleanAndCount() {
    auto& junk = app::JunkNotifier::instance();
    auto& settings = app::SettingsNotifier::instance();

    // The dashboard enters just after the window's first frame; a click on it
    // while it still rises into place could land beside its target.
    QTRY_VERIFY(find("dashboardPage") && find("dashboardPage")->opacity() == 1.0 &&
                find("dashboardPage")->y() == 0.0);
    click(find("smartCleanButton"));
    QCOMPARE(app::NavNotifier::instance().section(), app::AppSection::Junk);
    QTRY_COMPARE_WITH_TIMEOUT(junk.status(), app::ScanStatus::Done, 20000);

    // Only the fixture's junk is cleaned here, never anything of the machine.
    const QStringList inHome = fixtureSelection();
    for (const QString& path : m_fixture.selectedJunk() + m_fixture.thumbnails())
        QVERIFY2(inHome.contains(path), qPrintable(path + " was not selected by the scan"));
    junk.setSelected(inHome);
    QTRY_VERIFY(findItem(find("category_thumbnails"), "categoryCheck"));
    // The cards slide into place as they appear; a click lands where they rest.
    QTRY_COMPARE(find("category_thumbnails")->opacity(), 1.0);
    click(findItem(find("category_thumbnails"), "categoryCheck"));
    const QStringList selected = junk.selectedPaths();
    for (const QString& path : m_fixture.thumbnails())
        QVERIFY(!selected.contains(path));
    for (const QString& path : selected)
        QVERIFY2(path.startsWith(m_fixture.root() + u'/'), qPrintable(path));
    const qint64 selectedBytes = sizeOf(selected);
    QCOMPARE(junk.selectedBytes(), selectedBytes);
    const qint64 freedBefore = settings.totalFreed();

    QSignalSpy finished(&junk, &app::JunkNotifier::deleteFinished);
    click(find("selectionAction"));
    QQuickItem* confirm = nullptr;
    QTRY_VERIFY((confirm = findItem(m_window->contentItem(), "deleteButton")) &&
                confirm->width() > 0);
    click(confirm);
    QVERIFY(finished.wait(20000));
    const auto result = finished.first().first().value<app::DeleteResult>();

    QVERIFY2(result.failed.isEmpty(), qPrintable(result.failed.join(u',')));
    for (const QString& path : selected)
        QVERIFY2(!exists(path), qPrintable(path + " is still there"));
    for (const QString& path : m_fixture.keptFiles())
        QVERIFY2(exists(path), qPrintable(path + " was removed"));
    QCOMPARE(result.freed, selectedBytes);
    QCOMPARE(settings.totalFreed() - freedBefore, selectedBytes);

    click(find("nav.dashboard"));
    QTRY_VERIFY(find("totalFreedText"));
    QTRY_COMPARE(find("totalFreedText")->property("text").toString(),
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

int main(int argc, char* argv[]) {
    // Before the application: nothing may read the real home first.
    orvane::e2e::JunkFixture fixture;
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    orvane::e2e::JunkJourneyTest test(fixture);
    return QTest::qExec(&test, argc, argv);
}

#include "junk_journey_test.moc"
