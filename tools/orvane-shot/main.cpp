// orvane-shot: renders one page of the app offscreen to a PNG, in a state
// given by a script of canned host answers, in a chosen theme, language and
// window size. It loads the app's own root window and modules, with the
// chosen page selected in the shell. Preferences go to a temporary store, so
// the user's own are never read or changed.
//
// Exit codes: 0 picture written; 1 the window or the picture failed; 2 bad
// options or state file; 3 picture written but the QML reported warnings.

#include "core/i18n/i18n.h"
#include "core/providers/nav_notifier.h"
#include "core/settings/settings_notifier.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme.h"
#include "host/dispatcher.h"
#include "main_window.h"
#include "shot_options.h"
#include "testing/scripted_host.h"

#include <QtQml/qqmlextensionplugin.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Orvane_CorePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_UiPlugin)
Q_IMPORT_QML_PLUGIN(OrvanePlugin)

using namespace orvane;

namespace {

void fail(const QString& message) {
    std::fprintf(stderr, "orvane-shot: %s\n", qPrintable(message));
}

void applyLookAndPage(const shot::ShotOptions& options) {
    app::I18n::instance().setLocale(options.language);
    const auto mode = options.dark ? app::ThemeMode::Dark : app::ThemeMode::Light;
    app::SettingsNotifier::instance().setThemeMode(mode);
    app::Theme::instance()->setMode(options.dark ? app::Theme::Mode::Dark : app::Theme::Mode::Light);
    app::NavNotifier::instance().setSection(options.page);
}

// Saves the window's picture once it has drawn and settled, then quits.
void grabWhenSettled(QQuickWindow& window, const shot::ShotOptions& options, const bool& warned) {
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window, &options, &warned] {
            QTimer::singleShot(options.settleMs, &window, [&window, &options, &warned] {
                if (!window.grabWindow().save(options.outFile, "PNG")) {
                    fail(QStringLiteral("cannot write ") + options.outFile);
                    QCoreApplication::exit(1);
                    return;
                }
                QCoreApplication::exit(warned ? 3 : 0);
            });
        },
        Qt::SingleShotConnection);
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // No update check for a picture, unless the caller points it at a server.
    if (qEnvironmentVariableIsEmpty("ORVANE_UPDATE_URL")) qputenv("ORVANE_UPDATE_URL", "none:");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    const QTemporaryDir preferences;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferences.path());

    QString error;
    const std::optional<shot::ShotOptions> options = shot::parseShotOptions(app.arguments(), &error);
    if (!options) {
        fail(error);
        return 2;
    }

    auto& dispatcher = host::Dispatcher::instance();
    app::ScriptedHost scriptedHost(dispatcher.nativeChannel(), dispatcher.eventChannel());
    if (!options->stateFile.isEmpty() && !scriptedHost.loadFile(options->stateFile, &error)) {
        fail(options->stateFile + QStringLiteral(": ") + error);
        return 2;
    }

    app::loadAppFonts();
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    applyLookAndPage(*options);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    bool warned = false;
    QObject::connect(&engine, &QQmlEngine::warnings, [&warned](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) fail(warning.toString());
        warned = true;
    });
    engine.load(QUrl(QStringLiteral("qrc:/Orvane/OrvaneApp.qml")));
    QQuickWindow* window = app::mainWindow(engine);
    if (!window) return 1;
    window->resize(options->size);
    grabWhenSettled(*window, *options, warned);
    window->show();
    return QGuiApplication::exec();
}
