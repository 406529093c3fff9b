#include "../../main_loop.h"

#include <windows.h>

namespace orvane::host {

MainLoop::MainLoop(std::function<void()> drain) : m_drain(std::move(drain)) {}

// The dispatcher posts to its own message-only window, whose procedure
// drains; this poster is never used on Windows.
Poster MainLoop::poster() {
    return {};
}

void MainLoop::runUntil(const std::function<bool()>& done, std::chrono::milliseconds timerDelay,
                        const std::function<void()>& onTimer) {
    const auto timerAt = std::chrono::steady_clock::now() + timerDelay;
    bool timerPending = static_cast<bool>(onTimer);
    while (!done()) {
        DWORD timeout = INFINITE;
        if (timerPending) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                timerAt - std::chrono::steady_clock::now());
            timeout = left.count() > 0 ? static_cast<DWORD>(left.count()) : 0;
        }
        // MWMO_INPUTAVAILABLE: wake for messages already queued too, not only
        // for those that arrived since the queue was last looked at.
        MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (timerPending && std::chrono::steady_clock::now() >= timerAt) {
            timerPending = false;
            onTimer();
        }
    }
}

} // namespace orvane::host
