#pragma once

// The uninstaller's list of installed programs, loaded through the scan
// cycle (task "apps"). Programs are never deleted through the cycle; after an
// uninstall the page calls removeApp().
//
// Contract: one instance for the run (instance(), also the QML singleton
// AppsNotifier); see ScanNotifier for the shared cycle.

#include "app_list_model.h"
#include "core/native/app_info.h"
#include "scan_tool.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane::app {

class AppsNotifier : public ScanTool<QList<AppInfo>> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(orvane::app::AppListModel* apps READ apps CONSTANT)

  public:
    AppsNotifier(NativeBridge& bridge, SettingsNotifier& settings, SystemInfoNotifier& systemInfo,
                 QObject* parent);
    static AppsNotifier& instance();
    static AppsNotifier* create(QQmlEngine*, QJSEngine*);

    AppListModel* apps() { return &m_apps; }

    Q_INVOKABLE void scan();
    // Drops every entry with the program's path and bundleId; the status
    // stays as it is; nothing happens without a result.
    Q_INVOKABLE void removeApp(const orvane::app::AppInfo& app);

  protected:
    void onResultChanged() override;

  private:
    AppListModel m_apps{this};
};

} // namespace orvane::app
