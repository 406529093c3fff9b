// Runs the Qt Quick tests of the navigation shell with the app's modules and
// fonts, in English, with the preferences in a temporary store, against a
// scripted host that knows the system summary.

#include "core/i18n/i18n.h"
#include "core/theme/app_fonts.h"
#include "host/dispatcher.h"
#include "orvane_qml_modules.h"
#include "testing/scripted_host.h"

#include <QtQuickTest/quicktest.h>

#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>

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
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_preferences.path());
        orvane::app::loadAppFonts();
        orvane::app::I18n::instance().setLocale(QStringLiteral("en"));
        auto& dispatcher = orvane::host::Dispatcher::instance();
        m_host = new orvane::app::ScriptedHost(dispatcher.nativeChannel(),
                                               dispatcher.eventChannel(), this);
        m_host->load(kSystemSummary);
    }
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }

  private:
    QTemporaryDir m_preferences;
    orvane::app::ScriptedHost* m_host = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(orvane_shell, Setup)
#include "shell_tests_main.moc"
