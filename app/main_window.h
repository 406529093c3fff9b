#pragma once

// The main window's first appearance. The root QML window is created hidden,
// with its size, minimum size, flags and background colour already set, so
// its first frame is drawn in the palette's background and never flashes
// white; showMainWindow() centres it on its screen, shows it and gives it the
// focus.
//
// Contract: GUI thread only.

class QQmlApplicationEngine;
class QQuickWindow;

namespace orvane::app {

// Loads the app's root QML window into the engine: the window, or null when
// loading failed.
QQuickWindow* loadMainWindow(QQmlApplicationEngine& engine);

void showMainWindow(QQuickWindow& window);

} // namespace orvane::app
