#pragma once

// The view a scan tool's page shows as its body; QML reads
// ScanPageBody.Results and so on.

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace orvane::app::ScanPageBody {
Q_NAMESPACE
QML_ELEMENT
enum Value { Invitation, Scanning, AllClear, Results };
Q_ENUM_NS(Value)
} // namespace orvane::app::ScanPageBody
