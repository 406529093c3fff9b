/*
 * Holds the section the navigation shell shows and tells QML when it changes.
 */
#include "nav_notifier.h"

#include "app_lifetime.h"

namespace orvane::app {

NavNotifier::NavNotifier(QObject* parent) : QObject(parent) {}

NavNotifier& NavNotifier::instance() {
    static NavNotifier* nav = keepForRun(new NavNotifier(nullptr));
    return *nav;
}

NavNotifier* NavNotifier::create(QQmlEngine*, QJSEngine*) {
    return &instance();
}

void NavNotifier::setSection(AppSection::Value section) {
    // Choosing the current section again emits nothing, so bindings are not evaluated anew.
    if (section == m_section) return;
    m_section = section;
    emit sectionChanged();
}

} // namespace orvane::app
