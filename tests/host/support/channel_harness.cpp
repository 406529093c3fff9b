/*
 * Feeds calls and events of one dispatcher into lists a test can inspect. Calls go out through the
 * native channel, the loop drains the dispatcher, and the reply callbacks fill the results.
 */
#include "channel_harness.h"

namespace orvane::test {

// The dispatcher is declared before the loop, so it exists before the loop that drains it and is
// destroyed after it.
ChannelHarness::ChannelHarness(host::ServiceContext::Clock clock)
    : m_dispatcher(std::move(clock)), m_loop([this] { m_dispatcher.drain(); }) {
    m_dispatcher.setUp(m_loop.poster());
    m_dispatcher.eventChannel().listen([this](const host::Value& event) {
        m_events.push_back(event);
        const auto* task = event["task"].getIf<std::string>();
        m_arrivals.push_back("event:" + (task ? *task : std::string("?")));
    });
}

host::MethodResult ChannelHarness::call(const std::string& method, host::Value arguments) {
    return callAll({{method, std::move(arguments)}}).front().second;
}

std::vector<std::pair<size_t, host::MethodResult>>
ChannelHarness::callAll(const std::vector<std::pair<std::string, host::Value>>& calls) {
    std::vector<std::pair<size_t, host::MethodResult>> results;
    for (size_t i = 0; i < calls.size(); ++i) {
        const std::string method = calls[i].first;
        m_dispatcher.nativeChannel().invokeMethod(
            method, calls[i].second, [this, i, method, &results](host::MethodResult result) {
                m_arrivals.push_back("reply:" + method);
                results.emplace_back(i, std::move(result));
            });
    }
    // The callbacks refer to the local results, so returning before the last reply would leave
    // them dangling. With no calls the condition already holds.
    m_loop.runUntil([&] { return results.size() == calls.size(); });
    return results;
}

} // namespace orvane::test
