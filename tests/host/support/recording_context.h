#pragma once

// A service context for calling a service directly: every progress record
// passes the throttle (the clock jumps a second per read) and is kept, in
// order, as soon as it is sent.

#include "host/service_context.h"

#include <memory>
#include <vector>

namespace orvane::test {

class RecordingContext {
  public:
    RecordingContext() {
        m_context.setEventSink(std::make_unique<host::EventSink>(
            [this](const host::Value& record) { m_records.push_back(record); }));
    }

    host::ServiceContext& context() { return m_context; }
    const std::vector<host::Value>& records() const { return m_records; }

  private:
    std::int64_t m_now = 0;
    std::vector<host::Value> m_records;
    host::ServiceContext m_context{[](std::function<void()> callback) { callback(); },
                                   [this] { return m_now += 1'000'000'000; }};
};

} // namespace orvane::test
