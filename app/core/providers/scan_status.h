#pragma once

// Where a tool's scan cycle stands; QML reads ScanStatus.Scanning and so on.

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace orvane::app::ScanStatus {
Q_NAMESPACE
QML_ELEMENT
enum Value { Idle, Scanning, Done, Error, Cleaning };
Q_ENUM_NS(Value)
} // namespace orvane::app::ScanStatus
