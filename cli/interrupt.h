#pragma once

// Ctrl-C for the subcommands. While a host call is armed, the first Ctrl-C
// asks the host to cancel, so that the call answers with what it found so
// far, and a second one ends the process at once with 130. Outside a call
// (at a confirmation prompt, while printing) Ctrl-C ends the process at once
// with 130: nothing has been started then that could be left half done by
// the CLI itself.
//
// Contract: watchInterrupts() once, from the main thread, before the first
// call. arm() and disarm() on the main thread around each call; wake is
// called from another thread after a Ctrl-C (it must only wake the main
// loop). interruptRequested() is read on the main thread.

#include "host/poster.h"

namespace orvane::cli {

void watchInterrupts();
void arm(host::Poster wake);
void disarm();
bool interruptRequested();

// Wakes the main loop from any thread: the loop's own poster on POSIX; on
// Windows, where the loop pumps messages, a message to the calling thread.
host::Poster mainLoopWaker(host::Poster loopPoster);

} // namespace orvane::cli
