/*
 * Filters AppsNotifier's list by the query and the system flag, asking uninstaller::isVisible
 * about each source row, and folds the proxy's own change signals into shownChanged. The rows left
 * are read back through the proxy, so size() covers just those.
 */
#include "visible_apps_model.h"

#include "core/providers/app_list_model.h"
#include "core/providers/apps_notifier.h"
#include "uninstaller_rules.h"

namespace orvane::app {
namespace {

AppInfo appAt(const QAbstractItemModel& model, const QModelIndex& index) {
    return model.data(index, AppListModel::AppRole).value<AppInfo>();
}

} // namespace

VisibleAppsModel::VisibleAppsModel(QObject* parent) : QSortFilterProxyModel(parent) {
    setSourceModel(AppsNotifier::instance().apps());
    connect(this, &QAbstractItemModel::modelReset, this, &VisibleAppsModel::shownChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &VisibleAppsModel::shownChanged);
    connect(this, &QAbstractItemModel::rowsInserted, this, &VisibleAppsModel::shownChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &VisibleAppsModel::shownChanged);
    // Rows can stay in place while an entry's size changes, which alters the total without any
    // insert or removal.
    connect(this, &QAbstractItemModel::dataChanged, this, &VisibleAppsModel::shownChanged);
}

void VisibleAppsModel::setQuery(const QString& query) {
    if (query == m_query) return;
    m_query = query;
    // Tests the rows again with the new query. The inserts and removals that follow raise
    // shownChanged, so a query that leaves the same rows raises nothing.
    invalidateRowsFilter();
}

void VisibleAppsModel::setHideSystem(bool hide) {
    if (hide == m_hideSystem) return;
    m_hideSystem = hide;
    invalidateRowsFilter();
}

qint64 VisibleAppsModel::size() const {
    qint64 total = 0;
    for (int row = 0; row < rowCount(); ++row)
        total += data(index(row, 0), AppListModel::SizeRole).toLongLong();
    return total;
}

bool VisibleAppsModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QModelIndex at = sourceModel()->index(sourceRow, 0, sourceParent);
    return uninstaller::isVisible(appAt(*sourceModel(), at), m_query, m_hideSystem);
}

} // namespace orvane::app
