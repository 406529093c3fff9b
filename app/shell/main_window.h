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

// Starts reading the root window's documents, and the modules they import, on
// the engine's loader thread, and returns at once: the start-up work that
// follows runs meanwhile, and loadMainWindow() finds them read or waits for
// the rest.
void startReadingMainWindow(QQmlApplicationEngine& engine);

// Loads the app's root QML window into the engine: the window, or null when
// loading failed.
QQuickWindow* loadMainWindow(QQmlApplicationEngine& engine);

void showMainWindow(QQuickWindow& window);

} // namespace orvane::app
