// Runs the Qt Quick tests of the navigation shell with the app's modules,
// set up as every offscreen program is (fonts, English, a fresh preferences
// store), against a scripted host that knows the system summary.

#include "host/dispatcher.h"
#include "orvane_qml_modules.h"
#include "testing/offscreen_app.h"
#include "testing/scripted_host.h"

#include <QtQuickTest/quicktest.h>

#include <QQmlEngine>
#include <optional>

// Two disks, the system one second, so the sidebar must pick it by its flag.
constexpr char kSystemSummary[] = R"json({"methods": {"systemInfo": {"reply": {
    "os": "Debian GNU/Linux 12", "cores": 8, "memTotal": 16000000000,
    "disks": [
        {"name": "Data (/mnt/data)", "path": "/mnt/data", "total": 1000, "free": 900, "used": 100,
         "isSystem": false},
        {"name": "Local Disk (/)", "path": "/", "total": 1000, "free": 250, "used": 750,
         "isSystem": true}]}}}})json";

class Setup : public QObject {
    Q_OBJECT

  public slots:
    void applicationAvailable() {
        m_app.emplace();
        auto& dispatcher = orvane::host::Dispatcher::instance();
        m_host = new orvane::app::ScriptedHost(dispatcher.nativeChannel(),
                                               dispatcher.eventChannel(), this);
        m_host->load(kSystemSummary);
    }
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }

  private:
    std::optional<orvane::app::OffscreenApp> m_app;
    orvane::app::ScriptedHost* m_host = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(orvane_shell, Setup)
#include "shell_tests_main.moc"
