#pragma once

// The app's typeface: Vazirmatn, bundled in the resources, with the fallbacks
// "SF Pro Text", "Segoe UI", "Tahoma", "Arial" for anything it lacks.
//
// Contract: call loadAppFonts() once on the GUI thread after the
// QGuiApplication exists and before the first window is created; it registers
// the bundled files and makes the family the application's default font.
// Returns false when a bundled file could not be registered.

#include <QStringList>

namespace orvane::app {

QStringList appFontFamilies();
QStringList monospaceFamilies();
bool loadAppFonts();

} // namespace orvane::app
