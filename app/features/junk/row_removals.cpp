/*
 * Walks both lists in step, matching greedily: of two equal neighbours, the later one counts as
 * removed.
 */
#include "row_removals.h"

#include <algorithm>

namespace orvane::app::junk {

std::optional<RowRuns> removedRuns(const QList<QString>& before, const QList<QString>& after) {
    RowRuns runs;
    qsizetype kept = 0;
    for (qsizetype row = 0; row < before.size(); ++row) {
        if (kept < after.size() && before[row] == after[kept]) {
            ++kept;
            continue;
        }
        const int index = static_cast<int>(row);
        if (!runs.isEmpty() && runs.last().second == index - 1)
            runs.last().second = index;
        else
            runs.append({index, index});
    }
    // Unmatched entries mean something was added or moved: [a, b] to [b, a] matches only b.
    if (kept != after.size()) return std::nullopt;
    std::reverse(runs.begin(), runs.end());
    return runs;
}

} // namespace orvane::app::junk
