/*
 * Turns progress reports into records, drops those that follow the last one too closely, and
 * queues the rest for the sink.
 */
#include "service_context.h"

#include <chrono>

namespace orvane::host {

std::int64_t steadyClockNanos() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

ServiceContext::ServiceContext(Enqueue enqueue, Clock clock)
    : m_enqueue(std::move(enqueue)), m_clock(std::move(clock)) {}

void ServiceContext::emitProgress(std::string_view task, std::string_view path, std::uint64_t count,
                                  std::uint64_t bytes, bool force) {
    const std::int64_t now = m_clock();
    {
        std::lock_guard guard(m_progressLock);
        // A forced report skips the wait but still restarts the interval for those after it.
        if (!force && now - m_lastEmitNs < kProgressIntervalNs) return;
        m_lastEmitNs = now;
    }
    ValueMap record{{"task", std::string(task)},
                    {"path", std::string(path)},
                    {"count", static_cast<std::int64_t>(count)},
                    {"bytes", static_cast<std::int64_t>(bytes)}};
    // The record owns its text, and the sink is looked up when the task runs; the context must
    // outlive it.
    m_enqueue([this, record = Value(std::move(record))] {
        if (m_sink && *m_sink) (*m_sink)(record);
    });
}

} // namespace orvane::host
