// Renders the gallery of shared components to a PNG:
//   orvane_ui_gallery --theme dark|light --lang en|fa [--dialogs] --out FILE
// Fails (exit 1) when the QML reports a warning, so a broken component is
// caught even by a run nobody looks at.

#include "core/settings/settings_notifier.h"
#include "orvane_qml_modules.h"
#include "testing/offscreen_app.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions(
        {{QStringLiteral("theme"), QStringLiteral("dark or light"), QStringLiteral("theme")},
         {QStringLiteral("lang"), QStringLiteral("en or fa"), QStringLiteral("lang")},
         {QStringLiteral("dialogs"), QStringLiteral("open the dialogs")},
         {QStringLiteral("out"), QStringLiteral("PNG file"), QStringLiteral("file")}});
    parser.process(app);

    const orvane::app::OffscreenApp offscreen(parser.value(QStringLiteral("lang")));
    orvane::app::SettingsNotifier::instance().setThemeMode(parser.value(QStringLiteral("theme")) ==
                                                                   QLatin1String("light")
                                                               ? orvane::app::ThemeMode::Light
                                                               : orvane::app::ThemeMode::Dark);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    bool warned = false;
    QObject::connect(&engine, &QQmlEngine::warnings, [&warned](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors)
            qWarning().noquote() << error.toString();
        warned = true;
    });
    engine.setInitialProperties(
        {{QStringLiteral("dialogs"), parser.isSet(QStringLiteral("dialogs"))}});
    engine.load(QUrl::fromLocalFile(QStringLiteral(ORVANE_GALLERY_QML)));
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window) return 1;
    const QString out = parser.value(QStringLiteral("out"));
    // Long enough for the entrance animations and the gauge to settle.
    QTimer::singleShot(1500, &app, [&] {
        const bool saved = window->grabWindow().save(out);
        QCoreApplication::exit(saved && !warned ? 0 : 1);
    });
    return QGuiApplication::exec();
}
