#pragma once

// A small blocking main loop for front ends without a GUI toolkit: the CLI
// and the tests. It supplies the poster a front end hands to
// Dispatcher::setUp and runs the dispatcher's drain on the calling thread.
//
// Contract: construct, set up the dispatcher with poster(), then call
// runUntil on the same thread. On Windows the loop pumps window messages (the
// dispatcher's own window does the draining); elsewhere it waits on a
// condition variable.

#include "poster.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace orvane::host {

class MainLoop {
  public:
    explicit MainLoop(std::function<void()> drain);

    Poster poster();

    // Runs until done() holds, checked after every wake-up. onTimer, if set,
    // runs once, timerDelay after the start.
    void runUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds timerDelay = std::chrono::milliseconds::zero(),
                  const std::function<void()>& onTimer = {});

  private:
    struct Wake {
        std::mutex lock;
        std::condition_variable signal;
        bool pending = false;
    };
    std::function<void()> m_drain;
    std::shared_ptr<Wake> m_wake = std::make_shared<Wake>();
};

} // namespace orvane::host
