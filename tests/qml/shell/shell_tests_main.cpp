// Runs the Qt Quick tests of the navigation shell with the app's modules and
// fonts, in English, with the preferences in a temporary store.

#include "core/i18n/i18n.h"
#include "core/theme/app_fonts.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>

Q_IMPORT_QML_PLUGIN(Orvane_CorePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_UiPlugin)
Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_DashboardPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_JunkPlugin)

class Setup : public QObject {
    Q_OBJECT

  public slots:
    void applicationAvailable() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_preferences.path());
        orvane::app::loadAppFonts();
        orvane::app::I18n::instance().setLocale(QStringLiteral("en"));
    }
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }

  private:
    QTemporaryDir m_preferences;
};

QUICK_TEST_MAIN_WITH_SETUP(orvane_shell, Setup)
#include "shell_tests_main.moc"
