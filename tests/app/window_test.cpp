#include "core/theme/theme.h"
#include "main_window.h"

#include <QtQml/qqmlextensionplugin.h>

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

Q_IMPORT_QML_PLUGIN(Orvane_CorePlugin)
Q_IMPORT_QML_PLUGIN(OrvanePlugin)

using namespace orvane::app;

class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void startsHiddenWithItsSizeAndBackground();
    void opensCentredAndFocused();

  private:
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
};

void WindowTest::init() {
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->load(QUrl(QStringLiteral("qrc:/Orvane/OrvaneApp.qml")));
    m_window = mainWindow(*m_engine);
    QVERIFY(m_window);
}

void WindowTest::cleanup() {
    m_window = nullptr;
    m_engine.reset();
}

void WindowTest::startsHiddenWithItsSizeAndBackground() {
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_window->title(), "Orvane");
    QCOMPARE(m_window->size(), QSize(1280, 800));
    QCOMPARE(m_window->minimumSize(), QSize(980, 640));
    QVERIFY(m_window->flags().testFlag(Qt::FramelessWindowHint));
    // Painted in the palette's background from the first frame, never white.
    QCOMPARE(m_window->color(), Theme::instance()->vel().background);
}

void WindowTest::opensCentredAndFocused() {
    showMainWindow(*m_window);
    QVERIFY(m_window->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const QRect available = m_window->screen()->availableGeometry();
    QCOMPARE(m_window->geometry().center(), available.center());
    QCOMPARE(m_window->size(), QSize(1280, 800));
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
