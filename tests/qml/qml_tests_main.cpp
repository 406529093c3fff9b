// Runs the Qt Quick tests of the shared components with the app's modules,
// fonts and English texts.

#include "core/i18n/i18n.h"
#include "core/theme/app_fonts.h"

#include <QtQuickTest/quicktest.h>

#include <QQmlEngine>

class Setup : public QObject {
    Q_OBJECT

  public slots:
    void applicationAvailable() {
        QCoreApplication::setOrganizationName(QStringLiteral("OrvaneTests"));
        orvane::app::loadAppFonts();
        orvane::app::I18n::instance().setLocale(QStringLiteral("en"));
    }
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
};

QUICK_TEST_MAIN_WITH_SETUP(orvane_ui, Setup)
#include "orvane_qml_modules.h"
#include "qml_tests_main.moc"
