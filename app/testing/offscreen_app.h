#pragma once

// What every program that runs the interface with no one in front of it sets
// up first (the test mains, the journeys, orvane-shot, the benches): the
// app's names, so the preferences have the app's own keys; the preferences
// in a fresh temporary store, so each run is a first run and the user's own
// are never read or changed; the app's fonts; and one language.
//
// Contract: construct on the GUI thread once the QGuiApplication exists and
// before anything opens the preferences or makes a window; keep it for the
// run, the store goes with it. preferOffscreen() goes before the
// QGuiApplication.

#include <QString>
#include <QTemporaryDir>

namespace orvane::app {

class OffscreenApp {
  public:
    explicit OffscreenApp(const QString& language = QStringLiteral("en"));

    // The offscreen platform and no update check, unless the environment
    // already names a platform or an update server.
    static void preferOffscreen();

  private:
    QTemporaryDir m_preferences;
};

} // namespace orvane::app
