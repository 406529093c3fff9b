#pragma once

// Wires the host's dispatcher into Qt's event loop: workers' replies and
// progress events are drained on the GUI thread through a queued call.
//
// Contract: call connectHostToEventLoop() once on the GUI thread, after the
// QGuiApplication exists and before the first call on the channels.

namespace orvane::app {

void connectHostToEventLoop();

} // namespace orvane::app
