#pragma once

// The destinations of the sidebar, in sidebar order; QML reads them as
// AppSection.Dashboard and so on.

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace orvane::app::AppSection {
Q_NAMESPACE
QML_ELEMENT
enum Value { Dashboard, Junk, Large, Duplicates, Apps, Optimize, Disk, Settings, About };
Q_ENUM_NS(Value)
} // namespace orvane::app::AppSection
