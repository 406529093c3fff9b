// The large files and duplicates journeys, end to end, in the app's own
// window on the real host, over a temporary home:
//   large files: reach the screen from the sidebar, lower the minimum to
//   50 MB, scan, show only videos, select the video and delete it through
//   the confirmation; exactly that file is gone;
//   duplicates: reach the screen, scan, keep the newest copy of each group,
//   edit one kept copy behind the app's back, delete through the
//   confirmation; exactly the older copies of the untouched groups are gone,
//   and the group whose kept copy changed is left whole;
//   keep-list: "Always keep" on a large file takes it off the list; it is
//   absent from the next large files and duplicates scans (a copy of it
//   makes no group), and the host refuses to delete it even when asked
//   directly.
// Everything is driven by pointer clicks.

#include "core/native/native_bridge.h"
#include "core/providers/duplicates_notifier.h"
#include "core/providers/keep_notifier.h"
#include "core/providers/large_files_notifier.h"
#include "core/settings/settings_notifier.h"
#include "files_fixture.h"
#include "journey_main.h"
#include "window_driver.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

namespace orvane::e2e {

class FilesJourneyTest : public QObject {
    Q_OBJECT

  public:
    explicit FilesJourneyTest(const FilesFixture& fixture) : m_fixture(fixture) {}

  private slots:
    void initTestCase();
    void largeFilesFilterDeleteOne();
    void duplicatesKeepNewestAndLeaveAChangedGroup();
    void alwaysKeepAFileFromTheLargeFiles();

  private:
    QQuickItem* rowOf(const QString& path) const;

    const FilesFixture& m_fixture;
    WindowDriver m_window;
};

void FilesJourneyTest::initTestCase() {
    QVERIFY(m_fixture.isValid());
    app::SettingsNotifier::instance().setConfirmDeletes(true);
    app::SettingsNotifier::instance().setToTrash(false);
    QVERIFY(m_window.open({1280, 1000}));
}

void FilesJourneyTest::largeFilesFilterDeleteOne() {
    auto& large = app::LargeFilesNotifier::instance();
    QQuickItem* page = m_window.openPage("nav.large", "largePage");
    QVERIFY(page);
    QTRY_COMPARE(WindowDriver::findIn(page, "folderPill")->property("path").toString(),
                 m_fixture.home());
    m_window.click(WindowDriver::findIn(page, "minSize_52428800"));
    QCOMPARE(app::SettingsNotifier::instance().largeMinBytes(), 52428800);
    m_window.click(WindowDriver::findIn(page, "scanButton"));
    QTRY_COMPARE_WITH_TIMEOUT(large.status(), app::ScanStatus::Done, 20000);
    QCOMPARE(large.state().result->size(), 3);

    m_window.click(WindowDriver::findIn(page, "filter_video"));
    const QString video = m_fixture.largeFiles().first();
    QTRY_VERIFY(rowOf(video) && !rowOf(m_fixture.largeFiles()[1]));
    QTRY_COMPARE(rowOf(video)->opacity(), 1.0);
    m_window.click(rowOf(video));
    QCOMPARE(large.selectedPaths(), QStringList{video});

    QSignalSpy finished(&large, &app::ScanNotifier::deleteFinished);
    m_window.confirm(WindowDriver::findIn(page, "selectionAction"), "deleteButton");
    QVERIFY(finished.wait(20000));
    QVERIFY(finished.first().first().value<app::DeleteResult>().failed.isEmpty());
    QVERIFY(!QFileInfo::exists(video));
    for (const QString& kept : m_fixture.largeFiles().mid(1))
        QVERIFY2(QFileInfo::exists(kept), qPrintable(kept + " was removed"));
    QCOMPARE(large.state().result->size(), 2);
}

void FilesJourneyTest::duplicatesKeepNewestAndLeaveAChangedGroup() {
    auto& dupes = app::DuplicatesNotifier::instance();
    QQuickItem* page = m_window.openPage("nav.duplicates", "duplicatesPage");
    QVERIFY(page);
    QTRY_COMPARE(WindowDriver::findIn(page, "folderPill")->property("path").toString(),
                 m_fixture.home());
    m_window.click(WindowDriver::findIn(page, "scanButton"));
    QTRY_COMPARE_WITH_TIMEOUT(dupes.status(), app::ScanStatus::Done, 20000);
    QCOMPARE(dupes.state().result->size(), 3);

    QTRY_VERIFY(WindowDriver::findIn(page, "keepNewest"));
    m_window.click(WindowDriver::findIn(page, "keepNewest"));
    QStringList older = m_fixture.threeCopies().mid(0, 2) + m_fixture.twoCopies().mid(0, 1) +
                        m_fixture.otherTwoCopies().mid(0, 1);
    QStringList selected = dupes.selectedPaths();
    std::sort(selected.begin(), selected.end());
    std::sort(older.begin(), older.end());
    QCOMPARE(selected, older);

    // The copy that would stay of the slides is edited after the scan.
    {
        QFile slides(m_fixture.otherTwoCopies().last());
        QVERIFY(slides.open(QIODevice::ReadWrite));
        QVERIFY(
            slides.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime));
    }
    QSignalSpy missing(&dupes, &app::DuplicatesNotifier::keptCopiesMissing);
    QSignalSpy finished(&dupes, &app::ScanNotifier::deleteFinished);
    m_window.confirm(WindowDriver::findIn(page, "selectionAction"), "deleteButton");
    QVERIFY(finished.wait(20000));
    QCOMPARE(missing.count(), 1);
    QCOMPARE(missing.first().first().toInt(), 1);
    QVERIFY(finished.first().first().value<app::DeleteResult>().failed.isEmpty());

