// The disk analyzer, end to end, in the app's own window on the real host:
// the user opens the disk analyzer from the sidebar, analyses the temporary
// home it starts from, opens a folder by clicking its tile, and the
// breadcrumb and the hover card show the sizes of the files on disk. A link
// to a folder outside the home is neither followed nor counted. Then a
// folder chosen on the map is deleted, and the map's figures follow the
// disk without a new walk.

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/providers/disk_notifier.h"
#include "disk_fixture.h"
#include "journey_main.h"
#include "window_driver.h"

#include <QDirIterator>
#include <QTest>

namespace orvane::e2e {
namespace {

// The bytes and files under `folder` as the disk shows them, links left alone.
std::pair<qint64, qint64> measured(const QString& folder) {
    qint64 bytes = 0;
    qint64 files = 0;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QFileInfo file(walk.next());
        if (file.isSymLink()) continue;
        bytes += file.size();
        ++files;
    }
    return {bytes, files};
}

QString sizeText(qint64 bytes) {
    return app::fmtBytes(app::I18n::instance().texts(), bytes);
}

} // namespace

class DiskJourneyTest : public QObject {
    Q_OBJECT

  public:
    explicit DiskJourneyTest(const DiskFixture& fixture) : m_fixture(fixture) {}

  private slots:
    void initTestCase();
    void analyseOpenAFolderAndReadItsSizes();
    void deleteAFolderFromTheMap();

  private:
    void clickTileNamed(const QString& name);
    void hoverTileNamed(const QString& name);
    QPointF tileCentre(const QString& name) const;
    QString crumbText(int entry) const;

    const DiskFixture& m_fixture;
    WindowDriver m_window;
};

void DiskJourneyTest::initTestCase() {
    QVERIFY(m_fixture.isValid());
    QVERIFY(m_window.open({1280, 800}));
}

void DiskJourneyTest::analyseOpenAFolderAndReadItsSizes() {
    m_window.click(m_window.find("nav.disk"));
    QTRY_VERIFY(m_window.find("folderPill"));
    QTRY_COMPARE(m_window.find("folderPill")->property("path").toString(), m_fixture.home());
    QTRY_COMPARE(m_window.find("analyzeButton")->property("pressable").toBool(), true);
    // The page rises into place; a click lands where it rests.
    QTRY_COMPARE(m_window.find("diskPage")->opacity(), 1.0);
    m_window.click(m_window.find("analyzeButton"));
    auto& disk = app::DiskNotifier::instance();
    QTRY_COMPARE_WITH_TIMEOUT(disk.status(), app::ScanStatus::Done, 20000);

    const auto [homeBytes, homeFiles] = measured(m_fixture.home());
    QCOMPARE(disk.root().size, homeBytes);
    QCOMPARE(disk.root().files, homeFiles);
    QTRY_VERIFY(m_window.find("crumb_0"));
    QCOMPARE(crumbText(0), app::nameThenFigure(app::I18n::instance().texts(), m_fixture.home(),
                                               sizeText(homeBytes)));

    const auto [videoBytes, videoFiles] = measured(m_fixture.path(QStringLiteral("home/Videos")));
    hoverTileNamed(QStringLiteral("Videos"));
    QTRY_VERIFY(m_window.find("hoverCard")->isVisible());
    QVERIFY(
        m_window.find("cardDetail")->property("text").toString().startsWith(sizeText(videoBytes)));

    clickTileNamed(QStringLiteral("Videos"));
    QTRY_VERIFY(m_window.find("crumb_1"));
    QCOMPARE(crumbText(1), app::nameThenFigure(app::I18n::instance().texts(),
                                               QStringLiteral("Videos"), sizeText(videoBytes)));
    QCOMPARE(m_window.find("crumb_1")->property("selected").toBool(), true);
    QCOMPARE(m_window.find("crumb_0")->property("selected").toBool(), false);

    const auto [rawBytes, rawFiles] = measured(m_fixture.path(QStringLiteral("home/Videos/raw")));
    hoverTileNamed(QStringLiteral("raw"));
    QTRY_COMPARE(m_window.find("cardName")->property("text").toString(), QStringLiteral("raw"));
    QCOMPARE(
        m_window.find("cardDetail")->property("text").toString(),
        sizeText(rawBytes) + QStringLiteral(" · ") +
            app::fmtPercent(app::I18n::instance().texts(), double(rawBytes) / double(videoBytes)) +
            QStringLiteral(" · ") +
            app::I18n::instance().tr(QStringLiteral("common.files"),
                                     {{QStringLiteral("count"), QString::number(rawFiles)}}));
    // The link to the folder outside has no tile: two folders' worth only.
    QCOMPARE(m_window.find("treemap")->property("tiles").toList().size(), 2);
}

