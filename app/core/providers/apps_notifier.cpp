/*
 * Loads the installed programs through the shared scan cycle and mirrors the result into the list
 * model. scan() only supplies the bridge call; the rows are refilled from the state in
 * onResultChanged().
 */
#include "apps_notifier.h"

#include "app_lifetime.h"

namespace orvane::app {

AppsNotifier::AppsNotifier(NativeBridge& bridge, SettingsNotifier& settings,
                           SystemInfoNotifier& systemInfo, QObject* parent)
    : ScanTool(QStringLiteral("apps"), bridge, settings, systemInfo, parent) {}

AppsNotifier& AppsNotifier::instance() {
    static AppsNotifier* notifier =
        keepForRun(new AppsNotifier(NativeBridge::instance(), SettingsNotifier::instance(),
                                    SystemInfoNotifier::instance(), nullptr));
    return *notifier;
}

AppsNotifier* AppsNotifier::create(QQmlEngine*, QJSEngine*) {
    return &instance();
}

void AppsNotifier::scan() {
    runScan([this](QObject* context, Done<QList<AppInfo>> done) {
        m_bridge.listApps(context, std::move(done));
    });
}

void AppsNotifier::removeApp(const AppInfo& app) {
    if (!state().result) return;
    auto next = state().next();
    // Both parts must match, the same pair the model's keyOf() uses, so another entry at the same
    // path stays.
    next.result->removeIf([&app](const AppInfo& entry) {
        return entry.path == app.path && entry.bundleId == app.bundleId;
    });
    setState(std::move(next));
}

void AppsNotifier::onResultChanged() {
    // Without a result the list is emptied.
    m_apps.replace(state().result.value_or(QList<AppInfo>()));
}

} // namespace orvane::app
