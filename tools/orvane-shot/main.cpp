// orvane-shot: renders one page of the app offscreen to a PNG, in a state
// given by a script of canned host answers, in a chosen theme, language and
// window size, after the steps the state asks for. It loads the app's own
// root window and modules, with the chosen page selected in the shell, and
// is set up as every offscreen program is: preferences in a temporary store,
// so the user's own are never read or changed. Unless the environment says
// otherwise it draws offscreen and checks for no update. With --hold it
// takes no picture: the window stays up until it is closed.
//
// Exit codes: 0 picture written; 1 the window or the picture failed; 2 bad
// options or state file; 3 picture written but the QML reported warnings.

#include "core/providers/duplicates_notifier.h"
#include "core/providers/nav_notifier.h"
#include "core/settings/settings_notifier.h"
#include "host/dispatcher.h"
#include "orvane_qml_modules.h"
#include "shell/main_window.h"
#include "shot_options.h"
#include "shot_steps.h"
#include "testing/offscreen_app.h"
#include "testing/scripted_host.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <optional>

using namespace orvane;

namespace {

void fail(const QString& message) {
    std::fprintf(stderr, "orvane-shot: %s\n", qPrintable(message));
}

void applyLookAndPage(const shot::ShotOptions& options) {
    const auto mode = options.dark ? app::ThemeMode::Dark : app::ThemeMode::Light;
    app::SettingsNotifier::instance().setThemeMode(mode);
    app::NavNotifier::instance().setSection(options.page);
}

// Once the window has drawn: runs the state's steps, lets the interface
// settle, saves the picture and quits.
void grabWhenSettled(QQuickWindow& window, app::ScriptedHost& host,
                     std::vector<shot::ShotStep> steps, const shot::ShotOptions& options,
                     const bool& warned) {
    const auto save = [&window, &options, &warned] {
        QTimer::singleShot(options.settleMs, &window, [&window, &options, &warned] {
            if (options.hold) {
                // As a desktop gives the new window the keyboard.
                window.requestActivate();
                std::printf("ready\n");
                std::fflush(stdout);
                return;
            }
            if (!window.grabWindow().save(options.outFile, "PNG")) {
                fail(QStringLiteral("cannot write ") + options.outFile);
                QCoreApplication::exit(1);
                return;
            }
            QCoreApplication::exit(warned ? 3 : 0);
        });
    };
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window, &host, steps = std::move(steps), save]() mutable {
            shot::runShotSteps(std::move(steps), window, host, save);
        },
        Qt::SingleShotConnection);
}

} // namespace

int main(int argc, char* argv[]) {
    app::OffscreenApp::preferOffscreen();
    QGuiApplication app(argc, argv);
    QString error;
    const std::optional<shot::ShotOptions> options =
        shot::parseShotOptions(app.arguments(), &error);
    if (!options) {
        fail(error);
        return 2;
    }
    const app::OffscreenApp offscreen(options->language);

    auto& dispatcher = host::Dispatcher::instance();
    app::ScriptedHost scriptedHost(dispatcher.nativeChannel(), dispatcher.eventChannel());
    std::vector<shot::ShotStep> steps;
    if (!options->stateFile.isEmpty()) {
        QFile stateFile(options->stateFile);
        const bool opened = stateFile.open(QIODevice::ReadOnly);
        const QByteArray state = opened ? stateFile.readAll() : QByteArray();
        std::optional<std::vector<shot::ShotStep>> parsed;
        if (!opened)
            error = stateFile.errorString();
        else if (scriptedHost.load(state, &error))
            parsed = shot::parseShotSteps(state, &error);
        if (!parsed) {
            fail(options->stateFile + QStringLiteral(": ") + error);
            return 2;
        }
        steps = std::move(*parsed);
    }
    // The canned files of a state are on no disk: the copies a deletion of
    // duplicates keeps count as they were scanned. Only now that the state is
    // loaded: the notifiers ask the host as they are made.
    app::DuplicatesNotifier::instance().setFileCheck([](const app::FileItem&) { return true; });
    applyLookAndPage(*options);

    QQmlApplicationEngine engine;
    bool warned = false;
    QObject::connect(&engine, &QQmlEngine::warnings, [&warned](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            fail(warning.toString());
        warned = true;
    });
    QQuickWindow* window = app::loadMainWindow(engine);
    if (!window) return 1;
    window->resize(options->size);
    grabWhenSettled(*window, scriptedHost, std::move(steps), *options, warned);
    window->show();
    return QGuiApplication::exec();
}
