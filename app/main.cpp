#include "core/build_info.h"
#include "core/host_connection.h"
#include "core/i18n/i18n.h"
#include "core/motion/motion.h"
#include "core/settings/settings_notifier.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme.h"
#include "desktop/folder_picker.h"
#include "desktop/process_setup.h"
#include "desktop/window_grab.h"
#include "host/services/shell/shell.h"
#include "orvane_qml_modules.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

namespace {

struct Options {
    QString grabFile;
    int grabDelayMs = 800;
};

Options parseOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    const QCommandLineOption grab(QStringLiteral("grab"),
                                  QStringLiteral("Save the window's picture to <file> and quit."),
                                  QStringLiteral("file"));
    const QCommandLineOption grabDelay(QStringLiteral("grab-delay"),
                                       QStringLiteral("Wait <ms> after the first frame."),
                                       QStringLiteral("ms"));
    parser.addOptions({grab, grabDelay});
    parser.parse(app.arguments());
    Options options;
    options.grabFile = parser.value(grab);
    if (parser.isSet(grabDelay)) options.grabDelayMs = parser.value(grabDelay).toInt();
    return options;
}

} // namespace

int main(int argc, char* argv[]) {
    orvane::app::ProcessSetup process;
    // A QApplication rather than a QGuiApplication: the folder dialog is a QFileDialog.
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationVersion(orvane::app::appVersion());
    // Lets the desktop match the window to the installed desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orvane.Orvane"));
    // The window's documents are read on the engine's own thread while the
    // fonts, the saved settings and the host start here.
    QQmlApplicationEngine engine;
    orvane::app::startReadingMainWindow(engine);
    orvane::app::loadAppFonts();
    // The saved language, direction and theme are in place before the first frame.
    orvane::app::I18n::instance();
    orvane::app::SettingsNotifier::instance();
    orvane::app::Theme::instance();
    // Asks the desktop early whether it wants less motion; the answer comes back
    // while the window loads.
    orvane::app::Motion::instance();
    if (const std::string error = orvane::app::connectHostToEventLoop(); !error.empty()) {
        // Without the host no scan or reply would ever arrive.
        qCritical("orvane: cannot start: %s", error.c_str());
        return 1;
    }
    orvane::host::services::setFolderPicker(orvane::app::pickFolderWithDialog);

    QQuickWindow* window = orvane::app::loadMainWindow(engine);
    if (!window) return 1;

    const Options options = parseOptions(app);
    if (!options.grabFile.isEmpty())
        orvane::app::grabAfterFirstFrame(*window, options.grabFile, options.grabDelayMs);
    orvane::app::showMainWindow(*window);
    // The icon is decoded and handed to the desktop after the first frame: the
    // window needs none to appear, and this one is large.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [] {
            QGuiApplication::setWindowIcon(
                QIcon(QStringLiteral(":/Orvane/assets/branding/logo_square_512.png")));
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    return QApplication::exec();
}
