/*
 * Declares the list model of installed programs, whose roles pair with data() and roleNames().
 */
#pragma once

// The installed programs as list rows.

#include "core/native/app_info.h"
#include "record_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace orvane::app {

class AppListModel : public RecordListModel<AppInfo> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppsNotifier")

  public:
    // Starts above Qt's built-in roles so none collide; a new role needs an entry in both data()
    // and roleNames() to reach QML.
    enum Role {
        NameRole = Qt::UserRole + 1,
        PathRole,
        BundleIdRole,
        VersionRole,
        PublisherRole,
        SizeRole,
        IsAppleRole,
        HasIconRole,
        AppRole,
    };
    Q_ENUM(Role)

    explicit AppListModel(QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  protected:
    QString keyOf(const AppInfo& app) const override;
};

} // namespace orvane::app
