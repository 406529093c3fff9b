// The deletion history's text: every record read is written back to the
// same record, the runs fold whatever the records say, and a trimmed
// history holds only whole records within its size.

#include "host/services/history/history_record.h"
#include "host/services/history/history_runs.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane::host::services;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto records = parseHistory(text);
    for (const auto& record : records)
        if (parseHistoryLine(historyLine(record)) != record) std::abort();
    (void)foldHistory(records);
    const std::string trimmed = trimmedHistory(text, size / 2);
    if (trimmed.size() > size / 2) std::abort();
    std::size_t lines = 0;
    for (const char c : trimmed)
        lines += c == '\n';
    if (parseHistory(trimmed).size() != lines) std::abort();
    return 0;
}
