#pragma once

// One installed program. `bundleId` is the host's identifier of its uninstall
// entry; the host takes it back as "regKey" and "bundleId".

#include "host/value.h"

#include <QtQml/qqmlregistration.h>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

namespace orvane::app {

struct AppInfo {
    Q_GADGET
    QML_VALUE_TYPE(appInfo)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString bundleId MEMBER bundleId)
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QString publisher MEMBER publisher)
    Q_PROPERTY(QString uninstall MEMBER uninstall)
    Q_PROPERTY(QString quietUninstall MEMBER quietUninstall)
    Q_PROPERTY(qint64 size MEMBER size)
    Q_PROPERTY(bool isApple MEMBER isApple)
    Q_PROPERTY(bool hasIcon READ hasIcon)
    Q_PROPERTY(QByteArray icon READ iconBytes)

  public:
    QString name;
    QString path; // install location
    QString bundleId;
    QString version;
    QString publisher;
    QString uninstall;      // uninstall command line
    QString quietUninstall; // silent uninstall command line, "" when none
    qint64 size = 0;
    bool isApple = false;           // part of the operating system; cannot be removed
    std::optional<QByteArray> icon; // image bytes (PNG or SVG)

    // An empty, missing or undecodable "icon" gives no icon, never an error.
    static AppInfo fromMap(const host::ValueMap& map);
    bool hasIcon() const { return icon.has_value(); }
    QByteArray iconBytes() const { return icon.value_or(QByteArray()); }
    // The command the host runs to uninstall: the silent one when there is one.
    const QString& uninstallCommand() const;
    bool operator==(const AppInfo&) const = default;
};

} // namespace orvane::app
