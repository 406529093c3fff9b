/*
 * Runs a scan service in place and keeps the progress records it emits. Each record passes through
 * the event sink, which stores it and then hands it to the hook, where a test can request a
 * cancel. The free functions read records and results, with a fallback for a missing key.
 */
#include "scan_harness.h"

#include "host/platform/folder_listing.h"

namespace orvane::test {

using namespace orvane::host;

ScanHarness::ScanHarness()
    : m_context([](std::function<void()> deliver) { deliver(); },
                [this] { return m_now += ServiceContext::kProgressIntervalNs * 2; }) {
    m_context.setEventSink(std::make_unique<EventSink>([this](const Value& record) {
        // The hook runs with this lock held, so it must not call records(), which takes the same
        // non-recursive mutex.
        std::lock_guard guard(m_lock);
        m_records.push_back(record);
        if (m_hook) m_hook(record, m_context);
    }));
}

ValueMap ScanHarness::run(WorkerService service, ValueMap arguments) {
    // Clears a cancel left by an earlier run; the hook itself stays set.
    m_context.clearCancel();
    return service(m_context, Args(Value(std::move(arguments))));
}

void ScanHarness::cancelAtRecord(std::string task, int count) {
    // Shared because std::function may copy the lambda, and the copies must count together.
    auto seen = std::make_shared<int>(0);
    onRecord([task = std::move(task), count, seen](const Value& record, ServiceContext& context) {
        // The count comes last, so only matching records raise it.
        if (textOf(record, "task") == task && !textOf(record, "path").empty() && ++*seen == count)
            context.requestCancel();
    });
}

std::vector<Value> ScanHarness::records() const {
    std::lock_guard guard(m_lock);
    return m_records;
}

std::string walkPath(std::string root, std::string_view relative) {
    while (!relative.empty()) {
        const size_t slash = relative.find('/');
        root = platform::joinPath(root, relative.substr(0, slash));
        relative = slash == std::string_view::npos ? "" : relative.substr(slash + 1);
    }
    return root;
}

std::string textOf(const Value& map, std::string_view key) {
    const auto* text = map[key].getIf<std::string>();
    return text ? *text : std::string();
}

std::int64_t numberOf(const Value& map, std::string_view key) {
    std::int64_t scratch = 0;
    const std::int64_t* number = map[key].intWidened(scratch);
    return number ? *number : -1;
}

const ValueList& listOf(const Value& map, std::string_view key) {
    // Static, so the returned reference outlives the call.
    static const ValueList kEmpty;
    const auto* list = map[key].getIf<ValueList>();
    return list ? *list : kEmpty;
}

const ValueList& listOf(const ValueMap& map, std::string_view key) {
    static const ValueList kEmpty;
    const auto it = map.find(key);
    const auto* list = it == map.end() ? nullptr : it->second.getIf<ValueList>();
    return list ? *list : kEmpty;
}

} // namespace orvane::test
