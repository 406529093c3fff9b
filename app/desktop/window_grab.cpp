#include "window_grab.h"

#include <QCoreApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>

namespace orvane::app {

void grabAfterFirstFrame(QQuickWindow& window, const QString& path, int delayMs) {
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window, path, delayMs] {
            // The delay lets the host's first replies arrive and be drawn.
            QTimer::singleShot(delayMs, &window, [&window, path] {
                const bool saved = window.grabWindow().save(path, "PNG");
                QCoreApplication::exit(saved ? 0 : 1);
            });
        },
        Qt::SingleShotConnection);
}

} // namespace orvane::app
