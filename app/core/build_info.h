#pragma once

// What this build is: its version, the build's project version. The update
// check sends it and the about page shows it, so both always agree.
//
// Contract: appVersion() is callable from any thread; BuildInfo is the QML
// singleton of the same facts, constant for the run.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

namespace orvane::app {

QString appVersion();

class BuildInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString version READ version CONSTANT)

  public:
    using QObject::QObject;

    QString version() const { return appVersion(); }
};

} // namespace orvane::app