    const QStringList gone = m_fixture.threeCopies().mid(0, 2) + m_fixture.twoCopies().mid(0, 1);
    for (const QString& path : gone)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path + " is still there"));
    const QStringList kept =
        QStringList{m_fixture.threeCopies().last(), m_fixture.twoCopies().last()} +
        m_fixture.otherTwoCopies() +
        QStringList{m_fixture.path(QStringLiteral("Documents/unique.odt"))};
    for (const QString& path : kept)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path + " was removed"));
    // Only the slides are left, still selected as they were.
    QCOMPARE(dupes.state().result->size(), 1);
    QCOMPARE(dupes.selectedPaths(), QStringList{m_fixture.otherTwoCopies().first()});
}

void FilesJourneyTest::alwaysKeepAFileFromTheLargeFiles() {
    auto& large = app::LargeFilesNotifier::instance();
    QQuickItem* page = m_window.openPage("nav.large", "largePage");
    QVERIFY(page);
    m_window.click(WindowDriver::findIn(page, "filter_all"));
    const QString backup = m_fixture.largeFiles().last();
    QTRY_VERIFY(rowOf(backup));
    QTRY_COMPARE(rowOf(backup)->opacity(), 1.0);
    QQuickItem* row = rowOf(backup);
    m_window.pointAt(row->mapToScene(QPointF(row->width() / 2, row->height() / 2)));
    QQuickItem* keep = WindowDriver::findIn(row, "keepButton");
    QTRY_COMPARE(keep->opacity(), 1.0);
    m_window.click(keep);
    QTRY_VERIFY(!rowOf(backup));
    // The host's answer may come while the row is still leaving.
    QTRY_COMPARE_WITH_TIMEOUT(app::KeepNotifier::instance().rules(), QStringList{backup}, 10000);

    m_window.click(WindowDriver::findIn(page, "rescanButton"));
    QTRY_COMPARE_WITH_TIMEOUT(large.status(), app::ScanStatus::Done, 20000);
    QCOMPARE(large.state().result->size(), 1);

    // A copy of the kept file would make a group with it: none is found.
    QVERIFY(QFile::copy(backup, m_fixture.path(QStringLiteral("Downloads/backup-copy.zip"))));
    auto& dupes = app::DuplicatesNotifier::instance();
    QQuickItem* dupesPage = m_window.openPage("nav.duplicates", "duplicatesPage");
    QVERIFY(dupesPage);
    m_window.click(WindowDriver::findIn(dupesPage, "rescanButton"));
    QTRY_COMPARE_WITH_TIMEOUT(dupes.status(), app::ScanStatus::Done, 20000);
    for (const auto& group : *dupes.state().result)
        for (const auto& file : group.files)
            QVERIFY2(!file.path.startsWith(m_fixture.path(QStringLiteral("Downloads/backup"))),
                     qPrintable(file.path));

    app::DeletionMode permanently{false, false, QStringLiteral("large"), {}};
    std::optional<app::DeleteResult> reply;
    app::NativeBridge::instance().deleteItems(
        this, {backup}, permanently, {m_fixture.home()},
        [&reply](const app::Outcome<app::DeleteResult>& outcome) { reply = outcome.value(); });
    QTRY_VERIFY_WITH_TIMEOUT(reply.has_value(), 10000);
    QCOMPARE(reply->failed, QStringList{backup});
    QVERIFY(QFileInfo::exists(backup));
}

QQuickItem* FilesJourneyTest::rowOf(const QString& path) const {
    return m_window.findWhere([&path](QQuickItem* candidate) {
        const QVariant item = candidate->property("item");
        return item.isValid() && candidate->property("toggleAction").isValid() &&
               item.value<app::FileItem>().path == path && candidate->isVisible();
    });
}

} // namespace orvane::e2e

ORVANE_JOURNEY_MAIN(FilesJourneyTest, FilesFixture)

#include "files_journey_test.moc"
