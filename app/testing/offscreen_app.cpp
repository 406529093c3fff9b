/*
 * Sets up process-wide Qt state for a run of the interface, through static calls.
 */
#include "offscreen_app.h"

#include "core/i18n/i18n.h"
#include "core/theme/app_fonts.h"

#include <QCoreApplication>
#include <QSettings>

namespace orvane::app {

OffscreenApp::OffscreenApp(const QString& language) {
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    // A QSettings object that already exists keeps its old path, so this has to precede the first
    // one.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_preferences.path());
    loadAppFonts();
    I18n::instance().setLocale(language);
}

void OffscreenApp::preferOffscreen() {
    // A variable that is set but empty counts as unset and is replaced.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ORVANE_UPDATE_URL")) qputenv("ORVANE_UPDATE_URL", "none:");
}

} // namespace orvane::app
