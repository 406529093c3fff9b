// The disk analyzer, end to end, in the app's own window on the real host:
// the user opens the disk analyzer from the sidebar, analyses the temporary
// home it starts from, opens a folder by clicking its tile, and the
// breadcrumb and the hover card show the sizes of the files on disk. A link
// to a folder outside the home is neither followed nor counted.

#include "core/format/format.h"
#include "core/host_connection.h"
#include "core/i18n/i18n.h"
#include "core/providers/disk_notifier.h"
#include "core/theme/app_fonts.h"
#include "orvane_qml_modules.h"
#include "shell/main_window.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace orvane::e2e {
namespace {

// A temporary home (HOME and the XDG configuration point into it, set
// before anything reads them) with folders of known sizes, and a folder
// beside it that only a link inside the home reaches.
class DiskFixture {
  public:
    DiskFixture() : m_dir(QDir::tempPath() + QStringLiteral("/orvane-e2e-disk-XXXXXX")) {
        if (!m_dir.isValid()) return;
        qputenv("HOME", home().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toLocal8Bit());
        write(QStringLiteral("home/Videos/trip.mp4"), 250000);
        write(QStringLiteral("home/Videos/raw/take1.mov"), 400000);
        write(QStringLiteral("home/Videos/raw/take2.mov"), 120000);
        write(QStringLiteral("home/Projects/src/main.cpp"), 12000);
        write(QStringLiteral("home/Projects/notes.md"), 500);
        write(QStringLiteral("home/.profile"), 300);
        write(QStringLiteral("outside/huge.bin"), 900000);
        m_linked = QFile::link(path(QStringLiteral("outside")),
                               path(QStringLiteral("home/Videos/elsewhere")));
    }

    bool isValid() const { return m_dir.isValid() && m_linked; }
    QString home() const { return path(QStringLiteral("home")); }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }

  private:
    void write(const QString& relative, qint64 size) const {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile out(path(relative));
        if (out.open(QIODevice::WriteOnly)) out.write(QByteArray(size, 'd'));
    }

    QTemporaryDir m_dir;
    bool m_linked = false;
};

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

  private:
    QQuickItem* find(const char* name) const;
    void click(QQuickItem* item);
    void clickTileNamed(const QString& name);
    void hoverTileNamed(const QString& name);
    QPointF tileCentre(const QString& name) const;
    QString crumbText(int entry) const;

    const DiskFixture& m_fixture;
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
};

void DiskJourneyTest::initTestCase() {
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

void DiskJourneyTest::analyseOpenAFolderAndReadItsSizes() {
    click(find("nav.disk"));
    QTRY_VERIFY(find("folderPill"));
    QTRY_COMPARE(find("folderPill")->property("path").toString(), m_fixture.home());
    QTRY_COMPARE(find("analyzeButton")->property("pressable").toBool(), true);
    // The page rises into place; a click lands where it rests.
    QTRY_COMPARE(find("diskPage")->opacity(), 1.0);
    click(find("analyzeButton"));
    auto& disk = app::DiskNotifier::instance();
    QTRY_COMPARE_WITH_TIMEOUT(disk.status(), app::ScanStatus::Done, 20000);

    const auto [homeBytes, homeFiles] = measured(m_fixture.home());
    QCOMPARE(disk.root().size, homeBytes);
    QCOMPARE(disk.root().files, homeFiles);
    QTRY_VERIFY(find("crumb_0"));
    QCOMPARE(crumbText(0), m_fixture.home() + QStringLiteral("  ") + sizeText(homeBytes));

    const auto [videoBytes, videoFiles] = measured(m_fixture.path(QStringLiteral("home/Videos")));
    hoverTileNamed(QStringLiteral("Videos"));
    QTRY_VERIFY(find("hoverCard")->isVisible());
    QVERIFY(find("cardDetail")->property("text").toString().startsWith(sizeText(videoBytes)));

    clickTileNamed(QStringLiteral("Videos"));
    QTRY_VERIFY(find("crumb_1"));
    QCOMPARE(crumbText(1), QStringLiteral("Videos  ") + sizeText(videoBytes));
    QCOMPARE(find("crumb_1")->property("selected").toBool(), true);
    QCOMPARE(find("crumb_0")->property("selected").toBool(), false);

    const auto [rawBytes, rawFiles] = measured(m_fixture.path(QStringLiteral("home/Videos/raw")));
    hoverTileNamed(QStringLiteral("raw"));
    QTRY_COMPARE(find("cardName")->property("text").toString(), QStringLiteral("raw"));
    QCOMPARE(
        find("cardDetail")->property("text").toString(),
        sizeText(rawBytes) + QStringLiteral(" · ") +
            app::fmtPercent(app::I18n::instance().texts(), double(rawBytes) / double(videoBytes)) +
            QStringLiteral(" · ") +
            app::I18n::instance().tr(QStringLiteral("common.files"),
                                     {{QStringLiteral("count"), QString::number(rawFiles)}}));
    // The link to the folder outside has no tile: two folders' worth only.
    QCOMPARE(find("treemap")->property("tiles").toList().size(), 2);
}

QQuickItem* DiskJourneyTest::find(const char* name) const {
    const std::function<QQuickItem*(QQuickItem*)> search = [&](QQuickItem* scope) -> QQuickItem* {
        if (scope->objectName() == QLatin1String(name)) return scope;
        for (QQuickItem* child : scope->childItems())
            if (QQuickItem* found = search(child)) return found;
        return nullptr;
    };
    return search(m_window->contentItem());
}

void DiskJourneyTest::click(QQuickItem* item) {
    QVERIFY(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
}

// The middle of the tile of the shown folder's child called `name`, in the
// window.
QPointF DiskJourneyTest::tileCentre(const QString& name) const {
    QQuickItem* treemap = find("treemap");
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
    QTRY_COMPARE(find("treemap")->opacity(), 1.0);
    const QPointF centre = tileCentre(name);
    QVERIFY2(centre.x() >= 0, qPrintable(name + " has no tile"));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
}

void DiskJourneyTest::hoverTileNamed(const QString& name) {
    QTRY_COMPARE(find("treemap")->opacity(), 1.0);
    const QPointF centre = tileCentre(name);
    QVERIFY2(centre.x() >= 0, qPrintable(name + " has no tile"));
    QTest::mouseMove(m_window, centre.toPoint());
}

QString DiskJourneyTest::crumbText(int entry) const {
    const QByteArray name = "crumb_" + QByteArray::number(entry);
    QQuickItem* crumb = find(name.constData());
    return crumb ? crumb->property("text").toString() : QString();
}

} // namespace orvane::e2e

int main(int argc, char* argv[]) {
    // Before the application: nothing may read the real home first.
    orvane::e2e::DiskFixture fixture;
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    orvane::e2e::DiskJourneyTest test(fixture);
    return QTest::qExec(&test, argc, argv);
}

#include "disk_journey_test.moc"
