/*
 * Searches an item tree by recursion. The overload for names only wraps its comparison in a
 * predicate, so the view it captures has to last no longer than the call.
 */
#include "item_search.h"

namespace orvane::app {

QQuickItem* findItem(QQuickItem* scope, const std::function<bool(QQuickItem*)>& wanted) {
    if (!scope) return nullptr;
    if (wanted(scope)) return scope;
    for (QQuickItem* child : scope->childItems())
        if (QQuickItem* found = findItem(child, wanted)) return found;
    return nullptr;
}

QQuickItem* findItem(QQuickItem* scope, QAnyStringView objectName) {
    return findItem(scope, [objectName](QQuickItem* item) {
        return QAnyStringView(item->objectName()) == objectName;
    });
}

} // namespace orvane::app
