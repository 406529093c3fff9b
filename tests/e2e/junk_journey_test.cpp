// The first journey, end to end, in the app's own window on the real host:
// the dashboard's smart clean scans a temporary home, the user deselects the
// thumbnails and cleans through the confirmation, goes back to the dashboard
// through the sidebar, and the disk and the dashboard show exactly what went.
// Then the user has deletions kept in the Trash, cleans again, and undoes it
// from the report: every file is back as it was, and the History says so.
// Everything is driven by pointer clicks.

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/providers/history_notifier.h"
#include "core/providers/junk_notifier.h"
#include "core/providers/nav_notifier.h"
#include "core/settings/settings_notifier.h"
#include "journey_main.h"
#include "junk_fixture.h"
#include "window_driver.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

namespace orvane::e2e {
namespace {

bool exists(const QString& path) {
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

// What must come back of a file: its bytes, its mode and when it was written.
QString factsOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("missing");
    const QFileInfo info(path);
    return QString::fromLatin1(file.readAll().toHex()) + u' ' +
           QString::number(int(info.permissions()), 16) + u' ' +
           info.lastModified().toString(Qt::ISODateWithMs);
}

} // namespace

class JunkJourneyTest : public QObject {
    Q_OBJECT

  public:
    explicit JunkJourneyTest(JunkFixture& fixture) : m_fixture(fixture) {}

  private slots:
    void initTestCase();
    void scanDeselectCleanAndCount();
    void keepInTheTrashUndoAndEveryFileIsBack();

  private:
    QStringList fixtureSelection() const;
    qint64 sizeOf(const QStringList& paths) const;

    JunkFixture& m_fixture;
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

void JunkJourneyTest::keepInTheTrashUndoAndEveryFileIsBack() {
    auto& junk = app::JunkNotifier::instance();
    auto& settings = app::SettingsNotifier::instance();
    const QStringList items = m_fixture.layJunkToUndo();
    QHash<QString, QString> before;
    for (const QString& file : m_fixture.filesToUndo())
        before.insert(file, factsOf(file));

    QVERIFY(m_window.openPage("nav.settings", "settingsPage"));
    m_window.click(m_window.find("toTrashToggle", "switch"));
    QTRY_VERIFY(settings.toTrash());
    m_window.click(m_window.find("keepInTrashToggle", "switch"));
    QTRY_VERIFY(settings.keepInTrash());

    QVERIFY(m_window.openPage("nav.junk", "junkPage"));
    m_window.click(m_window.find("rescanButton"));
    QTRY_COMPARE_WITH_TIMEOUT(junk.status(), app::ScanStatus::Done, 20000);
    for (const QString& item : items)
        QVERIFY2(junk.allPaths().contains(item), qPrintable(item + " was not found by the scan"));
    junk.setSelected(items);
    QSignalSpy cleaned(&junk, &app::JunkNotifier::deleteFinished);
    m_window.confirm(m_window.find("selectionAction"), "deleteButton");
    QVERIFY(cleaned.wait(20000));
    const auto result = cleaned.first().first().value<app::DeleteResult>();
    QCOMPARE(result.inTrash, items);
    QCOMPARE(result.freed, 0);
    const QString trash = m_fixture.path(QStringLiteral("home/.local/share/Trash/files"));
    for (const QString& file : m_fixture.filesToUndo())
        QVERIFY2(!exists(file), qPrintable(file + " is still there"));
    QVERIFY(exists(trash + QStringLiteral("/keptapp/deep/er/blob.bin")));

    QQuickItem* undo = nullptr;
    QTRY_VERIFY((undo = m_window.find("resultBanner", "undoButton")) && undo->isVisible() &&
                m_window.find("resultBanner")->opacity() == 1.0);
    QSignalSpy undone(&junk, &app::JunkNotifier::undoFinished);
    m_window.click(undo);
    QVERIFY(undone.wait(20000));
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(factsOf(it.key()), it.value());
    QVERIFY(!exists(trash + QStringLiteral("/keptapp")));
    QVERIFY(!exists(trash + QStringLiteral("/kept.log")));
    for (const QString& item : items)
        QVERIFY(junk.allPaths().contains(item));

    // The History tells the clean: from the junk cleaner, nothing of it left
    // in the Trash, its items put back.
    QVERIFY(m_window.openPage("nav.settings", "settingsPage"));
    m_window.click(m_window.find("openHistory"));
    const auto& history = app::HistoryNotifier::instance();
    QTRY_VERIFY_WITH_TIMEOUT(history.loaded() && !history.loading(), 10000);
    const auto& runs = history.state().runs.value();
    QVERIFY(runs.size() >= 2);
    QCOMPARE(runs.first().tool, QStringLiteral("junk"));
    QCOMPARE(runs.first().restored, 2);
    QCOMPARE(runs.first().restorable, 0);
    QTRY_VERIFY(m_window.find("run_" + runs.first().run));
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
