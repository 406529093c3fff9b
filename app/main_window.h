#pragma once

// The main window's first appearance. The root QML window is created hidden,
// with its size, minimum size, flags and background colour already set, so
// its first frame is drawn in the palette's background and never flashes
// white; showMainWindow() centres it on its screen, shows it and gives it the
// focus.
//
// Contract: call on the GUI thread once the engine has loaded OrvaneApp.qml.

class QQmlApplicationEngine;
class QQuickWindow;

namespace orvane::app {

// The engine's root window, or null when loading failed.
QQuickWindow* mainWindow(const QQmlApplicationEngine& engine);

void showMainWindow(QQuickWindow& window);

} // namespace orvane::app
