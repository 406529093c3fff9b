/*
 * Starts and stops the one timer that moves the ornaments' time. Window events, the desktop's
 * setting and changes in window cover all lead to refresh(), which works out both states afresh
 * and signals only what changed. While the timer runs, tick() publishes a new time.
 */
#include "motion.h"

#include "core/providers/app_lifetime.h"
#include "covered_windows.h"
#include "desktop_motion.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>

namespace orvane::app {

Motion::Motion(QObject* parent)
    : QObject(parent),
      m_reducedByEnvironment(qEnvironmentVariable("ORVANE_REDUCE_MOTION") == QLatin1String("1")),
      m_desktop(new DesktopMotion(this)), m_covered(new CoveredWindows(this)) {
    // At 8 ticks a second this is 1000 / 8 = 125 ms.
    m_ticks.setInterval(1000 / kOrnamentFps);
    m_ticks.setTimerType(Qt::PreciseTimer);
    connect(&m_ticks, &QTimer::timeout, this, &Motion::tick);
    connect(m_desktop, &DesktopMotion::changed, this, &Motion::refresh);
    connect(m_covered, &CoveredWindows::changed, this, &Motion::refresh);
    qApp->installEventFilter(this);
    refresh();
}

Motion& Motion::instance() {
    static Motion* motion = keepForRun(new Motion(nullptr));
    return *motion;
}

Motion* Motion::create(QQmlEngine*, QJSEngine*) {
    return &instance();
}

bool Motion::reducedMotion() const {
    return m_reduced;
}

bool Motion::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::PlatformSurface:
        // The filter sits on the application, so it sees events of other objects too; only a
        // QWindow passes this test, which makes the cast below valid.
        if (watched->isWindowType()) {
            m_covered->watch(static_cast<QWindow*>(watched));
            // Queued: some of these events come before the window's own state
            // has caught up with them.
            QMetaObject::invokeMethod(this, &Motion::refresh, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return false;
}

bool Motion::anyWindowSeen() const {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    // One window in view is enough. With no top-level window the answer is false and the clock
    // stands still.
    return std::any_of(windows.cbegin(), windows.cend(), [this](const QWindow* window) {
        return window->isVisible() && window->isExposed() &&
               !(window->windowStates() & Qt::WindowMinimized) && !m_covered->isCovered(window);
    });
}

void Motion::refresh() {
    const bool reduced = m_reducedByEnvironment || m_desktop->asksReducedMotion();
    if (reduced != m_reduced) {
        m_reduced = reduced;
        emit reducedMotionChanged();
    }
    const bool running = !reduced && anyWindowSeen();
    if (running == m_running) return;
    m_running = running;
    if (running) {
        // Time goes on from where it stopped: paused at 12.5 s, a tick 125 ms after resuming gives
        // 12.625 s, however long the pause was.
        m_timeAtResume = m_time;
        m_sinceResume.start();
        m_ticks.start();
    } else {
        m_ticks.stop();
    }
    emit ornamentsRunningChanged();
}

void Motion::tick() {
    // Taken from elapsed milliseconds, not from a count of ticks, so a late tick makes one larger
    // step and the time does not fall behind.
    m_time = m_timeAtResume + static_cast<double>(m_sinceResume.elapsed()) / 1000.0;
    emit ornamentTimeChanged();
}

} // namespace orvane::app
