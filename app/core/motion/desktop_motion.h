#pragma once

// Whether the desktop asks applications for less motion. On Linux it is the
// desktop portal's settings (org.freedesktop.appearance reduced-motion, and
// GNOME's org.gnome.desktop.interface enable-animations where the portal
// exposes it), read asynchronously at start and followed as they change; with
// no session bus or no portal the desktop asks nothing. On Windows it is the
// client-area animation setting, followed through WM_SETTINGCHANGE.
//
// Contract: GUI thread only; changed() is emitted whenever the answer may
// have changed.

#include <QObject>
#include <memory>

namespace orvane::app {

class DesktopMotion : public QObject {
    Q_OBJECT

  public:
    explicit DesktopMotion(QObject* parent);
    ~DesktopMotion() override;

    bool asksReducedMotion() const { return m_reduced; }

  signals:
    void changed();

  private:
    struct Source;

    void setReduced(bool reduced) {
        if (reduced == m_reduced) return;
        m_reduced = reduced;
        emit changed();
    }

    bool m_reduced = false;
    std::unique_ptr<Source> m_source;
};

} // namespace orvane::app
