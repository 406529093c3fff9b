#pragma once

// Debug aid for looking at the interface without a screen: with
// `--grab FILE` the app saves the window's picture to FILE (PNG) a moment
// after its first frame and quits; exit code 1 when the file cannot be
// written. Use it with QT_QPA_PLATFORM=offscreen.

#include <QString>

class QQuickWindow;

namespace orvane::app {

void grabAfterFirstFrame(QQuickWindow& window, const QString& path, int delayMs);

} // namespace orvane::app
