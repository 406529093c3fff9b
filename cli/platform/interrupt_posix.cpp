#include "cli/interrupt.h"
#include "cli/platform/interrupt_state.h"

#include <signal.h>
#include <unistd.h>

#include <thread>

namespace orvane::cli {
namespace {

int g_pipe[2] = {-1, -1};

// Only what is safe in a signal handler: one write to the watcher's pipe.
extern "C" void noteInterrupt(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}

} // namespace

void watchInterrupts() {
    if (::pipe(g_pipe) != 0) return; // Ctrl-C then ends the process as usual
    std::thread([] {
        char byte = 0;
        while (::read(g_pipe[0], &byte, 1) >= 0)
            onInterrupt();
    }).detach();
    struct sigaction action {};
    action.sa_handler = noteInterrupt;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
}

host::Poster mainLoopWaker(host::Poster loopPoster) {
    return loopPoster;
}

} // namespace orvane::cli
