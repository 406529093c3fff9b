// Runs the Qt Quick tests of the ornaments' clock with the shared components
// and the app's fonts, in English, with the preferences in a temporary store. The desktop
// is a settings portal of the test's own on a private session bus; at start
// it asks for no animations.

#include "core/i18n/i18n.h"
#include "core/theme/app_fonts.h"
#include "fake_settings_portal.h"

#include <QtQuickTest/quicktest.h>

#include <QProcess>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

class Setup : public QObject {
    Q_OBJECT

  public slots:
    void applicationAvailable() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_preferences.path());
        orvane::app::loadAppFonts();
        orvane::app::I18n::instance().setLocale(QStringLiteral("en"));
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

    QTemporaryDir m_preferences;
    std::unique_ptr<QProcess> m_bus;
    FakeSettingsPortal m_portal;
};

QUICK_TEST_MAIN_WITH_SETUP(orvane_motion, Setup)
#include "motion_tests_main.moc"
#include "orvane_qml_modules.h"
