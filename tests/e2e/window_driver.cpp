#include "window_driver.h"

#include <QTest>

namespace orvane::e2e {

QQuickItem* findItem(QQuickItem* scope, const char* name) {
    if (!scope) return nullptr;
    if (scope->objectName() == QLatin1String(name)) return scope;
    for (QQuickItem* child : scope->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

void clickItem(QQuickWindow& window, QQuickItem* item) {
    QVERIFY(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

} // namespace orvane::e2e
