#pragma once

// The test program's own count of heap bytes in use (operator new and
// delete are replaced in it), to bound what a walk holds at its peak.

#include <cstddef>

namespace orvane::test {

class HeapPeak {
  public:
    // From now on, the highest heap use above the current one is kept.
    HeapPeak();
    std::size_t growth() const;

  private:
    std::size_t m_start;
};

} // namespace orvane::test
