#include "host_connection.h"

#include "host/dispatcher.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace orvane::app {

std::string connectHostToEventLoop() {
    auto& dispatcher = host::Dispatcher::instance();
    return dispatcher.setUp([&dispatcher] {
        // Any thread: queue the drain on the GUI thread's event loop.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&dispatcher] { dispatcher.drain(); },
            Qt::QueuedConnection);
    });
}

} // namespace orvane::app
