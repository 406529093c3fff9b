#pragma once

// What a restore from the bin ("restoreItems") put back, and what not: a
// path now taken ("conflict"), an item the bin no longer holds ("gone"), a
// failure with its reason. A reply without "ok" reads as ok.

#include "host/value.h"

#include <QStringList>

namespace orvane::app {

struct RestoreResult {
    QStringList restored;
    QStringList conflict;
    QStringList gone;
    QStringList failed;
    QStringList reasons; // beside `failed`
    qint64 restoredBytes = 0;
    bool ok = true;
    QString error;

    static RestoreResult fromMap(const host::ValueMap& map);
    // The call itself failed: nothing restored, the failure's text as error.
    static RestoreResult failure(const QString& error);
    // Paths asked that did not come back.
    qint64 missedCount() const { return conflict.size() + gone.size() + failed.size(); }
};

} // namespace orvane::app
