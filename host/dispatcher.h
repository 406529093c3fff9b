#pragma once

// The host's side of both channels. Main-thread methods are answered during
// the call; every other name starts one detached worker thread, whose result
// comes back through the result queue and is replied on the main thread.
//
// Contract: construct and set up on the main thread; the front end calls
// drain() on the main thread whenever the poster wakes it. One Dispatcher
// serves the process (instance()); tests build their own with a fake clock.

#include "channel.h"
#include "result_queue.h"
#include "service_context.h"

#include <memory>
#include <string>

namespace orvane::host {

class Dispatcher {
  public:
    explicit Dispatcher(ServiceContext::Clock clock = steadyClockNanos);
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    // The process-wide dispatcher; never destroyed before exit, so detached
    // workers that outlive the front end still find it.
    static Dispatcher& instance();

    // Installs the channel handlers and the main-thread wake-up. On Windows
    // the wake-up is the message-only window "OrvaneDispatcher" and
    // frontEndPoster is not used; elsewhere frontEndPoster wakes the loop.
    // Returns "" when ready, else why the wake-up could not be made (no call
    // could be answered then).
    std::string setUp(Poster frontEndPoster);

    MethodChannel& nativeChannel() { return m_native; }
    EventChannel& eventChannel() { return m_events; }
    ServiceContext& context() { return m_context; }
    void drain() { m_queue.drain(); }

  private:
    void handleCall(const std::string& method, const Value& arguments,
                    std::shared_ptr<MethodReply> reply);
    void startWorker(const std::string& method, Value arguments,
                     std::shared_ptr<MethodReply> reply);

    ResultQueue m_queue;
    ServiceContext m_context;
    MethodChannel m_native{"orvane/native"};
    EventChannel m_events{"orvane/events"};
};

} // namespace orvane::host
