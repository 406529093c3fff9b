/*
 * Runs a loop on the calling thread that sleeps until a poster wakes it or a one-time timer is
 * due. Posters only set a flag under the shared lock; the work itself happens in m_drain, called
 * with the lock released.
 */
#include "../../main_loop.h"

namespace orvane::host {

MainLoop::MainLoop(std::function<void()> drain) : m_drain(std::move(drain)) {}

Poster MainLoop::poster() {
    // Shared ownership: a detached worker may post after the loop is gone.
    return [wake = m_wake] {
        {
            std::lock_guard guard(wake->lock);
            wake->pending = true;
        }
        wake->signal.notify_one();
    };
}

void MainLoop::runUntil(const std::function<bool()>& done, std::chrono::milliseconds timerDelay,
                        const std::function<void()>& onTimer) {
    const auto timerAt = std::chrono::steady_clock::now() + timerDelay;
    bool timerPending = static_cast<bool>(onTimer);
    while (!done()) {
        bool woken = false;
        {
            std::unique_lock guard(m_wake->lock);
            const auto ready = [this] { return m_wake->pending; };
            if (timerPending)
                m_wake->signal.wait_until(guard, timerAt, ready);
            else
                m_wake->signal.wait(guard, ready);
            // Clearing the flag before the drain means a post made during it causes another round.
            // Several posts before this point share one drain.
            woken = std::exchange(m_wake->pending, false);
        }
        if (woken) m_drain();
        if (timerPending && std::chrono::steady_clock::now() >= timerAt) {
            timerPending = false;
            onTimer();
        }
    }
}

} // namespace orvane::host
