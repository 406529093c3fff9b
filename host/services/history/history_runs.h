#pragma once

// The history's records read as runs: one per request, its items in the
// order the request named them, each with what became of it last (a restore
// turns an item in the bin into a restored one). And the trimming that keeps
// the file small: whole runs go, the oldest first. Platform-neutral.

#include "history_record.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::host::services {

struct HistoryItem {
    std::string path;
    std::int64_t bytes = 0;
    std::string outcome;
    std::string where;
    std::string origin;
    std::string reason;
    bool operator==(const HistoryItem&) const = default;
};

struct HistoryRun {
    std::string id;
    std::int64_t time = 0; // of the run's first record
    std::string tool;
    std::vector<HistoryItem> items;
};

// The runs, oldest first. A "restored" record changes the item of its run
// with the same path and place in the bin that is still in the bin; one that
// matches none is dropped.
std::vector<HistoryRun> foldHistory(const std::vector<HistoryRecord>& records);

// The run of that id, or the only run whose id begins with it; nullptr when
// there is none or several.
const HistoryRun* findRun(const std::vector<HistoryRun>& runs, std::string_view id);

// The history's text without broken lines and, while it is longer than
// `target` bytes, without its oldest runs.
std::string trimmedHistory(std::string_view text, std::size_t target);

} // namespace orvane::host::services
