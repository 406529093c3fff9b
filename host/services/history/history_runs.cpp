/*
 * Folds the flat list of history records into runs, looks a run up by its id, and shortens the
 * stored text by whole runs. foldHistory and trimmedHistory number the runs by the place of their
 * first record, using a map from run id to vector index, so records of different runs may be
 * interleaved. That order is what counts as oldest; the times are not compared.
 */
#include "history_runs.h"

#include <unordered_map>

namespace orvane::host::services {
namespace {

std::string itemKey(const std::string& path, const std::string& where) {
    // The NUL keeps the parts apart: "a" with "bc" and "ab" with "c" would otherwise share a key.
    return path + '\0' + where;
}

} // namespace

std::vector<HistoryRun> foldHistory(const std::vector<HistoryRecord>& records) {
    std::vector<HistoryRun> runs;
    std::unordered_map<std::string, std::size_t> runAt;
    // Per run, the items still in the bin by path and place.
    std::vector<std::unordered_multimap<std::string, std::size_t>> inBin;
    for (const HistoryRecord& record : records) {
        auto [found, added] = runAt.try_emplace(record.run, runs.size());
        if (added) {
            runs.push_back(HistoryRun{record.run, record.time, record.tool, {}});
            inBin.emplace_back();
        }
        const std::size_t index = found->second;
        HistoryRun& run = runs[index];
        auto& binned = inBin[index];
        if (record.outcome == history_outcome::kRestored) {
            const auto match = binned.find(itemKey(record.path, record.where));
            if (match == binned.end()) continue;
            run.items[match->second].outcome = record.outcome;
            // Once erased, the entry cannot be matched twice: a second restore of the same path
            // and place finds another item binned under that key, or none.
            binned.erase(match);
            continue;
        }
        if (record.outcome == history_outcome::kInTrash)
            binned.emplace(itemKey(record.path, record.where), run.items.size());
        run.items.push_back(HistoryItem{record.path, record.bytes, record.outcome, record.where,
                                        record.origin, record.reason});
    }
    return runs;
}

const HistoryRun* findRun(const std::vector<HistoryRun>& runs, std::string_view id) {
    if (id.empty()) return nullptr;
    const HistoryRun* prefixed = nullptr;
    int matches = 0;
    for (const HistoryRun& run : runs) {
        // An exact id wins even when others begin with it: "12" finds run "12" although "123"
        // exists.
        if (run.id == id) return &run;
        if (run.id.starts_with(id)) {
            prefixed = &run;
            ++matches;
        }
    }
    return matches == 1 ? prefixed : nullptr;
}

std::string trimmedHistory(std::string_view text, std::size_t target) {
    struct RunLines {
        std::string run;
        std::string lines;
    };
    std::vector<RunLines> runs;
    std::unordered_map<std::string, std::size_t> runAt;
    std::size_t total = 0;
    for (const HistoryRecord& record : parseHistory(text)) {
        auto [found, added] = runAt.try_emplace(record.run, runs.size());
        if (added) runs.push_back({record.run, {}});
        const std::string line = historyLine(record);
        runs[found->second].lines += line;
        total += line.size();
    }
    std::size_t first = 0;
    // With runs of 300, 200 and 400 bytes and a target of 500, the total goes from 900 to 600 to
    // 400, and the last run stays. A newest run larger than the target goes too, leaving empty
    // text.
    while (total > target && first < runs.size())
        total -= runs[first++].lines.size();
    std::string kept;
    kept.reserve(total);
    for (std::size_t i = first; i < runs.size(); ++i)
        kept += runs[i].lines;
    return kept;
}

} // namespace orvane::host::services