void DiskJourneyTest::deleteAFolderFromTheMap() {
    auto& disk = app::DiskNotifier::instance();
    m_window.click(m_window.find("crumb_0"));
    QTRY_VERIFY(!m_window.find("crumb_1"));
    QTRY_COMPARE(m_window.find("treemap")->opacity(), 1.0);
    const QPointF projects = tileCentre(QStringLiteral("Projects"));
    QVERIFY(projects.x() >= 0);
    m_window.clickAt(projects, Qt::ControlModifier);
    QTRY_COMPARE(disk.selectedPaths(),
                 QStringList{m_fixture.path(QStringLiteral("home/Projects"))});
    QTRY_VERIFY(m_window.find("selectionAction"));
    m_window.confirm(m_window.find("selectionAction"), "deleteButton");
    // The banner reports the deletion once it has ended.
    QTRY_VERIFY_WITH_TIMEOUT(m_window.find("resultBanner"), 20000);
    QCOMPARE(disk.status(), app::ScanStatus::Done);
    QCOMPARE(disk.lastFailed(), 0);

    QVERIFY(!QFileInfo::exists(m_fixture.path(QStringLiteral("home/Projects"))));
    const auto [homeBytes, homeFiles] = measured(m_fixture.home());
    QCOMPARE(disk.root().size, homeBytes);
    QCOMPARE(disk.root().files, homeFiles);
    QTRY_COMPARE(crumbText(0), app::nameThenFigure(app::I18n::instance().texts(), m_fixture.home(),
                                                   sizeText(homeBytes)));
    QVERIFY(tileCentre(QStringLiteral("Projects")).x() < 0);
}

// The middle of the tile of the shown folder's child called `name`, in the
// window.
QPointF DiskJourneyTest::tileCentre(const QString& name) const {
    QQuickItem* treemap = m_window.find("treemap");
    QObject* model = treemap ? treemap->property("model").value<QObject*>() : nullptr;
    if (!model) return {-1, -1};
    for (const QVariant& entry : treemap->property("tiles").toList()) {
        const QVariantMap tile = entry.toMap();
        QString tileName;
        QMetaObject::invokeMethod(model, "childName", Q_RETURN_ARG(QString, tileName),
                                  Q_ARG(int, tile.value(QStringLiteral("child")).toInt()));
        if (tileName != name) continue;
        const QPointF middle(tile.value(QStringLiteral("x")).toDouble() +
                                 tile.value(QStringLiteral("width")).toDouble() / 2,
                             tile.value(QStringLiteral("y")).toDouble() +
                                 tile.value(QStringLiteral("height")).toDouble() / 2);
        return treemap->mapToScene(middle);
    }
    return {-1, -1};
}

void DiskJourneyTest::clickTileNamed(const QString& name) {
    QTRY_COMPARE(m_window.find("treemap")->opacity(), 1.0);
    const QPointF centre = tileCentre(name);
    QVERIFY2(centre.x() >= 0, qPrintable(name + " has no tile"));
    m_window.clickAt(centre);
}

void DiskJourneyTest::hoverTileNamed(const QString& name) {
    QTRY_COMPARE(m_window.find("treemap")->opacity(), 1.0);
    const QPointF centre = tileCentre(name);
    QVERIFY2(centre.x() >= 0, qPrintable(name + " has no tile"));
    m_window.pointAt(centre);
}

QString DiskJourneyTest::crumbText(int entry) const {
    QQuickItem* crumb = m_window.find(QStringLiteral("crumb_%1").arg(entry));
    return crumb ? crumb->property("text").toString() : QString();
}

} // namespace orvane::e2e

ORVANE_JOURNEY_MAIN(DiskJourneyTest, DiskFixture)

#include "disk_journey_test.moc"
