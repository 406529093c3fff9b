/*
 * Serves the installed programs to list views. Rows come from the record list the base class
 * keeps; data() picks one field by role, roleNames() gives the names QML binds to, and keyOf()
 * supplies a row's identity.
 */
#include "app_list_model.h"

namespace orvane::app {

AppListModel::AppListModel(QObject* parent) : RecordListModel(parent) {}

QVariant AppListModel::data(const QModelIndex& index, int role) const {
    // Turns away invalid or out-of-range indexes before the record is looked up by row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const AppInfo& app = m_records[index.row()];
    switch (role) {
    case NameRole:
        return app.name;
    case PathRole:
        return app.path;
    case BundleIdRole:
        return app.bundleId;
    case VersionRole:
        return app.version;
    case PublisherRole:
        return app.publisher;
    case SizeRole:
        return app.size;
    case IsAppleRole:
        return app.isApple;
    case HasIconRole:
        return app.hasIcon();
    case AppRole:
        // The whole record, in the form AppsNotifier::removeApp() takes.
        return QVariant::fromValue(app);
    default:
        return {};
    }
}

QHash<int, QByteArray> AppListModel::roleNames() const {
    return {{NameRole, "name"},       {PathRole, "path"},           {BundleIdRole, "bundleId"},
            {VersionRole, "version"}, {PublisherRole, "publisher"}, {SizeRole, "size"},
            {IsAppleRole, "isApple"}, {HasIconRole, "hasIcon"},     {AppRole, "app"}};
}

QString AppListModel::keyOf(const AppInfo& app) const {
    // A program is its install location together with its uninstall entry.
    return app.path + u'\n' + app.bundleId;
}

} // namespace orvane::app
