#pragma once

// The command line of orvane-shot:
//   orvane-shot --page junk [--state FILE.json] [--theme dark|light] [--lang en|fa]
//               [--size 980x640] [--settle MS] (--out junk.png | --hold)
// --page names a destination of the sidebar (dashboard, junk, large,
// duplicates, apps, optimize, disk, settings, about). --hold keeps the
// window open once the steps have run and settled, instead of a picture, and
// prints "ready" on standard output then: for tools that inspect the live
// window, such as an accessibility client.

#include "core/providers/app_section.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvane::shot {

struct ShotOptions {
    app::AppSection::Value page = app::AppSection::Dashboard;
    QString stateFile; // "" runs against a host that implements nothing
    bool dark = true;
    QString language = QStringLiteral("en");
    QSize size{1280, 800};
    int settleMs = 1500; // entrance animations and gauges come to rest
    QString outFile;
    bool hold = false;
};

// The options, or absent with `error` set to what is wrong with them.
std::optional<ShotOptions> parseShotOptions(const QStringList& arguments, QString* error);

// "dashboard", "junk", … in AppSection order.
QStringList pageNames();

} // namespace orvane::shot
