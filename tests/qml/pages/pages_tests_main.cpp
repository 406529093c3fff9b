// Runs the Qt Quick tests of the dashboard and the junk screen with the app's
// modules, fonts and English texts, against a scripted host on the process
// dispatcher's channels (set up before the bridge is first used).

#include "core/i18n/i18n.h"
#include "core/theme/app_fonts.h"
#include "host/dispatcher.h"
#include "host_script.h"
#include "testing/scripted_host.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <QQmlContext>
#include <QQmlEngine>

Q_IMPORT_QML_PLUGIN(Orvane_CorePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_UiPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_DashboardPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_JunkPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_DiskPlugin)

class Setup : public QObject {
    Q_OBJECT

  public slots:
    void applicationAvailable() {
        QCoreApplication::setOrganizationName(QStringLiteral("OrvaneTests"));
        orvane::app::loadAppFonts();
        orvane::app::I18n::instance().setLocale(QStringLiteral("en"));
        auto& dispatcher = orvane::host::Dispatcher::instance();
        m_host = new orvane::app::ScriptedHost(dispatcher.nativeChannel(),
                                               dispatcher.eventChannel(), this);
        m_script = new orvane::app::HostScript(*m_host, this);
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("Host"), m_script);
    }

  private:
    orvane::app::ScriptedHost* m_host = nullptr;
    orvane::app::HostScript* m_script = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(orvane_pages, Setup)
#include "pages_tests_main.moc"
