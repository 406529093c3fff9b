#pragma once

// The command line of orvane-shot:
//   orvane-shot --page junk [--state FILE.json] [--theme dark|light] [--lang en|fa]
//               [--size 980x640] [--settle MS] --out junk.png
// --page names a destination of the sidebar (dashboard, junk, large,
// duplicates, apps, optimize, disk, settings, about).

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
};

// The options, or absent with `error` set to what is wrong with them.
std::optional<ShotOptions> parseShotOptions(const QStringList& arguments, QString* error);

// "dashboard", "junk", … in AppSection order.
QStringList pageNames();

} // namespace orvane::shot
