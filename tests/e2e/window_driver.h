#pragma once

// How a journey drives the app's main window on the real host, as a user
// would: it opens the window, waits for a page to come to rest, finds items
// by object name and clicks or points at them.
//
// Contract: one driver per journey, made after the QGuiApplication and the
// OffscreenApp; open() once, in initTestCase, before anything else. The
// finders return null when nothing matches (a null scope matches nothing);
// click() and confirm() fail the running test when given a null item.

#include <QAnyStringView>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <functional>

namespace orvane::e2e {

class WindowDriver {
  public:
    // Starts the host's replies on the event loop, loads the main window at
    // `size`, shows it and waits until it is exposed. False when it is not.
    bool open(QSize size);

    QQuickWindow& window() const { return *m_window; }

    QQuickItem* find(QAnyStringView name) const { return findIn(m_window->contentItem(), name); }
    // The item `name` inside the first item named `scope`.
    QQuickItem* find(QAnyStringView scope, QAnyStringView name) const;
    static QQuickItem* findIn(QQuickItem* scope, QAnyStringView name);
    QQuickItem* findWhere(const std::function<bool(QQuickItem*)>& wanted) const;

    // Waits until the page named `name` has risen into place; null when it
    // has not within five seconds. A click on a page still moving could land
    // beside its target.
    QQuickItem* settledPage(QAnyStringView name) const;
    // Clicks a destination of the sidebar, then waits for its page as
    // settledPage() does: the page it replaces may still hold controls of
    // the same names.
    QQuickItem* openPage(QAnyStringView destination, QAnyStringView page);

    // A left click at the item's centre, or at a point of the window.
    void click(QQuickItem* item);
    void clickAt(QPointF point, Qt::KeyboardModifiers modifiers = {});
    void pointAt(QPointF point);
    // Clicks `action`, waits until the dialog's `button` is laid out and
    // clicks it.
    void confirm(QQuickItem* action, QAnyStringView button);

  private:
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
};

} // namespace orvane::e2e
