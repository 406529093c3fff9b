#pragma once

// A count of files shared by the walk's threads. A thread takes numbers for
// a whole folder at once and gives each file its own, so progress can be
// offered exactly on every n-th file without touching the shared count per
// file.

#include <atomic>
#include <cstdint>

namespace orvane::host::scan {

class WalkCounter {
  public:
    class Batch {
      public:
        Batch(std::atomic<std::int64_t>& total, std::int64_t first, std::int64_t end)
            : m_total(total), m_next(first), m_end(end) {}
        // Numbers that were taken but not used (the walk was cancelled) are
        // given back.
        ~Batch() { m_total -= m_end - m_next; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        // The number of the next file, counting from 1 over the whole walk.
        std::int64_t next() { return ++m_next; }

      private:
        std::atomic<std::int64_t>& m_total;
        std::int64_t m_next;
        std::int64_t m_end;
    };

    Batch start(std::size_t files) {
        const auto count = static_cast<std::int64_t>(files);
        const std::int64_t first = m_total.fetch_add(count);
        return Batch(m_total, first, first + count);
    }

    std::int64_t value() const { return m_total.load(); }

  private:
    std::atomic<std::int64_t> m_total{0};
};

} // namespace orvane::host::scan
