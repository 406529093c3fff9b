// Runs the Qt Quick tests of the shared components with the app's modules,
// set up as every offscreen program is (fonts, English, a fresh preferences
// store).

#include "testing/offscreen_app.h"

#include <QtQuickTest/quicktest.h>

#include <QQmlEngine>
#include <optional>

class Setup : public QObject {
    Q_OBJECT

  public slots:
    void applicationAvailable() { m_app.emplace(); }
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }

  private:
    std::optional<orvane::app::OffscreenApp> m_app;
};

QUICK_TEST_MAIN_WITH_SETUP(orvane_ui, Setup)
#include "orvane_qml_modules.h"
#include "qml_tests_main.moc"
