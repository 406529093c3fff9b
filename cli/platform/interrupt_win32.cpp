#include "cli/interrupt.h"
#include "cli/platform/interrupt_state.h"

#include <windows.h>

namespace orvane::cli {
namespace {

// The console runs this on a thread of its own.
BOOL WINAPI noteInterrupt(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    onInterrupt();
    return TRUE;
}

} // namespace

void watchInterrupts() {
    SetConsoleCtrlHandler(noteInterrupt, TRUE);
}

host::Poster mainLoopWaker(host::Poster) {
    return [thread = GetCurrentThreadId()] { PostThreadMessageW(thread, WM_NULL, 0, 0); };
}

} // namespace orvane::cli
