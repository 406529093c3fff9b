// Frame times of the duplicates screen with a large result, in the app's own
// window (1280 × 800) on the scripted host: 5,000 groups of three files.
//   first frame: from the scan's reply to the first frame that shows groups;
//   scroll: the mean time of a frame while the group list is scrolled from
//   top to bottom by a fixed step per frame.
// Meant for a release build with Qt Quick's software renderer (set here
// unless QT_QUICK_BACKEND says otherwise), offscreen.
//
//   orvane_bench_duplicates_frames [--groups N] [--step PX] [--runs N]

#include "core/providers/duplicates_notifier.h"
#include "core/providers/nav_notifier.h"
#include "host/dispatcher.h"
#include "orvane_qml_modules.h"
#include "shell/main_window.h"
#include "testing/item_search.h"
#include "testing/offscreen_app.h"
#include "testing/scripted_host.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

using namespace orvane;

namespace {

host::Value groupsReply(int count) {
    host::ValueList groups;
    for (int g = 0; g < count; ++g) {
        const std::int64_t size = 1048576 + std::int64_t(count - g) * 4096;
        host::ValueList paths, modified;
        for (const char* folder : {"Photos", "Backup", "Downloads"}) {
            const std::string name = "IMG_" + std::to_string(10000 + g) + ".jpg";
            paths.emplace_back("/home/sara/" + std::string(folder) + "/2024/" + name);
            modified.emplace_back(std::int64_t(1'700'000'000 + g * 60));
        }
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016x", unsigned(g) * 2654435761u);
        groups.push_back(host::ValueMap{{"size", size},
                                        {"wasted", size * 2},
                                        {"hash", std::string(hash) + std::string(48, '0')},
                                        {"paths", std::move(paths)},
                                        {"modified", std::move(modified)}});
    }
    return host::ValueMap{{"groups", std::move(groups)}};
}

QQuickItem* groupList(QQuickWindow& window) {
    return app::findItem(window.contentItem(), "groupList");
}

bool showsGroups(QQuickWindow& window) {
    QQuickItem* list = groupList(window);
    return list && app::findItem(list, [](QQuickItem* item) {
               return item->objectName().startsWith(QLatin1String("group_")) && item->isVisible();
           });
}

// Runs the event loop until `done` holds or `ms` have passed. Objects
// deleted later are deleted here too, as the app's own loop does: the models
// of a previous result would pile up otherwise.
bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return done();
}

// From the scan's request (answered at once) to the first frame with
// groups in it, in milliseconds. The clock starts here, in the interface's
// thread: the host hears the call on a thread of its own.
double firstFrameOfGroups(QQuickWindow& window) {
    QElapsedTimer clock;
    double shown = -1;
    const auto frame = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (shown < 0 && showsGroups(window)) shown = double(clock.nsecsElapsed()) / 1e6;
    });
    clock.start();
    app::DuplicatesNotifier::instance().scan(QStringLiteral("/home/sara"));
    waitFor([&shown] { return shown >= 0; }, 30000);
    QObject::disconnect(frame);
    return shown;
}

struct ScrollFigures {
    int frames = 0;
    double meanMs = 0;
    double worstMs = 0;
};

// Moves the list by `step` pixels, waits for the frame that shows it, and
// again, until the end of the list is in sight.
ScrollFigures scrollToEnd(QQuickWindow& window, double step) {
    QQuickItem* list = groupList(window);
    ScrollFigures figures;
    double totalMs = 0;
    QElapsedTimer clock;
    bool swapped = false;
    const auto frame = QObject::connect(&window, &QQuickWindow::frameSwapped, &window,
                                        [&swapped] { swapped = true; });
    list->setProperty("contentY", 0.0);
    waitFor([] { return false; }, 300);
    for (;;) {
        const double y = list->property("contentY").toDouble();
        const double end = list->property("contentHeight").toDouble() +
                           list->property("originY").toDouble() - list->height();
        if (y >= end) break;
        swapped = false;
        clock.start();
        list->setProperty("contentY", std::min(y + step, end));
        if (!waitFor([&swapped] { return swapped; }, 5000)) break;
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        totalMs += ms;
        figures.worstMs = std::max(figures.worstMs, ms);
        ++figures.frames;
    }
    QObject::disconnect(frame);
    figures.meanMs = figures.frames > 0 ? totalMs / figures.frames : 0;
    return figures;
}

} // namespace

int main(int argc, char* argv[]) {
    app::OffscreenApp::preferOffscreen();
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    const app::OffscreenApp offscreen;

    QCommandLineParser options;
    options.addOption({QStringLiteral("groups"), QStringLiteral("Groups of three."),
                       QStringLiteral("N"), QStringLiteral("5000")});
    options.addOption({QStringLiteral("step"), QStringLiteral("Pixels per frame."),
                       QStringLiteral("PX"), QStringLiteral("300")});
    options.addOption({QStringLiteral("runs"), QStringLiteral("Runs."), QStringLiteral("N"),
                       QStringLiteral("3")});
    options.process(app);
    const int groups = options.value(QStringLiteral("groups")).toInt();
    const double step = options.value(QStringLiteral("step")).toDouble();
    const int runs = options.value(QStringLiteral("runs")).toInt();

    auto& dispatcher = host::Dispatcher::instance();
    app::ScriptedHost host(dispatcher.nativeChannel(), dispatcher.eventChannel());
    app::ScriptedAnswer home;
    home.reply = host::Value(std::string("/home/sara"));
    host.answer("homeDir", std::move(home));
    app::ScriptedAnswer found;
    found.reply = groupsReply(groups);
    host.answer("scanDuplicates", std::move(found));

    app::NavNotifier::instance().setSection(app::AppSection::Duplicates);
    QQmlApplicationEngine engine;
    QQuickWindow* window = app::loadMainWindow(engine);
    if (!window) return 1;
    window->resize(1280, 800);
    window->show();
    waitFor([] { return false; }, 1000);

    std::printf("duplicates screen, %d groups of 3, %s backend, 1280x800\n", groups,
                qgetenv("QT_QUICK_BACKEND").constData());
    for (int run = 1; run <= runs; ++run) {
        const double first = firstFrameOfGroups(*window);
        // Let the cards' entrance finish before scrolling.
        waitFor([] { return false; }, 1500);
        const ScrollFigures scroll = scrollToEnd(*window, step);
        std::printf("run %d: first frame of groups %.1f ms; scroll %d frames of %.0f px, "
                    "mean %.2f ms, worst %.2f ms\n",
                    run, first, scroll.frames, step, scroll.meanMs, scroll.worstMs);
    }
    return 0;
}
