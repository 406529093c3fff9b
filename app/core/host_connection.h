#pragma once

// Wires the host's dispatcher into Qt's event loop: workers' replies and
// progress events are drained on the GUI thread through a queued call.
//
// Contract: call connectHostToEventLoop() once on the GUI thread, after the
// QGuiApplication exists and before the first call on the channels. It
// answers why the host could not start, or an empty text.

#include <string>

namespace orvane::app {

std::string connectHostToEventLoop();

} // namespace orvane::app
