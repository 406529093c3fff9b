// Runs the Qt Quick tests of the pages with the app's modules, set up as
// every offscreen program is (fonts, English, a fresh preferences store, so
// each run is a first run), against a scripted host on the process
// dispatcher's channels (set up before the bridge is first used), with a
// temporary folder for the files that must be real. Web and mail addresses that a page opens are
// recorded (the context property `Urls`) instead of starting a browser.

#include "disk_fixture.h"
#include "host/dispatcher.h"
#include "host_script.h"
#include "testing/offscreen_app.h"
#include "testing/scripted_host.h"

#include <QtQuickTest/quicktest.h>

#include <QDesktopServices>
#include <QQmlContext>
#include <QQmlEngine>
#include <optional>

class UrlRecorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList opened MEMBER m_opened NOTIFY openedChanged)

  public slots:
    void open(const QUrl& url) {
        m_opened.append(url.toString());
        emit openedChanged();
    }

  signals:
    void openedChanged();

  private:
    QStringList m_opened;
};

class Setup : public QObject {
    Q_OBJECT

  public slots:
    void applicationAvailable() {
        m_app.emplace();
        auto& dispatcher = orvane::host::Dispatcher::instance();
        m_host = new orvane::app::ScriptedHost(dispatcher.nativeChannel(),
                                               dispatcher.eventChannel(), this);
        m_script = new orvane::app::HostScript(*m_host, this);
        m_disk = new orvane::app::DiskFixture(this);
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_urls, "open");
    }

    void cleanupTestCase() {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("Host"), m_script);
        engine->rootContext()->setContextProperty(QStringLiteral("Disk"), m_disk);
        engine->rootContext()->setContextProperty(QStringLiteral("Urls"), &m_urls);
    }

  private:
    std::optional<orvane::app::OffscreenApp> m_app;
    UrlRecorder m_urls;
    orvane::app::ScriptedHost* m_host = nullptr;
    orvane::app::HostScript* m_script = nullptr;
    orvane::app::DiskFixture* m_disk = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(orvane_pages, Setup)
#include "orvane_qml_modules.h"
#include "pages_tests_main.moc"
