// The large files and duplicates journeys, end to end, in the app's own
// window on the real host, over a temporary home:
//   large files: reach the screen from the sidebar, lower the minimum to
//   50 MB, scan, show only videos, select the video and delete it through
//   the confirmation; exactly that file is gone;
//   duplicates: reach the screen, scan, keep the newest copy of each group,
//   edit one kept copy behind the app's back, delete through the
//   confirmation; exactly the older copies of the untouched groups are gone,
//   and the group whose kept copy changed is left whole.
// Everything is driven by pointer clicks.

#include "core/host_connection.h"
#include "core/i18n/i18n.h"
#include "core/providers/duplicates_notifier.h"
#include "core/providers/large_files_notifier.h"
#include "core/settings/settings_notifier.h"
#include "core/theme/app_fonts.h"
#include "files_fixture.h"
#include "orvane_qml_modules.h"
#include "shell/main_window.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace orvane::e2e {

class FilesJourneyTest : public QObject {
    Q_OBJECT

  public:
    explicit FilesJourneyTest(const FilesFixture& fixture) : m_fixture(fixture) {}

  private slots:
    void initTestCase();
    void largeFilesFilterDeleteOne();
    void duplicatesKeepNewestAndLeaveAChangedGroup();

  private:
    QQuickItem* openPage(const QString& destination, const QString& pageName);
    QQuickItem* find(const QString& name) const;
    QQuickItem* findIn(QQuickItem* scope, const QString& name) const;
    QQuickItem* rowOf(const QString& path) const;
    void click(QQuickItem* item);
    void confirmDeletion(QQuickItem* action);

    const FilesFixture& m_fixture;
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
};

void FilesJourneyTest::initTestCase() {
    QVERIFY(m_fixture.isValid());
    app::loadAppFonts();
    app::I18n::instance().setLocale(QStringLiteral("en"));
    app::connectHostToEventLoop();
    app::SettingsNotifier::instance().setConfirmDeletes(true);
    app::SettingsNotifier::instance().setToTrash(false);
    m_window = app::loadMainWindow(m_engine);
    QVERIFY(m_window);
    m_window->resize(1280, 1000);
    app::showMainWindow(*m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void FilesJourneyTest::largeFilesFilterDeleteOne() {
    auto& large = app::LargeFilesNotifier::instance();
    QQuickItem* page = openPage(QStringLiteral("nav.large"), QStringLiteral("largePage"));
    QVERIFY(page);
    QTRY_COMPARE(findIn(page, QStringLiteral("folderPill"))->property("path").toString(),
                 m_fixture.home());
    click(findIn(page, QStringLiteral("minSize_52428800")));
    QCOMPARE(app::SettingsNotifier::instance().largeMinBytes(), 52428800);
    click(findIn(page, QStringLiteral("scanButton")));
    QTRY_COMPARE_WITH_TIMEOUT(large.status(), app::ScanStatus::Done, 20000);
    QCOMPARE(large.state().result->size(), 3);

    click(findIn(page, QStringLiteral("filter_video")));
    const QString video = m_fixture.largeFiles().first();
    QTRY_VERIFY(rowOf(video) && !rowOf(m_fixture.largeFiles()[1]));
    QTRY_COMPARE(rowOf(video)->opacity(), 1.0);
    click(rowOf(video));
    QCOMPARE(large.selectedPaths(), QStringList{video});

    QSignalSpy finished(&large, &app::ScanNotifier::deleteFinished);
    confirmDeletion(findIn(page, QStringLiteral("selectionAction")));
    QVERIFY(finished.wait(20000));
    QVERIFY(finished.first().first().value<app::DeleteResult>().failed.isEmpty());
    QVERIFY(!QFileInfo::exists(video));
    for (const QString& kept : m_fixture.largeFiles().mid(1))
        QVERIFY2(QFileInfo::exists(kept), qPrintable(kept + " was removed"));
    QCOMPARE(large.state().result->size(), 2);
}

void FilesJourneyTest::duplicatesKeepNewestAndLeaveAChangedGroup() {
    auto& dupes = app::DuplicatesNotifier::instance();
    QQuickItem* page = openPage(QStringLiteral("nav.duplicates"), QStringLiteral("duplicatesPage"));
    QVERIFY(page);
    QTRY_COMPARE(findIn(page, QStringLiteral("folderPill"))->property("path").toString(),
                 m_fixture.home());
    click(findIn(page, QStringLiteral("scanButton")));
    QTRY_COMPARE_WITH_TIMEOUT(dupes.status(), app::ScanStatus::Done, 20000);
    QCOMPARE(dupes.state().result->size(), 3);

    QTRY_VERIFY(findIn(page, QStringLiteral("keepNewest")));
    click(findIn(page, QStringLiteral("keepNewest")));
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
    confirmDeletion(findIn(page, QStringLiteral("selectionAction")));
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

// Clicks a destination in the sidebar and waits until its page has risen
// into place: a click on a page still moving could land beside its target,
// and the page it replaces may still hold controls of the same names.
QQuickItem* FilesJourneyTest::openPage(const QString& destination, const QString& pageName) {
    click(find(destination));
    QQuickItem* page = nullptr;
    const bool settled = QTest::qWaitFor(
        [&] {
            page = find(pageName);
            return page && page->opacity() == 1.0 && page->y() == 0.0;
        },
        5000);
    return settled ? page : nullptr;
}

QQuickItem* FilesJourneyTest::find(const QString& name) const {
    return findIn(m_window->contentItem(), name);
}

QQuickItem* FilesJourneyTest::findIn(QQuickItem* scope, const QString& name) const {
    if (!scope) return nullptr;
    if (scope->objectName() == name) return scope;
    for (QQuickItem* child : scope->childItems())
        if (QQuickItem* found = findIn(child, name)) return found;
    return nullptr;
}

QQuickItem* FilesJourneyTest::rowOf(const QString& path) const {
    const std::function<QQuickItem*(QQuickItem*)> search = [&](QQuickItem* scope) -> QQuickItem* {
        const QVariant item = scope->property("item");
        if (item.isValid() && scope->property("toggleAction").isValid() &&
            item.value<app::FileItem>().path == path && scope->isVisible())
            return scope;
        for (QQuickItem* child : scope->childItems())
            if (QQuickItem* found = search(child)) return found;
        return nullptr;
    };
    return search(m_window->contentItem());
}

void FilesJourneyTest::click(QQuickItem* item) {
    QVERIFY(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
}

void FilesJourneyTest::confirmDeletion(QQuickItem* action) {
    click(action);
    QQuickItem* confirm = nullptr;
    QTRY_VERIFY((confirm = find(QStringLiteral("deleteButton"))) && confirm->width() > 0);
    click(confirm);
}

} // namespace orvane::e2e

int main(int argc, char* argv[]) {
    // Before the application: nothing may read the real home first.
    orvane::e2e::FilesFixture fixture;
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    orvane::e2e::FilesJourneyTest test(fixture);
    return QTest::qExec(&test, argc, argv);
}

#include "files_journey_test.moc"
