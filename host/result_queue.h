#pragma once

// The hand-off from worker threads to the main thread. Workers enqueue
// callbacks (replies and progress events); the poster wakes the main thread,
// which drains the queue and runs every callback in the order queued.
//
// Contract: enqueue from any thread; setPoster and drain on the main thread
// only. A wake-up that is lost only delays delivery: the next drain runs all.

#include "poster.h"

#include <functional>
#include <mutex>
#include <vector>

namespace orvane::host {

class ResultQueue {
  public:
    using Callback = std::function<void()>;

    void setPoster(Poster poster);
    void enqueue(Callback callback);
    void drain();

  private:
    std::mutex m_lock;
    std::vector<Callback> m_queue;
    Poster m_poster;
};

} // namespace orvane::host
