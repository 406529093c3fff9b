/*
 * Keeps the source rows whose ExtRole extension belongs to the current kind, leaving the source
 * model untouched.
 */
#include "kind_filter_model.h"

#include "core/providers/file_item_model.h"
#include "large_rules.h"

namespace orvane::app {

KindFilterModel::KindFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void KindFilterModel::setKind(const QString& kind) {
    if (kind == m_kind) return;
    m_kind = kind;
    // Without this the proxy would go on showing the rows accepted under the previous kind.
    invalidateFilter();
}

bool KindFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return large::shownUnder(m_kind, index.data(FileItemModel::ExtRole).toString());
}

} // namespace orvane::app
