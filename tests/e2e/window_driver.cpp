/*
 * Turns a journey's steps into QTest mouse events on the app's window. open() loads the window and
 * sets m_window, which the lookups and mouse calls then use, so they need it to have succeeded. An
 * item that a finder returns goes to click(), which works out a point for clickAt().
 */
#include "window_driver.h"

#include "core/host_connection.h"
#include "orvane_qml_modules.h"
#include "shell/main_window.h"
#include "testing/item_search.h"

#include <QTest>

namespace orvane::e2e {

bool WindowDriver::open(QSize size) {
    app::connectHostToEventLoop();
    m_window = app::loadMainWindow(m_engine);
    if (!m_window) return false;
    m_window->resize(size);
    app::showMainWindow(*m_window);
    return QTest::qWaitForWindowExposed(m_window);
}

QQuickItem* WindowDriver::find(QAnyStringView scope, QAnyStringView name) const {
    return findIn(find(scope), name);
}

QQuickItem* WindowDriver::findIn(QQuickItem* scope, QAnyStringView name) {
    return app::findItem(scope, name);
}

QQuickItem* WindowDriver::findWhere(const std::function<bool(QQuickItem*)>& wanted) const {
    return app::findItem(m_window->contentItem(), wanted);
}

QQuickItem* WindowDriver::settledPage(QAnyStringView name) const {
    QQuickItem* page = nullptr;
    const bool settled = QTest::qWaitFor(
        [&] {
            // Looked up again on each poll, since the page may not exist yet when the wait begins.
            page = find(name);
            return page && page->opacity() == 1.0 && page->y() == 0.0;
        },
        5000);
    return settled ? page : nullptr;
}

QQuickItem* WindowDriver::openPage(QAnyStringView destination, QAnyStringView page) {
    click(find(destination));
    return settledPage(page);
}

void WindowDriver::click(QQuickItem* item) {
    QVERIFY(item);
    // The centre is in the item's own coordinates, (40, 10) for an item of 80 by 20; the mouse
    // event needs it in the window's.
    clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

void WindowDriver::clickAt(QPointF point, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(m_window, Qt::LeftButton, modifiers, point.toPoint());
}

void WindowDriver::pointAt(QPointF point) {
    QTest::mouseMove(m_window, point.toPoint());
}

void WindowDriver::confirm(QQuickItem* action, QAnyStringView button) {
    click(action);
    QQuickItem* target = nullptr;
    // The button can exist before it has a width, so both are waited for.
    QTRY_VERIFY((target = find(button)) && target->width() > 0);
    click(target);
}

} // namespace orvane::e2e
