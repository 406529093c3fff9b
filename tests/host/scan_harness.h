#pragma once

// Runs a scan service on the test's thread with a progress stream the test
// can read and act on: the clock moves 200 ms per read, so every record
// passes the throttle, and each record reaches the hook at once, on the
// thread that offered it. Raising the cancel flag from the hook after a
// given record makes a cancellation land at the same point on every run.

#include "host/method_table.h"
#include "host/service_context.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace orvane::test {

class ScanHarness {
  public:
    using Hook = std::function<void(const host::Value& record, host::ServiceContext& context)>;

    ScanHarness();

    host::ValueMap run(host::WorkerService service, host::ValueMap arguments);
    void onRecord(Hook hook) { m_hook = std::move(hook); }
    // Raises the cancel flag when the record number `count` (from 1) of
    // task `task` with a non-empty path arrives.
    void cancelAtRecord(std::string task, int count);

    std::vector<host::Value> records() const;
    host::ServiceContext& context() { return m_context; }

  private:
    std::atomic<std::int64_t> m_now{0};
    host::ServiceContext m_context;
    mutable std::mutex m_lock;
    std::vector<host::Value> m_records;
    Hook m_hook;
};

// root followed by the '/'-separated components of relative, joined as the
// walk joins them.
std::string walkPath(std::string root, std::string_view relative);

// The text of a map's key, "" when absent or not text.
std::string textOf(const host::Value& map, std::string_view key);
// The 64-bit integer of a map's key, -1 when absent.
std::int64_t numberOf(const host::Value& map, std::string_view key);
// The list of a map's key, empty when absent.
const host::ValueList& listOf(const host::Value& map, std::string_view key);
// For a result map itself (a Value made from it would be a temporary copy).
const host::ValueList& listOf(const host::ValueMap& map, std::string_view key);

} // namespace orvane::test
