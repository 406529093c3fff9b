#include "shell/main_window.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScreen>

namespace orvane::app {

namespace {

const QUrl mainWindowUrl(QStringLiteral("qrc:/Orvane/OrvaneApp.qml"));

void addModulePath(QQmlEngine& engine) {
    // The modules' qmldir files are compiled in under qrc:/<module path>.
    engine.addImportPath(QStringLiteral("qrc:/"));
}

} // namespace

void startReadingMainWindow(QQmlApplicationEngine& engine) {
    addModulePath(engine);
    // The engine keeps what its loader reads; this component only starts it,
    // and goes once it is done.
    auto* reader = new QQmlComponent(&engine, mainWindowUrl, QQmlComponent::Asynchronous, &engine);
    QObject::connect(reader, &QQmlComponent::statusChanged, reader, [reader] {
        if (!reader->isLoading()) reader->deleteLater();
    });
}

QQuickWindow* loadMainWindow(QQmlApplicationEngine& engine) {
    addModulePath(engine);
    engine.load(mainWindowUrl);
    const QList<QObject*> roots = engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constFirst());
}

void showMainWindow(QQuickWindow& window) {
    if (const QScreen* screen = window.screen()) {
        QRect frame(QPoint(0, 0), window.size());
        frame.moveCenter(screen->availableGeometry().center());
        window.setPosition(frame.topLeft());
    }
    window.show();
    window.requestActivate();
}

} // namespace orvane::app
