#pragma once

// How the end-to-end tests reach the app's window: items by object name, and
// pointer clicks at an item's centre, as a user would give them.

#include <QQuickItem>
#include <QQuickWindow>

namespace orvane::e2e {

// The first item named `name` in `scope` or below it, depth first; null when
// there is none (or no scope).
QQuickItem* findItem(QQuickItem* scope, const char* name);

// A left click at the item's centre; fails the running test when the item
// is null.
void clickItem(QQuickWindow& window, QQuickItem* item);

} // namespace orvane::e2e
