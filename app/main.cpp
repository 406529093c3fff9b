#include "core/host_connection.h"

#include <QtQml/qqmlextensionplugin.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

Q_IMPORT_QML_PLUGIN(Orvane_CorePlugin)

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    orvane::app::connectHostToEventLoop();
    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Orvane/OrvaneApp.qml")));
    return QGuiApplication::exec();
}
