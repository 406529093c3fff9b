#pragma once

// App-wide objects (the notifiers, the bridge, the languages) live for the
// whole run. The application object owns them, so they are destroyed, and the
// preferences store flushed, when it ends; no QML engine ever deletes them.
//
// Qt 6.4 builds a QML singleton with its default constructor when it has one,
// and then ignores create(): these classes therefore have none (they take
// their parent, or their dependencies, explicitly).

#include <QCoreApplication>
#include <QJSEngine>

namespace orvane::app {

template <typename T> T* keepForRun(T* object) {
    object->setParent(QCoreApplication::instance());
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

} // namespace orvane::app
