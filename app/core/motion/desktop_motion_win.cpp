/*
 * Keeps the reduced-motion state in step with Windows' client-area animation setting. The
 * constructor reads the setting once, then installs a native event filter on the application. Each
 * matching message makes the filter's callback read the setting again and pass the result to
 * setReduced().
 */
#include "desktop_motion.h"

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <functional>

namespace orvane::app {
namespace {

bool clientAreaAnimationOff() {
    BOOL enabled = TRUE;
    // A failed query answers false, so motion stays on.
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &enabled, 0)) return false;
    return !enabled;
}

// Windows broadcasts WM_SETTINGCHANGE to every top-level window when the
// setting changes; any of the app's windows will do.
class SettingChangeFilter : public QAbstractNativeEventFilter {
  public:
    explicit SettingChangeFilter(std::function<void()> onChange)
        : m_onChange(std::move(onChange)) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG") return false;
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_SETTINGCHANGE && msg->wParam == SPI_SETCLIENTAREAANIMATION)
            m_onChange();
        // False lets the message go on to its window; the filter only listens.
        return false;
    }

  private:
    std::function<void()> m_onChange;
};

} // namespace

struct DesktopMotion::Source {
    SettingChangeFilter filter;
};

DesktopMotion::DesktopMotion(QObject* parent)
    : QObject(parent),
      m_source(new Source{SettingChangeFilter([this] { setReduced(clientAreaAnimationOff()); })}) {
    m_reduced = clientAreaAnimationOff();
    QCoreApplication::instance()->installNativeEventFilter(&m_source->filter);
}

DesktopMotion::~DesktopMotion() {
    // The application object may already be gone here, and then there is nothing to remove the
    // filter from.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(&m_source->filter);
}

} // namespace orvane::app
