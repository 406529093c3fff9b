#pragma once

// What uninstalling a program would take besides the program itself
// ("planUninstall"): the other packages that go with it, or the reason the
// removal is refused ("essential", "desktop", "failed"; "" when it may go
// on) and the package behind it.

#include "host/value.h"

#include <QStringList>

namespace orvane::app {

struct UninstallPlan {
    QStringList packages;
    QString refusal;
    QString refusedBy;

    static UninstallPlan fromMap(const host::ValueMap& map);
    // The call itself failed: a refusal with the failure's text.
    static UninstallPlan failure(const QString& error);
};

} // namespace orvane::app
