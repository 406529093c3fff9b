#pragma once

// UpdateInfo: what the update server says about a newer version, read from
// its reply. Immutable once read; QML reads it as the value type updateInfo.

#include <QtQmlIntegration/qqmlintegration.h>

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <optional>

namespace orvane::app {

struct UpdateInfo {
    Q_GADGET
    QML_VALUE_TYPE(updateInfo)
    Q_PROPERTY(bool available MEMBER available)
    Q_PROPERTY(bool mandatory MEMBER mandatory)
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString changelog MEMBER changelog)
    Q_PROPERTY(QString changelogEn MEMBER changelogEn)
    Q_PROPERTY(QString size MEMBER size)

  public:
    bool available = false;
    bool mandatory = false;
    QString version;
    QString url; // always a web address, or "" (nothing to open)
    QString changelog;
    QString changelogEn;
    QString size;

    bool operator==(const UpdateInfo&) const = default;

    // Absent when the reply has no "latest" object, or when a field has the
    // wrong kind of value. An address that is not a web address reads as "".
    static std::optional<UpdateInfo> fromReply(const QJsonObject& reply);
};

} // namespace orvane::app
