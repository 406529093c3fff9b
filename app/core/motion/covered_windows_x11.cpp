/*
 * Learns from the X server which watched windows are fully hidden. watch() asks the server for
 * visibility events, VisibilityFilter picks them out of Qt's native event stream and updates its
 * set, and isCovered() reads that set. When Qt does not run on X11 the connection stays null,
 * which turns watch() and isCovered() into no-ops.
 */
#include "covered_windows.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QSet>
#include <QWindow>
#include <cstdlib>
#include <functional>

namespace orvane::app {
namespace {

// Follows VisibilityNotify for the windows being watched.
class VisibilityFilter : public QAbstractNativeEventFilter {
  public:
    explicit VisibilityFilter(std::function<void()> onChange) : m_onChange(std::move(onChange)) {}

    // Returns false on every path, so Qt still handles the event itself.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit only marks an event sent by another client, so it is masked off before the
        // type is compared.
        if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY) return false;
        const auto* notice = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
        if (!watched.contains(notice->window)) return false;
        const bool covered = notice->state == XCB_VISIBILITY_FULLY_OBSCURED;
        // Reports only a change between fully covered and not: going from partly covered to fully
        // visible leaves the answer as it was and stays silent.
        if (covered == coveredWindows.contains(notice->window)) return false;
        if (covered)
            coveredWindows.insert(notice->window);
        else
            coveredWindows.remove(notice->window);
        m_onChange();
        return false;
    }

    QSet<xcb_window_t> watched;
    QSet<xcb_window_t> coveredWindows;

  private:
    std::function<void()> m_onChange;
};

} // namespace

struct CoveredWindows::Source {
    xcb_connection_t* connection = nullptr;
    VisibilityFilter filter;
};

CoveredWindows::CoveredWindows(QObject* parent)
    : QObject(parent), m_source(new Source{nullptr, VisibilityFilter([this] { emit changed(); })}) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    m_source->connection = x11->connection();
    // The application keeps only a pointer to the filter, so the filter lives in m_source and the
    // destructor removes it before it is freed.
    qGuiApp->installNativeEventFilter(&m_source->filter);
}

CoveredWindows::~CoveredWindows() {
    // The application object may already be gone at shutdown, hence the second check.
    if (m_source->connection && qGuiApp) qGuiApp->removeNativeEventFilter(&m_source->filter);
}

void CoveredWindows::watch(QWindow* window) {
    xcb_connection_t* connection = m_source->connection;
    // A window without a platform handle has to be turned away before winId(), which would create
    // the native window. It is not recorded, so it can be watched later.
    if (!connection || !window->handle()) return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (m_source->filter.watched.contains(id)) return;
    m_source->filter.watched.insert(id);
    // Qt does not ask for visibility changes: add them to the events it asks for.
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, id), nullptr);
    if (!attributes) return;
    // The request replaces this client's whole event mask for the window; without the current bits
    // Qt would stop receiving its own events, such as input.
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    // XCB allocates the reply with malloc and leaves freeing it to the caller.
    std::free(attributes);
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
    // XCB buffers requests, so without a flush this one could wait until something else is sent.
    xcb_flush(connection);
}

bool CoveredWindows::isCovered(const QWindow* window) const {
    // The handle is checked first for the same reason as in watch(): a query must not create a
    // window.
    return m_source->connection && window->handle() &&
           m_source->filter.coveredWindows.contains(static_cast<xcb_window_t>(window->winId()));
}

} // namespace orvane::app
