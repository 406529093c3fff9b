/*
 * Loads the root QML window and brings it up centred on its screen.
 */
#include "main_window.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>

namespace orvane::app {

QQuickWindow* loadMainWindow(QQmlApplicationEngine& engine) {
    // The modules' qmldir files are compiled in under qrc:/<module path>.
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The import path must be set before this, because loading resolves the document's module
    // imports.
    engine.load(QUrl(QStringLiteral("qrc:/Orvane/OrvaneApp.qml")));
    const QList<QObject*> roots = engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constFirst());
}

void showMainWindow(QQuickWindow& window) {
    if (const QScreen* screen = window.screen()) {
        QRect frame(QPoint(0, 0), window.size());
        // The available area leaves out space taken by panels or a taskbar, so the window is
        // centred in what remains.
        frame.moveCenter(screen->availableGeometry().center());
        window.setPosition(frame.topLeft());
    }
    window.show();
    window.requestActivate();
}

} // namespace orvane::app
