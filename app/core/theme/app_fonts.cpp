/*
 * Registers the bundled Vazirmatn files with Qt and makes an ordered family list the application's
 * default font. The interface and monospace lists are plain data, built afresh on each call.
 */
#include "app_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace orvane::app {

QStringList appFontFamilies() {
    return {QStringLiteral("Vazirmatn"), QStringLiteral("SF Pro Text"), QStringLiteral("Segoe UI"),
            QStringLiteral("Tahoma"), QStringLiteral("Arial")};
}

QStringList monospaceFamilies() {
    return {QStringLiteral("Menlo"), QStringLiteral("Consolas"), QStringLiteral("Courier New"),
            QStringLiteral("monospace")};
}

bool loadAppFonts() {
    // One static file per weight the interface uses: Qt 6.4 registers only the
    // default instance of a variable font.
    static const char* const files[] = {
        ":/orvane/fonts/Vazirmatn-Regular.ttf",   ":/orvane/fonts/Vazirmatn-Medium.ttf",
        ":/orvane/fonts/Vazirmatn-SemiBold.ttf",  ":/orvane/fonts/Vazirmatn-Bold.ttf",
        ":/orvane/fonts/Vazirmatn-ExtraBold.ttf", ":/orvane/fonts/Vazirmatn-Black.ttf",
    };
    bool allLoaded = true;
    // The registration stands on the left of && so that it still runs after an earlier file has
    // failed.
    for (const char* file : files)
        allLoaded = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 && allLoaded;

    // Starting from the current default font changes the families and leaves its size and other
    // attributes alone.
    QFont font = QGuiApplication::font();
    font.setFamilies(appFontFamilies());
    QGuiApplication::setFont(font);
    return allLoaded;
}

} // namespace orvane::app
