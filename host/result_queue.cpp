/*
 * Passes callbacks between threads under one mutex, which is released before the poster or a
 * callback is called.
 */
#include "result_queue.h"

namespace orvane::host {

void ResultQueue::setPoster(Poster poster) {
    std::lock_guard guard(m_lock);
    m_poster = std::move(poster);
}

void ResultQueue::enqueue(Callback callback) {
    Poster poster;
    {
        std::lock_guard guard(m_lock);
        m_queue.push_back(std::move(callback));
        poster = m_poster;
    }
    // Called on a copy, so a poster that enters the queue again cannot deadlock.
    if (poster) poster();
}

void ResultQueue::drain() {
    std::vector<Callback> ready;
    {
        std::lock_guard guard(m_lock);
        ready.swap(m_queue);
    }
    for (auto& callback : ready)
        callback();
}

} // namespace orvane::host
