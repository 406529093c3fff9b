/*
 * Decides what a Ctrl-C does from one state guarded by a mutex, since arm() and disarm() run on
 * another thread than onInterrupt().
 */
#include "cli/interrupt.h"

#include "cli/platform/interrupt_state.h"
#include "cli/platform/terminal.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace orvane::cli {
namespace {

enum class State { Idle, Armed, Interrupted };

std::mutex g_lock;
State g_state = State::Idle;
host::Poster g_wake;
std::atomic<bool> g_requested{false};

[[noreturn]] void endNow() {
    std::fputs("\n", stderr);
    std::fflush(stderr);
    restoreConsole();
    // _Exit skips destructors and exit handlers, so the console has to be restored before it.
    std::_Exit(130);
}

} // namespace

void arm(host::Poster wake) {
    std::lock_guard guard(g_lock);
    // g_requested is never cleared: after one Ctrl-C, a later call starts as Interrupted and the
    // next Ctrl-C ends the process.
    g_state = g_requested ? State::Interrupted : State::Armed;
    g_wake = std::move(wake);
}

void disarm() {
    std::lock_guard guard(g_lock);
    g_state = State::Idle;
    g_wake = {};
}

bool interruptRequested() {
    return g_requested;
}

void onInterrupt() {
    std::lock_guard guard(g_lock);
    if (g_state != State::Armed) endNow();
    g_state = State::Interrupted;
    g_requested = true;
    // Called with the lock held, so the waker must not call arm() or disarm().
    if (g_wake) g_wake();
}

} // namespace orvane::cli
