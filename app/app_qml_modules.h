#pragma once

// The app's QML modules are static libraries; every program that loads the
// app's window imports all of them here, so that a new page is named once.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Orvane_CorePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_UiPlugin)
Q_IMPORT_QML_PLUGIN(OrvanePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_DashboardPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_JunkPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_DiskPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_LargePlugin)
Q_IMPORT_QML_PLUGIN(Orvane_DuplicatesPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_AboutPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_AppsPlugin)
Q_IMPORT_QML_PLUGIN(Orvane_OptimizePlugin)
