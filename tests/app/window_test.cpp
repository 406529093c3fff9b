/*
 * Loads the application's main window through a real QML engine and checks how it starts, opens,
 * mirrors and brings in its first page. Qt Test calls initTestCase() once, then wraps each test
 * slot in init() and cleanup(), so every slot gets a fresh engine and a window that has not been
 * shown yet. Slots that need it on screen call showMainWindow() and wait for exposure first. The
 * theme, the language and the settings path live outside the engine and carry over from slot to
 * slot.
 */
#include "core/host_connection.h"
#include "core/i18n/i18n.h"
#include "core/theme/theme.h"
#include "orvane_qml_modules.h"
#include "shell/main_window.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane::app;

class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsHiddenWithItsSizeAndBackground();
    void opensCentredAndFocused();
    void persianMirrorsTheWholeWindow();
    void appearsWithTheShellThenThePageEnters();

  private:
    bool contentMirrored() const;

    QTemporaryDir m_config;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Set by init() and cleared by cleanup(); valid only as long as m_engine is.
    QQuickWindow* m_window = nullptr;
};

void WindowTest::initTestCase() {
    QVERIFY(m_config.isValid());
    // QSettings objects that already exist keep their old path, so this runs before any window is
    // made.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
    connectHostToEventLoop(); // as the app does: the window asks the host for the system disk
}

void WindowTest::init() {
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // As the app starts: the documents are read ahead, then the window made.
    startReadingMainWindow(*m_engine);
    m_window = loadMainWindow(*m_engine);
    // A null window fails here, and Qt Test then skips the slot itself.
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
    // Geometry is read after exposure, since the window system may still place the window until
    // then.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const QRect available = m_window->screen()->availableGeometry();
    QCOMPARE(m_window->geometry().center(), available.center());
    QCOMPARE(m_window->size(), QSize(1280, 800));
}

void WindowTest::persianMirrorsTheWholeWindow() {
    I18n& languages = I18n::instance();
    languages.setLocale(QStringLiteral("en"));
    QVERIFY(!contentMirrored());
    languages.setLocale(QStringLiteral("fa"));
    QVERIFY(contentMirrored());
    QVERIFY(Theme::instance()->isRtl());
    // The language object outlives this slot, so the last switch also leaves English for the slots
    // that follow.
    languages.setLocale(QStringLiteral("en"));
    QVERIFY(!contentMirrored());
}

void WindowTest::appearsWithTheShellThenThePageEnters() {
    auto* pages = m_window->findChild<QQuickItem*>(QStringLiteral("pageArea"));
    QVERIFY(pages);
    QVERIFY(m_window->findChild<QQuickItem*>(QStringLiteral("sidebar")));
    QCOMPARE(pages->property("currentPage").value<QQuickItem*>(), nullptr);

    showMainWindow(*m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QQuickItem* page = nullptr;
    // The assignment sits inside the macro so that each retry reads the property again, until a
    // page is there or the wait runs out.
    QTRY_VERIFY((page = pages->property("currentPage").value<QQuickItem*>()));
    QCOMPARE(page->objectName(), QStringLiteral("dashboardPage"));
    // Retried too, because the page may still be fading in when it becomes current.
    QTRY_COMPARE(page->opacity(), 1.0);
}

bool WindowTest::contentMirrored() const {
    QQuickItem* content = m_window->contentItem();
    // The attached property is named as text, so it needs the window's QML context to resolve
    // LayoutMirroring. Both flags must hold: enabled alone would mirror the content item but not
    // the items below it.
    const QQmlProperty inherit(content, QStringLiteral("LayoutMirroring.childrenInherit"),
                               qmlContext(m_window));
    const QQmlProperty enabled(content, QStringLiteral("LayoutMirroring.enabled"),
                               qmlContext(m_window));
    return inherit.read().toBool() && enabled.read().toBool();
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
