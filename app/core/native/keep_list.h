#pragma once

// The user's keep-list as the host reads it ("keepList", and the answer of
// "keepAdd" and "keepRemove"): its rules in file order, and the lines that
// are no rule.

#include "host/value.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace orvane::app {

struct KeepList {
    bool ok = false;
    QString error; // when not ok
    QString path;  // the file
    QStringList rules;
    QStringList problems; // "N: text", N the line

    static KeepList fromMap(const host::ValueMap& map);
    static KeepList failure(const QString& error);
    bool operator==(const KeepList&) const = default;
};

} // namespace orvane::app
