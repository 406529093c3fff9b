#pragma once

// Finding items in a window's tree, for the programs that drive the
// interface from outside (the journeys, orvane-shot, the benches).
//
// Contract: depth first from `scope` itself, children in their stacking
// order; the first item that matches, or null when none does or `scope` is
// null. GUI thread only.

#include <QAnyStringView>
#include <QQuickItem>
#include <functional>

namespace orvane::app {

QQuickItem* findItem(QQuickItem* scope, const std::function<bool(QQuickItem*)>& wanted);
QQuickItem* findItem(QQuickItem* scope, QAnyStringView objectName);

} // namespace orvane::app
