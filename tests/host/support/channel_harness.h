#pragma once

// Drives a dispatcher of the test's own through the real channels and a main
// loop, as a front end does: calls wait for their reply, events are kept in
// arrival order.

#include "host/dispatcher.h"
#include "host/main_loop.h"

#include <vector>

namespace orvane::test {

class ChannelHarness {
  public:
    explicit ChannelHarness(host::ServiceContext::Clock clock = host::steadyClockNanos);

    // Sends the call and runs the loop until its reply arrives.
    host::MethodResult call(const std::string& method, host::Value arguments = {});
    // Sends several calls at once and waits for every reply; replies come
    // back in the order they arrived, as (index of the call, result).
    std::vector<std::pair<size_t, host::MethodResult>>
    callAll(const std::vector<std::pair<std::string, host::Value>>& calls);

    host::Dispatcher& dispatcher() { return m_dispatcher; }
    const std::vector<host::Value>& events() const { return m_events; }
    // Every event and reply in arrival order, as text ("event:task" or
    // "reply:method").
    const std::vector<std::string>& arrivals() const { return m_arrivals; }

  private:
    host::Dispatcher m_dispatcher;
    host::MainLoop m_loop;
    std::vector<host::Value> m_events;
    std::vector<std::string> m_arrivals;
};

} // namespace orvane::test
