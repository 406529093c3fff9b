#pragma once

// How a list shrank: when `after` is `before` with some entries taken out
// (order kept), the runs of removed rows, last run first, so that a model can
// remove them one run at a time without shifting the rows still to remove.
// Empty optional when `after` is not such a subsequence (the list changed in
// another way and must be reset).

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace orvane::app::junk {

// [first, last] row ranges, in descending order.
using RowRuns = QList<std::pair<int, int>>;

std::optional<RowRuns> removedRuns(const QList<QString>& before, const QList<QString>& after);

} // namespace orvane::app::junk
