#pragma once

// The clock of the ornaments: the ambient background, the floating logo, the
// sidebar's pulsing dot and the scan orb while no scan runs. They move with
// `ornamentTime`, in seconds, which advances kOrnamentFps times a second
// while they run and stands still otherwise, so every ornament moves in the
// same frame and the renderer sleeps between frames. Their motion is slow:
// three quarters of a pixel a step at most, which antialiased drawing shows
// as smooth; without a GPU every frame redraws the whole window, so each step
// a second is worth saving.
//
// The ornaments run while a window of the app can be seen (not minimised,
// not hidden, and not fully covered where the windowing system tells) and the
// user has not asked for less motion: ORVANE_REDUCE_MOTION=1, or the
// desktop's own setting (DesktopMotion). Animations that show running work
// do not follow this clock.
//
// Contract: one instance for the run (the QML singleton Motion), created on
// the GUI thread after the QGuiApplication; it watches every top-level
// window of the application.

#include <QtQml/qqmlregistration.h>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QQmlEngine;
class QJSEngine;

namespace orvane::app {

class CoveredWindows;
class DesktopMotion;

class Motion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double ornamentTime READ ornamentTime NOTIFY ornamentTimeChanged)
    Q_PROPERTY(bool ornamentsRunning READ ornamentsRunning NOTIFY ornamentsRunningChanged)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY reducedMotionChanged)

  public:
    static constexpr int kOrnamentFps = 8;

    static Motion& instance();
    static Motion* create(QQmlEngine*, QJSEngine*);

    double ornamentTime() const { return m_time; }
    bool ornamentsRunning() const { return m_running; }
    bool reducedMotion() const;

  signals:
    void ornamentTimeChanged();
    void ornamentsRunningChanged();
    void reducedMotionChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit Motion(QObject* parent);
    void refresh();
    bool anyWindowSeen() const;
    void tick();

    bool m_reducedByEnvironment = false;
    DesktopMotion* m_desktop = nullptr;
    CoveredWindows* m_covered = nullptr;
    bool m_reduced = false;
    bool m_running = false;
    double m_time = 0;
    double m_timeAtResume = 0;
    QElapsedTimer m_sinceResume;
    QTimer m_ticks;
};

} // namespace orvane::app
