#pragma once

// What a picture's state file may do once the window has drawn and shows
// its page, before the picture is taken: the "steps" list beside "methods",
// run in order.
//   {"scanJunk": true}                  starts the junk scan
//   {"cleanJunk": true, "toTrash": false} cleans the junk selection
//   {"page": {"expandedId": "temp"}}    sets properties of the shown page
//   {"event": {...}}                    sends one progress event
//   {"call": "DuplicatesNotifier.autoSelect", "args": [true]}
//                                       calls a method of a singleton of the
//                                       root window's imports, or of the
//                                       shown page ("page.openFolder"), with
//                                       the JSON arguments
//   {"waitFor": "AppsNotifier.hasResult"}
//                                       waits until a property of a singleton
//                                       or of the shown page ("page.busy") is
//                                       true (at most 10 s), so that the next
//                                       step finds what it needs however busy
//                                       the machine is
//   {"scrollToEnd": "settingsScroll"}   scrolls the view of that objectName to
//                                       its end
//   {"waitMs": 300}                     lets the interface run that long

#include "testing/scripted_host.h"

#include <QJsonArray>
#include <QQuickWindow>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

namespace orvane::shot {

struct ShotStep {
    enum class Kind {
        ScanJunk,
        CleanJunk,
        PageProperties,
        Event,
        Call,
        WaitFor,
        ScrollToEnd,
        ScrollTo,
        Wait
    };
    Kind kind = Kind::Wait;
    bool toTrash = false;
    QVariantMap properties;
    host::Value event;
    QString call; // also the property of WaitFor, the objectName of ScrollToEnd or ScrollTo
    QJsonArray args;
    int waitMs = 0;
};

// The steps of a state file; absent with `error` set when one is malformed.
std::optional<std::vector<ShotStep>> parseShotSteps(const QByteArray& json, QString* error);

// Runs the steps one after another from the event loop once the window shows
// its page (the page area makes it after the first frame), then calls done.
void runShotSteps(std::vector<ShotStep> steps, QQuickWindow& window, app::ScriptedHost& host,
                  std::function<void()> done);

} // namespace orvane::shot
