// Runs the Qt Quick tests of the ornaments' clock with the shared components,
// set up as every offscreen program is (fonts, English, a fresh preferences
// store). The desktop is a settings portal of the test's own on a private session bus; at start
// it asks for no animations.

#include "fake_settings_portal.h"
#include "testing/offscreen_app.h"

#include <QtQuickTest/quicktest.h>

#include <QProcess>
#include <QQmlEngine>
#include <memory>
#include <optional>

class Setup : public QObject {
    Q_OBJECT

  public slots:
    void applicationAvailable() {
        m_app.emplace();
        const QString address = startPrivateBus();
        if (address.isEmpty() || !m_portal.publish(address))
            qFatal("no private session bus for the settings portal (is dbus-daemon installed?)");
        // The app finds the bus the way it finds a desktop's.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        qmlRegisterSingletonInstance("Orvane.Testing", 1, 0, "DesktopSettings", &m_portal);
    }
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }

  private:
    QString startPrivateBus() {
        m_bus = std::make_unique<QProcess>();
        m_bus->start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"),
                      QStringLiteral("--print-address=1")});
        if (!m_bus->waitForReadyRead(10000)) return {};
        return QString::fromUtf8(m_bus->readLine()).trimmed();
    }

    std::optional<orvane::app::OffscreenApp> m_app;
    std::unique_ptr<QProcess> m_bus;
    FakeSettingsPortal m_portal;
};

QUICK_TEST_MAIN_WITH_SETUP(orvane_motion, Setup)
#include "motion_tests_main.moc"
#include "orvane_qml_modules.h"
