// Renders the gallery of shared components to a PNG:
//   orvane_ui_gallery --theme dark|light --lang en|fa [--dialogs] --out FILE
// Fails (exit 1) when the QML reports a warning, so a broken component is
// caught even by a run nobody looks at.

#include "core/i18n/i18n.h"
#include "core/settings/settings_notifier.h"
#include "core/theme/app_fonts.h"
#include "orvane_qml_modules.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("OrvaneGallery"));
    QCommandLineParser parser;
    parser.addOptions(
        {{QStringLiteral("theme"), QStringLiteral("dark or light"), QStringLiteral("theme")},
         {QStringLiteral("lang"), QStringLiteral("en or fa"), QStringLiteral("lang")},
         {QStringLiteral("dialogs"), QStringLiteral("open the dialogs")},
         {QStringLiteral("out"), QStringLiteral("PNG file"), QStringLiteral("file")}});
    parser.process(app);

    orvane::app::loadAppFonts();
    orvane::app::I18n::instance().setLocale(parser.value(QStringLiteral("lang")));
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
