#pragma once

// The state both platforms' Ctrl-C watchers share: what a Ctrl-C does now.

namespace orvane::cli {

// Called on the watcher's thread for each Ctrl-C: wakes the armed call, or
// ends the process with 130.
void onInterrupt();

} // namespace orvane::cli
