#pragma once

// One program that starts with the session; `id` and `kind` together
// identify it to the host.

#include "host/value.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

namespace orvane::app {

struct StartupItem {
    Q_GADGET
    QML_VALUE_TYPE(startupItem)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(bool editable MEMBER editable)

  public:
    QString id;
    QString name;
    QString path;
    QString kind;
    bool enabled = false;
    bool editable = false;

    static StartupItem fromMap(const host::ValueMap& map);
    bool operator==(const StartupItem&) const = default;
};

} // namespace orvane::app
