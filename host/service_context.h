#pragma once

// The state every service shares: the cancel flag, the process-wide progress
// throttle and the listener of the event channel.
//
// Contract: services (worker threads) call cancelRequested() and
// emitProgress(); the dispatcher (main thread) raises and clears the flag and
// replaces the event sink. Progress records travel through the same queue as
// replies, so a front end sees them in the order the workers queued them.

#include "channel.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

namespace orvane::host {

class ServiceContext {
  public:
    // Nanoseconds of a monotonic clock.
    using Clock = std::function<std::int64_t()>;
    using Enqueue = std::function<void(std::function<void()>)>;

    static constexpr std::int64_t kProgressIntervalNs = 120'000'000;

    ServiceContext(Enqueue enqueue, Clock clock);

    bool cancelRequested() const { return m_cancel.load(); }
    const std::atomic<bool>& cancelFlag() const { return m_cancel; }
    void requestCancel() { m_cancel.store(true); }
    void clearCancel() { m_cancel.store(false); }

    // Unforced records within 120 ms of the last record that passed (of any
    // task, from any thread) are dropped; a forced record always passes and
    // restarts the window.
    void emitProgress(std::string_view task, std::string_view path, std::uint64_t count,
                      std::uint64_t bytes, bool force);

    // Main thread only.
    void setEventSink(std::unique_ptr<EventSink> sink) { m_sink = std::move(sink); }
    void clearEventSink() { m_sink.reset(); }

  private:
    Enqueue m_enqueue;
    Clock m_clock;
    std::atomic<bool> m_cancel{false};
    std::mutex m_progressLock;
    std::int64_t m_lastEmitNs = 0;
    std::unique_ptr<EventSink> m_sink;
};

std::int64_t steadyClockNanos();

} // namespace orvane::host
